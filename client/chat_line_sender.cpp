#include "client/chat_line_sender.h"

namespace hue {

ChatLineSender::ChatLineSender(WindowSystem& windows, OnNotPosted onNotPosted,
                               std::chrono::milliseconds patience)
    : windows_(windows),
      onNotPosted_(std::move(onNotPosted)),
      patience_(patience),
      thread_([this] { Run(); }) {}

ChatLineSender::~ChatLineSender() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        lines_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void ChatLineSender::Send(Markup line) {
    {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    changed_.notify_all();
}

bool ChatLineSender::Finish(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    const unsigned notAnsweredBefore = notAnswered_;
    changed_.wait_until(lock, deadline,
                        [&] { return (lines_.empty() && !busy_) || notAnswered_ != notAnsweredBefore; });
    return lines_.empty() && !busy_;
}

void ChatLineSender::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !lines_.empty(); });
        if (stopping_) return;
        const std::string line = std::move(lines_.front());
        lines_.pop_front();
        busy_ = true;
        lock.unlock();
        const Delivery delivery = SendChatLine(windows_, line, patience_);
        if ((delivery == Delivery::NotAnswered || delivery == Delivery::NotTaken ||
             delivery == Delivery::TooLong) &&
            onNotPosted_)
            onNotPosted_(delivery);
        lock.lock();
        busy_ = false;
        if (delivery == Delivery::NotAnswered) ++notAnswered_;
        changed_.notify_all();
    }
}

}  // namespace hue
