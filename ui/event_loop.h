#pragma once

#include <chrono>

namespace hue::ui {

using Clock = std::chrono::steady_clock;

// The window's event loop, its clock and the end of the program: what a handler that waits uses.
class EventLoop {
  public:
    virtual ~EventLoop() = default;

    virtual void ProcessPendingEvents() = 0;
    // Sleeps until an event arrives or the deadline passes, whichever comes first.
    virtual void WaitForEvents(Clock::time_point deadline) = 0;
    virtual Clock::time_point Now() = 0;
    // Ends the program at once: no further handler runs.
    [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace hue::ui
