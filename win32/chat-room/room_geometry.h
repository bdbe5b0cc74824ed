#pragma once

// Where the stand-in client's windows go, in pixels at 96 dpi and scaled to the screen's: pure, so
// the layout is checked natively at every DPI.

namespace hue::chatroom {

inline constexpr int kDesignDpi = 96;

// Pixels at 96 dpi to pixels at `dpi`, to the nearest pixel, halves up (nothing here is negative).
constexpr int ScaleToDpi(int pixels, int dpi) { return (2 * pixels * dpi + kDesignDpi) / (2 * kDesignDpi); }

// A window's place in its parent's client area, in pixels.
struct Box {
    int left, top, width, height;
    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

// Edges are scaled, not sizes, so windows that touch at 96 dpi still touch.
constexpr Box ScaleBox(const Box& box, int dpi) {
    const int left = ScaleToDpi(box.left, dpi), top = ScaleToDpi(box.top, dpi);
    return {left, top, ScaleToDpi(box.Right(), dpi) - left, ScaleToDpi(box.Bottom(), dpi) - top};
}

// The frame when the command line does not place it, the welcome window and its line of text, and
// the decoy client window; at 96 dpi.
inline constexpr Box kFrameBox{0, 0, 560, 420};
inline constexpr Box kWelcomeBox{300, 8, 220, 90};
inline constexpr Box kWelcomeTextBox{8, 8, 200, 20};
inline constexpr Box kDecoyBox{320, 120, 200, 160};

// Where the index-th client window opens in a frame `frameWidth` by `frameHeight` pixels: cascaded
// down from the frame's top left, this far apart and this much smaller than the frame (at 96 dpi).
inline constexpr int kCascadeStep = 24, kCascadeMargin = 12;
inline constexpr int kNarrowerThanFrame = 80, kShorterThanFrame = 120;
constexpr Box CascadedBox(int frameWidth, int frameHeight, int index, int dpi) {
    const int corner = ScaleToDpi(kCascadeMargin + kCascadeStep * index, dpi);
    return {corner, corner, frameWidth - ScaleToDpi(kNarrowerThanFrame, dpi),
            frameHeight - ScaleToDpi(kShorterThanFrame, dpi)};
}

// The children of a chat room's client window.
enum class RoomChild { name, conversation, people, input, send };

// One edge of a child: `offset` pixels (at 96 dpi) from the near side of the room's client area
// (left or top), or from its far side (right or bottom).
struct Edge {
    int offset;
    bool fromFar = false;
    constexpr int At(int length, int dpi) const {
        return fromFar ? length - ScaleToDpi(offset, dpi) : ScaleToDpi(offset, dpi);
    }
};
constexpr Edge Far(int offset) { return {offset, true}; }

struct ChildPlace {
    RoomChild child;
    Edge left, top, right, bottom;
};

// The name along the top; the conversation beside the list of people; the input box and the
// Send button along the bottom.
// clang-format off
inline constexpr ChildPlace kRoomLayout[] = {
    //                       left       top       right      bottom
    {RoomChild::name,         {4},      {2},      Far(4),    {20}},
    {RoomChild::conversation, {4},      {22},     Far(128),  Far(36)},
    {RoomChild::people,       Far(124), {22},     Far(4),    Far(36)},
    {RoomChild::input,        {4},      Far(32),  Far(80),   Far(4)},
    {RoomChild::send,         Far(76),  Far(32),  Far(4),    Far(4)},
};
// clang-format on

// A child's box in a room's client area of `width` by `height` pixels.
constexpr Box RoomChildBox(const ChildPlace& place, int width, int height, int dpi) {
    const int left = place.left.At(width, dpi), top = place.top.At(height, dpi);
    return {left, top, place.right.At(width, dpi) - left, place.bottom.At(height, dpi) - top};
}

}  // namespace hue::chatroom
