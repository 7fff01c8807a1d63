#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mirelo {

/// A running game with one empty scene and a data folder of its own. An error that is logged and not taken fails the
/// test.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// A live object: a component added to it runs its hooks at once.
    SceneObject& NewObject(std::string name = "Object", Vec3 position = {});
    /// An object whose hooks wait until `build` has filled in its fields.
    SceneObject& Build(std::function<void(SceneObject&)> build, std::string name = "Object");
    void RunFrames(int count = 1);
    /// Real seconds, whatever the time scale.
    void RunSeconds(float seconds);
    /// Presses an action for one frame, then runs the frame of its release.
    void Tap(std::string_view action);
    /// A new game on the same data folder.
    void Restart();
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TemporaryFolder dataFolder;
    /// Every line logged, of any level.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> errors;
    LogSink sink;
    std::unique_ptr<Runtime> runtime;
};

/// Counts the physics steps it is given.
class StepCounter : public Component {
public:
    explicit StepCounter(int& steps) : steps(steps) {}

private:
    void OnPhysicsStep() override { ++steps; }
    int& steps;
};

/// `EXPECT_THAT(position, Near(Vec3(1, 2, 3)))`.
testing::Matcher<Vec3> Near(Vec3 expected, float tolerance = 1e-3f);

}  // namespace mirelo

namespace glm {
void PrintTo(const vec3& value, std::ostream* out);
}
