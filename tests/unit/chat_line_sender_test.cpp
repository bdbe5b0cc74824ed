#include "client/chat_line_sender.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/unit/fake_window_tree.h"

namespace hue {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long a test waits for the sender to be done: the wait ends as soon as it is, and converting a
// line of a megabyte under the sanitizers on a busy machine has taken over ten seconds.
constexpr auto kDone = 120s;

// A chat client that handles no message until the test opens its gate; the tree is only touched
// under the lock, so the test can look at it while the sender waits.
class GatedClient : public test::FakeWindowTree {
  public:
    std::optional<std::intptr_t> SendMessageTimeoutA(WindowHandle window, unsigned message,
                                                     std::uintptr_t wParam, std::intptr_t lParam,
                                                     unsigned flags, unsigned timeout) override {
        std::unique_lock lock(mutex);
        ++waiting;
        gateChanged.notify_all();
        gateChanged.wait(lock, [&] { return open; });
        --waiting;
        return FakeWindowTree::SendMessageTimeoutA(window, message, wParam, lParam, flags, timeout);
    }
    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        gateChanged.notify_all();
    }
    std::vector<std::string> Posted(WindowHandle room) {
        const std::lock_guard lock(mutex);
        std::vector<std::string> lines;
        for (const auto& message : At(InputBoxOf(room)).received) {
            if (message.message == kWmSetText) lines.push_back(message.text);
        }
        return lines;
    }

    std::mutex mutex;
    std::condition_variable gateChanged;
    bool open = false;
    int waiting = 0;
};

TEST(ChatLineSender, HandsOverAtOnceAndPostsInOrderOnceTheClientAnswers) {
    GatedClient client;
    const WindowHandle room = client.AddChatRoom(client.AddClient());
    ChatLineSender sender(client, {});
    for (const char* line : {"one", "two", "three"}) sender.Send(line);
    {
        std::unique_lock lock(client.mutex);
        ASSERT_TRUE(client.gateChanged.wait_for(lock, kDone, [&] { return client.waiting == 1; }));
    }
    EXPECT_TRUE(client.Posted(room).empty());
    EXPECT_FALSE(sender.Finish(Clock::now() + 50ms)) << "the client has not answered yet";
    client.Open();
    EXPECT_TRUE(sender.Finish(Clock::now() + kDone));
    EXPECT_EQ(client.Posted(room), (std::vector<std::string>{"one", "two", "three"}));
    const auto messages = client.AllMessages();
    ASSERT_EQ(messages.size(), 6u);
    for (std::size_t i = 0; i < messages.size(); ++i)
        EXPECT_EQ(messages[i].second.message, i % 2 == 0 ? kWmSetText : kWmChar) << i;
}

TEST(ChatLineSender, AnUnansweredLineIsReportedAndTheNextOneIsTriedAfresh) {
    test::FakeWindowTree client;
    const WindowHandle room = client.AddChatRoom(client.AddClient());
    std::atomic<int> reported = 0;
    ChatLineSender sender(client, [&](Delivery) { ++reported; });
    client.At(client.InputBoxOf(room)).hung = true;
    sender.Send("lost");
    EXPECT_TRUE(sender.Finish(Clock::now() + kDone));
    EXPECT_EQ(reported, 1);
    client.At(client.InputBoxOf(room)).hung = false;
    sender.Send("found");
    EXPECT_TRUE(sender.Finish(Clock::now() + kDone));
    EXPECT_EQ(reported, 1);
    ASSERT_EQ(client.At(client.InputBoxOf(room)).received.size(), 2u);
    EXPECT_EQ(client.At(client.InputBoxOf(room)).received[0].text, "found");
}

// A line the client cannot be handed goes nowhere and is reported as too long; the ones around it
// are posted in order.
TEST(ChatLineSender, ALineTooLongForTheClientIsReportedAndTheOthersGo) {
    test::FakeWindowTree client;
    const WindowHandle room = client.AddChatRoom(client.AddClient());
    std::vector<Delivery> reported;
    std::mutex reportedMutex;
    ChatLineSender sender(client, [&](Delivery delivery) {
        const std::lock_guard lock(reportedMutex);
        reported.push_back(delivery);
    });
    sender.Send("before");
    sender.Send(std::string(kLongestLineBytes + 1, 'x'));
    sender.Send("after");
    EXPECT_TRUE(sender.Finish(Clock::now() + kDone));
    EXPECT_EQ(reported, std::vector<Delivery>{Delivery::TooLong});
    const auto& received = client.At(client.InputBoxOf(room)).received;
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].text, "before");
    EXPECT_EQ(received[2].text, "after");
}

TEST(ChatLineSender, FinishStopsWaitingOnceTheClientLeavesALineUnanswered) {
    test::FakeWindowTree client;
    const WindowHandle room = client.AddChatRoom(client.AddClient());
    ChatLineSender sender(client, {});
    client.At(client.InputBoxOf(room)).hung = true;
    for (const char* line : {"a", "b", "c"}) sender.Send(line);
    const auto started = Clock::now();
    sender.Finish(started + 60s);
    EXPECT_LT(Clock::now() - started, 30s) << "returned on the first unanswered line, not at the deadline";
}

TEST(ChatLineSender, LinesWithoutARoomAreDroppedQuietly) {
    test::FakeWindowTree client;
    int reported = 0;
    ChatLineSender sender(client, [&](Delivery) { ++reported; });
    sender.Send("nowhere");
    EXPECT_TRUE(sender.Finish(Clock::now() + kDone));
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace hue
