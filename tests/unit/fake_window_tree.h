#pragma once

// An in-memory window tree that answers the bridge's window operations as user32 does, and records
// what every window received.
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/client_windows.h"
#include "client/window_system.h"

namespace hue::test {

// A character in Windows-1252, or nullopt where it has none.
std::optional<std::string> Windows1252(char32_t c);

struct ReceivedMessage {
    unsigned message;
    std::uintptr_t wParam;
    std::string text;  // the lParam text of WM_SETTEXT, in ANSI bytes
    friend bool operator==(const ReceivedMessage&, const ReceivedMessage&) = default;
};

class FakeWindowTree : public WindowSystem {
  public:
    struct Window {
        WindowHandle parent = 0;
        std::string className;
        std::string caption;                 // ANSI bytes
        std::vector<WindowHandle> children;  // Z order, topmost first
        std::vector<ReceivedMessage> received;
        bool hung = false;
        // How long the window takes to answer a message, in milliseconds, and whether it had begun
        // to handle it when a shorter wait ran out. As Windows documents it: a message the window
        // had begun is handled even though the sender stopped waiting; one it had not yet taken is
        // withdrawn.
        unsigned answersAfter = 0;
        bool begunWhenWaitEnds = false;
        bool refusesText = false;  // answers WM_SETTEXT with FALSE, as an edit control short of room
        std::function<void(Window&)> afterLengthRead;  // lets a caption change between the two reads
    };

    WindowHandle Add(WindowHandle parent, std::string className, std::string caption = "") {
        const WindowHandle handle = next_++;
        Window window;
        window.parent = parent;
        window.className = std::move(className);
        window.caption = std::move(caption);
        windows_[handle] = std::move(window);
        (parent == 0 ? topLevel_ : windows_.at(parent).children).push_back(handle);
        return handle;
    }

    // A chat client frame with its MDI client; returns the MDI client.
    WindowHandle AddClient() { return Add(Add(0, "AOL Frame25"), "MDIClient"); }

    // A chat room with all its children; returns the room. Its input box is `InputBoxOf(room)`.
    WindowHandle AddChatRoom(WindowHandle mdi, std::string name = "Lobby") {
        const WindowHandle room = Add(mdi, "AOL Child", name);
        Add(room, "RICHCNTL");
        Add(room, "RICHCNTL");
        Add(room, "_AOL_Listbox");
        Add(room, "_AOL_Icon");
        Add(room, "_AOL_Static", name);
        return room;
    }

    WindowHandle InputBoxOf(WindowHandle room) { return FindInputBox(*this, room); }

    Window& At(WindowHandle handle) { return windows_.at(handle); }

    // Every message received by any window, in order, with the receiver.
    std::vector<std::pair<WindowHandle, ReceivedMessage>> AllMessages() const { return log_; }

    // Told of every message any window receives, as it arrives.
    std::function<void(WindowHandle, const ReceivedMessage&)> onMessage;
    std::vector<unsigned> timeouts;  // of every message handled, in milliseconds

    // WindowSystem
    WindowHandle FindWindowA(const char* className, const char* windowName) override {
        return FindIn(topLevel_, 0, className, windowName);
    }
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle childAfter, const char* className,
                               const char* windowName) override {
        const auto found = windows_.find(parent);
        if (found == windows_.end()) return 0;
        return FindIn(found->second.children, childAfter, className, windowName);
    }
    int GetWindowTextLengthA(WindowHandle window) override {
        const auto found = windows_.find(window);
        if (found == windows_.end()) return 0;
        const int length = static_cast<int>(found->second.caption.size());
        if (found->second.afterLengthRead) found->second.afterLengthRead(found->second);
        return length;
    }
    int GetWindowTextA(WindowHandle window, char* buffer, int capacity) override {
        const auto found = windows_.find(window);
        if (capacity <= 0) return 0;
        if (found == windows_.end()) {
            buffer[0] = '\0';
            return 0;
        }
        const std::string& caption = found->second.caption;
        const std::size_t copied = std::min(caption.size(), static_cast<std::size_t>(capacity - 1));
        std::memcpy(buffer, caption.data(), copied);
        buffer[copied] = '\0';
        return static_cast<int>(copied);
    }
    std::optional<std::intptr_t> SendMessageTimeoutA(WindowHandle window, unsigned message,
                                                     std::uintptr_t wParam, std::intptr_t lParam, unsigned,
                                                     unsigned timeout) override {
        const auto found = windows_.find(window);
        if (found == windows_.end() || found->second.hung) return std::nullopt;
        timeouts.push_back(timeout);
        const bool answered = found->second.answersAfter <= timeout;
        if (!answered && !found->second.begunWhenWaitEnds) return std::nullopt;
        ReceivedMessage received{message, wParam, {}};
        if (message == kWmSetText) received.text = reinterpret_cast<const char*>(lParam);
        found->second.received.push_back(received);
        log_.emplace_back(window, received);
        if (onMessage) onMessage(window, received);
        if (!answered) return std::nullopt;
        // WM_SETTEXT answers TRUE when the text was set; WM_CHAR answers 0.
        return message == kWmSetText && !found->second.refusesText ? 1 : 0;
    }

    bool IsWindow(WindowHandle window) override { return windows_.contains(window); }
    void Remove(WindowHandle window) { windows_.erase(window); }

    // Windows-1252, as the system's ANSI code page; what it lacks goes as a character reference.
    std::string Utf8ToAnsi(std::string_view utf8) override;
    std::string AnsiToUtf8(std::string_view ansi) override;

  private:
    WindowHandle FindIn(const std::vector<WindowHandle>& list, WindowHandle after, const char* className,
                        const char* windowName) const {
        auto it = list.begin();
        if (after != 0) {
            while (it != list.end() && *it != after) ++it;
            if (it == list.end()) return 0;
            ++it;
        }
        for (; it != list.end(); ++it) {
            const Window& window = windows_.at(*it);
            if (className && window.className != className) continue;
            if (windowName && window.caption != windowName) continue;
            return *it;
        }
        return 0;
    }

    WindowHandle next_ = 0x100;
    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> topLevel_;
    std::vector<std::pair<WindowHandle, ReceivedMessage>> log_;
};

}  // namespace hue::test
