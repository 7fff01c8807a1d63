/*
 * Drives the interface as a device would: control and pointer values are fed to Input, and a frame
 * follows each one so that the game can act on it before the next. Windows are built through the
 * kit and given time to open, and taps aim at the centre of a part's box on the screen.
 */
#pragma once

#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "game/shell/options/controls.h"
#include "support/scene_test.h"

namespace mirelo {

/// A game with its real bindings and the kit, driven through physical controls.
class UiTest : public SceneTest {
protected:
    UiTest() {
        Use<Controls>();
        kit::SetUp();
    }

    /// A window with its pop-in over.
    SceneObject& OpenWindow(const std::function<void(SceneObject&)>& fill, float height = 0) {
        SceneObject& screen =
            Build([&](SceneObject& root) { fill(kit::Window(kit::Screen(root), "Test", "gear", 900, height)); });
        RunSeconds(0.5f);
        return screen;
    }

    void PressControl(std::string_view control, int times = 1) {
        // Press and release each get a frame, so three presses run six frames.
        for (int press = 0; press < times; ++press)
            for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl(control, value), RunFrames();
    }

    void Point(int id, Vec2 pixel, bool down) {
        Use<Input>().FeedPointer(id, pixel, down);
        RunFrames();
    }

    static Vec2 CentreOf(const Component& part) { return kit::Box(part).ScreenRect().Center(); }

    void TapOn(const Component& part, int id = 0) {
        const Vec2 centre = CentreOf(part);
        Point(id, centre, true);
        Point(id, centre, false);
    }
};

}  // namespace mirelo
