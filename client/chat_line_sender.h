#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "client/chat_line.h"

namespace hue {

// Delivers chat lines on a thread of its own, first in first out, so the window's thread hands a
// line over and goes on answering its user while a slow or hung client takes its time. Lines reach
// the room in the order they were handed over; each is delivered whole or reported.
class ChatLineSender {
  public:
    // Called on the sender's thread for every line that was not posted although a chat room was
    // there: too long for the client (nothing went), or not answered for or not taken by its input
    // box (no Enter went).
    using OnNotPosted = std::function<void(Delivery)>;

    ChatLineSender(WindowSystem& windows, OnNotPosted onNotPosted,
                   std::chrono::milliseconds patience = kClientPatience);
    // Gives up the lines still waiting and waits for the message under way, if any.
    ~ChatLineSender();
    ChatLineSender(const ChatLineSender&) = delete;
    ChatLineSender& operator=(const ChatLineSender&) = delete;

    // Queues a line of chat markup and returns at once; the sender converts it for the client.
    void Send(Markup line);

    // Waits until every line handed over has been delivered, or the client has left one unanswered
    // since this call (it will not answer the rest either), or the deadline passes. Returns whether
    // the queue is empty.
    bool Finish(std::chrono::steady_clock::time_point deadline);

  private:
    void Run();

    WindowSystem& windows_;
    OnNotPosted onNotPosted_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> lines_;
    bool busy_ = false;
    bool stopping_ = false;
    unsigned notAnswered_ = 0;
    std::thread thread_;  // last: starts once everything it uses is made
};

}  // namespace hue
