// The contact sheet's views: a figure keeps the small view, and scenery gets a view that holds all of it at the size
// the game's camera shows it.

#include <gtest/gtest.h>

#include "bake/contact_sheet.h"

namespace {

TEST(ContactSheet, AViewHoldsTheWholeModelAtItsSizeInPlay) {
    // The game's camera shows about 50 pixels a unit at the hero's place.
    struct Case {
        float extent;
        int atLeast, atMost;
    };
    const Case cases[] = {
        {0.6f, Bake::kSheetView, Bake::kSheetView},  // a coin
        {2.1f, Bake::kSheetView, Bake::kSheetView},  // a figure
        {4.0f, 4 * 50, 4 * 70},                      // a bush or a gate
        {7.5f, 375, 7 * 80},                         // a tall pine
        {40.0f, 720, 720},                           // never past the screen's height
    };
    for (const Case& c : cases) {
        const int pixels = Bake::SheetViewPixels(c.extent);
        EXPECT_GE(pixels, c.atLeast) << c.extent;
        EXPECT_LE(pixels, c.atMost) << c.extent;
        EXPECT_EQ(pixels % 8, 0) << c.extent;
    }
}

}  // namespace
