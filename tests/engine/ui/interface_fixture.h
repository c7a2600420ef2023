/*
 * Gives the interface tests a game with one canvas, helpers that put boxes and images of known
 * pixel rectangles on it, and a check that compares rectangles.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "support/playtest.h"

/// An empty canvas on a screen of 1280 x 720, where a point is a pixel.
class Interface : public testing::Test {
protected:
    static engine::Object& NewCanvas() { return engine::CreateObject("Canvas").Add<engine::ui::Canvas>().Self(); }

    static engine::ui::Box& AddBox(engine::Object& parent, engine::Vec2 size = {100.f, 100.f},
                                   std::string name = "Box") {
        return engine::ui::Box::Of(parent.AddChild(std::move(name))).SetExtraSize(size);
    }

    /// An image, measured from the bottom left of its parent.
    static engine::Object& AddImage(engine::Object& parent, std::string name, const engine::Rect& rect) {
        engine::Object& object =
            AddBox(parent, rect.Size(), std::move(name)).Pin(engine::ui::kBottomLeft, rect.min).Self();
        object.Add<engine::ui::Image>();
        return object;
    }

    // The game is declared first because members are built in this order, so it exists before
    // NewCanvas creates an object.
    Playtest game{[] {}};
    engine::Object& canvas = NewCanvas();
};

// The distances of both corners are added and must stay under 0.02, so rounding passes, while a
// shift of one pixel fails and prints the actual corners.
inline testing::AssertionResult Covers(const engine::Rect& actual, const engine::Rect& wanted) {
    if (engine::Distance(actual.min, wanted.min) + engine::Distance(actual.max, wanted.max) < 0.02f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("it covers ({}, {}) to ({}, {})", actual.min.x, actual.min.y,
                                                      actual.max.x, actual.max.y);
}
