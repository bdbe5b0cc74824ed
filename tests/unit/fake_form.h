#pragma once

// Recording fakes of the window's roles, one per role, and a whole window made of them. They share
// one log, `calls`, that holds in order the chrome and drawing steps, the sliders set, the waits
// (with the deadline in milliseconds since the start) and the lines that reached the chat room.
// The clock moves only when a handler waits; events the test queues up run inside
// ProcessPendingEvents.
#include <deque>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "client/chat_line.h"
#include "client/client_windows.h"
#include "tests/unit/fake_window_tree.h"
#include "ui/form.h"
#include "ui/handlers.h"

namespace hue::test {

struct ProgramEnded {};

// A fake's log: its own, or one shared by the fakes of a whole window.
struct CallLog {
    CallLog() : calls(own_) {}
    explicit CallLog(std::vector<std::string>& shared) : calls(shared) {}
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

  private:
    std::vector<std::string> own_;

  public:
    std::vector<std::string>& calls;

  protected:
    bool Record(const std::string& what, int value) {
        calls.push_back(what + " " + std::to_string(value));
        return true;
    }
};

class FakeControls : public ui::Controls, public CallLog {
  public:
    FakeControls() = default;
    explicit FakeControls(std::vector<std::string>& log) : CallLog(log) {}
    std::map<ui::ControlId, int> sliders;
    std::map<ui::ControlId, ColourValue> backColours;
    std::map<ui::ControlId, Text> texts;
    std::optional<ui::ControlId> selectedOption;
    bool failAllocation = false;  // reading a text box runs out of memory

    int SliderValue(ui::ControlId slider) override { return sliders[slider]; }
    void SetSliderValue(ui::ControlId slider, int value) override {
        Record(std::string(ui::Spec(slider).name), value);
        const bool changed = sliders[slider] != value;
        sliders[slider] = value;
        if (changed) ui::OnSliderChanged(*this, slider);
    }
    ColourValue BackColour(ui::ControlId swatch) override { return backColours[swatch]; }
    void SetBackColour(ui::ControlId swatch, ColourValue colour) override { backColours[swatch] = colour; }
    Text GetText(ui::ControlId box) override {
        if (failAllocation) throw std::bad_alloc();
        return texts[box];
    }
    void SetText(ui::ControlId box, TextView text) override { texts[box] = Text(text); }
    bool IsOptionSelected(ui::ControlId option) override { return selectedOption == option; }
};

class FakeChrome : public ui::Chrome, public CallLog {
  public:
    FakeChrome() = default;
    explicit FakeChrome(std::vector<std::string>& log) : CallLog(log) {}
    ui::TwipsSize screen{15360, 11520};  // 1024 x 768 pixels
    float left = 0, top = 0;

    void ReleaseMouseCapture() override { calls.push_back("ReleaseMouseCapture"); }
    void SendSysCommand(std::uintptr_t wParam) override {
        calls.push_back("SysCommand " + std::to_string(wParam));
    }
    void SetWindowPosTopmost() override { calls.push_back("Topmost"); }
    void Minimise() override { calls.push_back("Minimise"); }
    ui::TwipsSize ScreenSize() override { return screen; }
    ui::TwipsSize WindowSize() override { return {4635, 2385}; }
    void SetLeft(float twips) override {
        left = twips;
        calls.push_back("Left");
    }
    void SetTop(float twips) override {
        top = twips;
        calls.push_back("Top");
    }
};

class FakeSurface : public ui::Surface, public CallLog {
  public:
    FakeSurface() = default;
    explicit FakeSurface(std::vector<std::string>& log) : CallLog(log) {}
    struct Box {
        float x1, y1, x2, y2;
        ColourValue colour;
    };
    std::vector<Box> boxes;
    bool refuseDrawStyle = false;

    bool SetDrawStyle(int style) override { return Record("DrawStyle", style) && !refuseDrawStyle; }
    bool SetDrawMode(int mode) override { return Record("DrawMode", mode); }
    bool SetScaleMode(int mode) override { return Record("ScaleMode", mode); }
    bool SetDrawWidth(int pixels) override { return Record("DrawWidth", pixels); }
    bool SetScaleHeight(float units) override { return Record("ScaleHeight", static_cast<int>(units)); }
    bool DrawBox(float x1, float y1, float x2, float y2, ColourValue colour) override {
        if (boxes.empty()) calls.push_back("Boxes");
        boxes.push_back({x1, y1, x2, y2, colour});
        return true;
    }
};

class FakeEventLoop : public ui::EventLoop, public CallLog {
  public:
    FakeEventLoop() = default;
    explicit FakeEventLoop(std::vector<std::string>& log) : CallLog(log) {}
    ui::Clock::time_point now{};
    int processed = 0;
    int waits = 0;
    std::deque<std::function<void()>> pendingEvents;

    void ProcessPendingEvents() override {
        ++processed;
        // Events queued while these run wait for the next call, as messages posted meanwhile would.
        for (std::size_t count = pendingEvents.size(); count > 0; --count) {
            auto event = std::move(pendingEvents.front());
            pendingEvents.pop_front();
            event();
        }
    }
    void WaitForEvents(ui::Clock::time_point deadline) override {
        ++waits;
        const auto milliseconds =
            std::chrono::round<std::chrono::milliseconds>(deadline - ui::Clock::time_point{});
        calls.push_back("Wait until " + std::to_string(milliseconds.count()));
        now = deadline;
    }
    ui::Clock::time_point Now() override { return now; }
    [[noreturn]] void EndProgram() override {
        calls.push_back("EndProgram");
        throw ProgramEnded{};
    }
};

// A chat client with a signed-on user, Jo, in a chat room; lines are delivered at once, so the
// order of handing over is the order of posting.
class FakeChatLink : public ui::ChatLink, public CallLog {
  public:
    FakeWindowTree client;
    WindowHandle room = 0;
    std::vector<ui::Notice> notices;
    std::vector<Markup> queued;  // lines handed to the sender, in order
    bool deliver = true;         // false: lines are only handed over, as to a busy sender

    FakeChatLink() { SetUp(); }
    explicit FakeChatLink(std::vector<std::string>& log) : CallLog(log) { SetUp(); }
    FakeChatLink(const FakeChatLink&) = delete;
    FakeChatLink& operator=(const FakeChatLink&) = delete;

  private:
    void SetUp() {
        const WindowHandle mdi = client.AddClient();
        client.Add(mdi, "AOL Child", "Welcome, Jo!");
        room = client.AddChatRoom(mdi);
        client.onMessage = [this](WindowHandle, const ReceivedMessage& message) {
            if (message.message == kWmSetText) calls.push_back("Line " + message.text);
        };
    }

  public:
    // Lines posted to the chat room, as ANSI bytes.
    // The lines posted in the room: each text put in its input box, and Enter pressed after it.
    std::vector<std::string> Posted() {
        std::vector<std::string> lines;
        std::optional<std::string> inBox;
        for (const auto& message : client.At(client.InputBoxOf(room)).received) {
            if (message.message == kWmSetText) inBox = message.text;
            if (message.message == kWmChar && message.wParam == kEnterCharacter && inBox) {
                lines.push_back(*inBox);
                inBox.reset();
            }
        }
        return lines;
    }

    void QueueChatLine(Markup line) override {
        queued.push_back(line);
        if (!deliver) return;
        if (const auto notice = ui::NoticeOf(SendChatLine(client, line))) ui::OnLineNotPosted(*this, *notice);
    }
    std::string ScreenName() override { return GetScreenName(client); }
    void ShowNotice(ui::Notice notice) override { notices.push_back(notice); }
};

// The colour dialog, answering as the test tells it; it records what it was opened with.
class FakeColourDialog : public ui::ColourDialog, public CallLog {
  public:
    FakeColourDialog() = default;
    explicit FakeColourDialog(std::vector<std::string>& log) : CallLog(log) {}
    std::optional<ColourValue> answer;  // nullopt: the user cancels
    struct Opened {
        ColourValue initial;
        Palette custom;
    };
    std::vector<Opened> opened;

    std::optional<ColourValue> ChooseColour(ColourValue initial, const Palette& custom) override {
        calls.push_back("ColourDialog");
        opened.push_back({initial, custom});
        return answer;
    }
};

// The whole window, for the handlers that route an event to several roles: the fakes of every role,
// logging to one log, `calls`.
class FakeForm : public FakeControls,
                 public FakeChrome,
                 public FakeSurface,
                 public FakeEventLoop,
                 public FakeChatLink,
                 public FakeColourDialog {
  public:
    // The shared log: the fakes hold it from their construction on and write to it only later.
    std::vector<std::string> calls;

    FakeForm()
        : FakeControls(calls),
          FakeChrome(calls),
          FakeSurface(calls),
          FakeEventLoop(calls),
          FakeChatLink(calls),
          FakeColourDialog(calls) {}

    operator ui::Form() { return {*this, *this, *this, *this, *this, *this}; }

    // The user picks an option: the window selects it, then reports the click.
    void ChooseOption(ui::ControlId option) {
        selectedOption = option;
        ui::OnClick(*this, option);
    }
};

}  // namespace hue::test
