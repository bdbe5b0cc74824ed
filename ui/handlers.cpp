#include "ui/handlers.h"

#include <new>

#include "client/chat_line.h"
#include "fade/announcement.h"
#include "fade/five_colour_fade.h"
#include "fade/utf8.h"
#include "ui/tab_stops.h"

namespace hue::ui {
namespace {

// WM_SYSCOMMAND's SC_MOVE + 2: the 16-bit command 0xF012 widened with its sign. The window system
// looks only at the bits 0xFFF0, which say SC_MOVE; the 2 makes it follow the mouse at once.
constexpr auto kMoveWithMouse =
    static_cast<std::uintptr_t>(static_cast<std::intptr_t>(static_cast<std::int16_t>(0xF012)));
static_assert(static_cast<std::uint16_t>(kMoveWithMouse) == 0xF012);

// Every character fades into a 20-byte "<Font Color=#RRGGBB>" tag and at least one byte of its own,
// so a text longer than this is refused before it is faded.
constexpr std::size_t kLongestText = kLongestLineBytes / 21;

// Sets a group's sliders middle, top, bottom, so its swatch shows the colour: the middle slider
// feeds red and the top one green.
void SetGroupColour(Controls& controls, std::size_t group, ColourValue colour) {
    const Rgb components = ColourComponents(colour);
    const ColourGroup& g = kColourGroups[group];
    controls.SetSliderValue(g.middle, components.red);
    controls.SetSliderValue(g.top, components.green);
    controls.SetSliderValue(g.bottom, components.blue);
}

struct Announcement {
    double pauseSeconds;
    const char32_t* text;
};

// Colours the text with the announcement fade and hands it to the chat sender as one line.
void FadeAnnouncement(ChatLink& chat, TextView text) { chat.QueueChatLine(AnnouncementMarkup(text)); }

void Announce(EventLoop& events, ChatLink& chat, const Announcement (&lines)[2]) {
    for (const Announcement& line : lines) {
        Pause(events, line.pauseSeconds);
        FadeAnnouncement(chat, line.text);
    }
    // The screen name is read afresh every time: the user may have signed on as someone else.
    Pause(events, 0.7);
    const Text name = DecodeUtf8(chat.ScreenName()).value_or(Text{});
    FadeAnnouncement(chat, U"\u2022 User: " + name);
}

constexpr Announcement kLoadLines[2] = {{0.1, U"\u2022 Velmor's Hue-Weaver"},
                                        {0.9, U"\u2022 Status: Loaded"}};
constexpr Announcement kExitLines[2] = {{0.1, U"\u2022 Velmor's Hue-Weaver"},
                                        {0.9, U"\u2022 Status: Unloaded"}};

}  // namespace

void OnSliderChanged(Controls& controls, ControlId slider) {
    const auto group = GroupOfSlider(slider);
    if (!group) return;
    const ColourGroup& g = kColourGroups[*group];
    // The red-named slider feeds green and the green-named one red.
    const int red = controls.SliderValue(g.middle);
    const int green = controls.SliderValue(g.top);
    const int blue = controls.SliderValue(g.bottom);
    controls.SetBackColour(g.swatch, ComposeColour(red, green, blue));
}

void OnOptionChosen(Controls& controls, ControlId option) {
    for (const StyleOption& style : kStyleOptions) {
        if (style.option != option) continue;
        const std::string_view tag = ChatStyleTag(style.style);
        controls.SetText(kStyleTag, Text(tag.begin(), tag.end()));
    }
}

Palette SwatchColours(Controls& controls) {
    Palette swatches{};
    for (std::size_t k = 0; k < swatches.size(); ++k)
        swatches[k] = controls.BackColour(kColourGroups[k].swatch);
    return swatches;
}

void PickColour(Controls& controls, ColourDialog& dialog, std::size_t group) {
    const Palette swatches = SwatchColours(controls);
    // The dialog's colour is a ColourValue, as the swatch shows it.
    if (const std::optional<ColourValue> chosen = dialog.ChooseColour(swatches[group], swatches))
        SetGroupColour(controls, group, *chosen);
}

void OnSend(const Form& form, bool wavy) {
    try {
        const Palette colours = SwatchColours(form.controls);
        const Text text = form.controls.GetText(kLineToSend);
        if (text.size() > kLongestText) return form.chat.ShowNotice(Notice::TooLong);
        const Markup faded =
            FadeFiveColours(colours, text, wavy, [&form] { form.events.ProcessPendingEvents(); });
        // The style tag is read after the fade: a style chosen while it ran counts for this line.
        form.chat.QueueChatLine(EncodeUtf8(form.controls.GetText(kStyleTag)) + faded);
    } catch (const std::bad_alloc&) {
        // A paste too large to fade must not end the tool; Text1 still holds it.
        form.chat.ShowNotice(Notice::OutOfMemory);
    }
}

void OnLineNotPosted(ChatLink& chat, Notice why) { chat.ShowNotice(why); }

void OnLoad(const Form& form) {
    Announce(form.events, form.chat, kLoadLines);
    CentreWindow(form.chrome);
    PaintGradient(form.surface, form.chrome.ScreenSize().width);
    StayOnTop(form.chrome);
    for (std::size_t group = 0; group < kColourGroups.size(); ++group)
        SetGroupColour(form.controls, group, kStartupPalette[group]);
}

void OnExit(EventLoop& events, ChatLink& chat) {
    Announce(events, chat, kExitLines);
    events.EndProgram();
}

void Pause(EventLoop& events, double seconds) {
    const Clock::time_point start = events.Now();
    // Rounded up: a pause never ends before its time.
    const auto deadline = start + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
    while (events.Now() < deadline) {
        events.ProcessPendingEvents();
        events.WaitForEvents(deadline);
    }
}

void DragWindow(Chrome& chrome) {
    chrome.ReleaseMouseCapture();
    chrome.SendSysCommand(kMoveWithMouse);
}

void StayOnTop(Chrome& chrome) { chrome.SetWindowPosTopmost(); }

void CentreWindow(Chrome& chrome) {
    const TwipsSize screen = chrome.ScreenSize();
    const TwipsSize window = chrome.WindowSize();
    chrome.SetLeft((screen.width - window.width) / 2.0f);
    chrome.SetTop((screen.height - window.height) / 2.0f);
}

void PaintGradient(Surface& surface, float screenWidth) {
    // Every step goes on whatever the one before it answered.
    surface.SetDrawStyle(kDrawStyleInsideSolid);
    surface.SetDrawMode(kDrawModeCopyPen);
    surface.SetScaleMode(kScaleModePixels);
    surface.SetDrawWidth(2);
    surface.SetScaleHeight(256);
    // The screen's width in twips, taken as pixels, always reaches past the window's right edge.
    for (int i = 0; i <= 255; ++i) {
        surface.DrawBox(0, static_cast<float>(i), screenWidth, static_cast<float>(i - 1),
                        ComposeColour(0, 0, 255 - i));
    }
}

void OnSurfaceMouseDown(Chrome& chrome, std::optional<ControlId> windowless) {
    if (!windowless || *windowless == kTitle || *windowless == kTitleShadow) DragWindow(chrome);
}

void OnClick(const Form& form, ControlId control) {
    if (control == kCloseBox || control == kExitButton) return OnExit(form.events, form.chat);
    if (control == kMinimizeBox || control == kMinimizeButton) return form.chrome.Minimise();
    if (control == kSendButton || control == kWavyButton) return OnSend(form, control == kWavyButton);
    if (const auto group = GroupOfSwatch(control))
        return PickColour(form.controls, form.colourDialog, *group);
    // Only an option that has become the selected one counts. On Windows a radio button also
    // reports a click when it merely gets the focus (see BM_SETDONTCLICK), checked or not.
    if (IsOption(control) && form.controls.IsOptionSelected(control)) OnOptionChosen(form.controls, control);
}

void OnKeyAction(const Form& form, ControlId focused, KeyAction action) {
    switch (action) {
        case KeyAction::Send:
            return OnSend(form, false);
        case KeyAction::PickColour:
            if (const auto group = GroupOfSlider(focused))
                PickColour(form.controls, form.colourDialog, *group);
            return;
        case KeyAction::SelectAll:  // the window layer's own business
        case KeyAction::Ignore:
        case KeyAction::Default:
            return;
    }
}

}  // namespace hue::ui
