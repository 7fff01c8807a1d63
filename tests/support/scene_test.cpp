/*
 * Runs a whole game inside a test fixture. A Runtime is built on the test's own data folder and
 * seed, moves only by the frames a test asks for, and can be replaced while the folder stays.
 * Logged lines gather in the fixture across restarts, and errors nobody took fail the test as it
 * ends.
 */
#include "support/scene_test.h"

#include <cstdlib>

#include "engine/input/input.h"

namespace mirelo {
namespace {

/// Tests run on seed 1 unless MIRELO_SEED names another, to try what depends on chance more widely.
std::uint64_t TestSeed() {
    const char* named = std::getenv("MIRELO_SEED");
    return named ? std::strtoull(named, nullptr, 10) : 1;
}

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

SceneTest::SceneTest()
    : sink([this](LogLevel level, std::string_view line) {
          logLines.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {
    Restart();
}

SceneTest::~SceneTest() {
    // Goes first, so that errors logged while the game shuts down are still counted by the check
    // below.
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

SceneObject& SceneTest::NewObject(std::string name, Vec3 position) {
    return Use<Scenes>().Active().Add(std::move(name), position);
}

SceneObject& SceneTest::Build(std::function<void(SceneObject&)> build, std::string name) {
    return Template{std::move(name), std::move(build)}.Instantiate();
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->RunFrame();
}

void SceneTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * Time::kFramesPerSecond));
}

void SceneTest::Tap(std::string_view action) {
    Use<Input>().SetActionValue(action, 1);
    Use<Input>().SetActionValue(action, 0);
    RunFrames(2);
}

void SceneTest::Restart() {
    // Without this, make_unique would build the second game while the first still lived, with both
    // on one data folder.
    runtime.reset();
    runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = dataFolder.Path(), .seed = TestSeed()});
}

testing::Matcher<Vec3> Near(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

}  // namespace mirelo

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
