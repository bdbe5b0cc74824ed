#include "win32/chat-room/room_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hue::chatroom {
namespace {

constexpr int kDpis[] = {96, 120, 144, 192};

bool Inside(const Box& inner, int width, int height) {
    return inner.left >= 0 && inner.top >= 0 && inner.Right() <= width && inner.Bottom() <= height &&
           inner.width > 0 && inner.height > 0;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// The first room of the frame that opens when the command line does not place it.
Box FirstRoom(int dpi) {
    const Box frame = ScaleBox(kFrameBox, dpi);
    return CascadedBox(frame.width, frame.height, 1, dpi);
}

TEST(RoomGeometry, ScalesPixelsToTheNearestPixelHalvesUp) {
    struct Case {
        int pixels, dpi, scaled;
    };
    for (const Case& c : {Case{0, 192, 0}, Case{15, 96, 15}, Case{15, 192, 30}, Case{1, 144, 2} /* 1.5 */,
                          Case{3, 144, 5} /* 4.5 */, Case{5, 120, 6} /* 6.25 */, Case{2, 120, 3} /* 2.5 */,
                          Case{560, 144, 840}, Case{7, 72, 5} /* 5.25 */}) {
        SCOPED_TRACE(::testing::Message() << c.pixels << " pixels at " << c.dpi << " dpi");
        EXPECT_EQ(ScaleToDpi(c.pixels, c.dpi), c.scaled);
    }
}

TEST(RoomGeometry, TheRoomsChildrenLieInsideItApartAtEveryDpi) {
    for (int dpi : kDpis) {
        const Box room = FirstRoom(dpi);
        for (const ChildPlace& place : kRoomLayout) {
            const Box box = RoomChildBox(place, room.width, room.height, dpi);
            EXPECT_TRUE(Inside(box, room.width, room.height))
                << static_cast<int>(place.child) << " at " << dpi;
            for (const ChildPlace& other : kRoomLayout) {
                if (&other == &place) continue;
                EXPECT_FALSE(Overlap(box, RoomChildBox(other, room.width, room.height, dpi)))
                    << static_cast<int>(place.child) << " and " << static_cast<int>(other.child) << " at "
                    << dpi;
            }
        }
    }
}

TEST(RoomGeometry, EverythingScalesInProportionWithTheDpi) {
    const Box room96 = FirstRoom(96);
    for (int dpi : kDpis) {
        SCOPED_TRACE(::testing::Message() << dpi << " dpi");
        // Within the one pixel that rounding the edge and the far side apart can take.
        auto expectScaled = [dpi](const Box& at96, const Box& scaled) {
            EXPECT_LE(std::abs(scaled.left - at96.left * dpi / 96), 1);
            EXPECT_LE(std::abs(scaled.top - at96.top * dpi / 96), 1);
            EXPECT_LE(std::abs(scaled.Right() - at96.Right() * dpi / 96), 1);
            EXPECT_LE(std::abs(scaled.Bottom() - at96.Bottom() * dpi / 96), 1);
        };
        const Box room = FirstRoom(dpi);
        expectScaled(room96, room);
        for (const ChildPlace& place : kRoomLayout) {
            SCOPED_TRACE(static_cast<int>(place.child));
            expectScaled(RoomChildBox(place, room96.width, room96.height, 96),
                         RoomChildBox(place, room.width, room.height, dpi));
        }
        for (const Box& box : {kWelcomeBox, kWelcomeTextBox, kDecoyBox})
            expectScaled(box, ScaleBox(box, dpi));
    }
    // Twice the DPI, exactly twice the pixels.
    const Box room = FirstRoom(192);
    EXPECT_EQ(room, (Box{2 * room96.left, 2 * room96.top, 2 * room96.width, 2 * room96.height}));
    EXPECT_EQ(RoomChildBox(kRoomLayout[0], room.width, room.height, 192),
              ScaleBox(RoomChildBox(kRoomLayout[0], room96.width, room96.height, 96), 192));
}

TEST(RoomGeometry, TheClientWindowsLieInsideTheFrameAtEveryDpi) {
    for (int dpi : kDpis) {
        const Box frame = ScaleBox(kFrameBox, dpi);
        for (const Box& box : {ScaleBox(kWelcomeBox, dpi), ScaleBox(kDecoyBox, dpi), FirstRoom(dpi)}) {
            EXPECT_TRUE(Inside(box, frame.width, frame.height))
                << box.left << "," << box.top << " at " << dpi;
        }
        const Box welcome = ScaleBox(kWelcomeBox, dpi);
        EXPECT_TRUE(Inside(ScaleBox(kWelcomeTextBox, dpi), welcome.width, welcome.height)) << dpi;
    }
}

}  // namespace
}  // namespace hue::chatroom
