#include "engine/render/gl/warm_up_helpers.h"

#include <epoxy/egl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "engine/render/gl/pipeline.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

struct Spread {
    int helpers;
    std::size_t pieces;
};

class WarmUpHelpersTest : public DrawingTest, public testing::WithParamInterface<Spread> {};

TEST_P(WarmUpHelpersTest, EveryPieceIsDrawnOnceOnAContextApartFromTheMainOne) {
    const auto [helpers, pieces] = GetParam();
    const Properties globals;
    WarmUpHelpers crew(globals, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), helpers);
    const EGLContext main = eglGetCurrentContext();
    std::mutex mutex;
    std::vector<int> runs(pieces);
    std::set<EGLContext> contexts;
    crew.Start(pieces, [&](Pipeline&, std::size_t piece) {
        const std::lock_guard lock(mutex);
        ++runs[piece];
        contexts.insert(eglGetCurrentContext());
    });
    crew.Finish();
    EXPECT_TRUE(std::ranges::all_of(runs, [&](int count) { return count == (helpers > 0 ? 1 : 0); }));
    EXPECT_FALSE(contexts.contains(main));
    EXPECT_FALSE(contexts.contains(EGL_NO_CONTEXT));
    EXPECT_LE(contexts.size(), static_cast<std::size_t>(helpers));
}

TEST_F(DrawingTest, HelpersOnAnotherRendererLeaveTheWarmUpToTheMainThread) {
    const Properties globals;
    WarmUpHelpers crew(globals, "another card", 2);
    std::atomic<int> runs = 0;
    crew.Start(3, [&](Pipeline&, std::size_t) { ++runs; });
    crew.Finish();
    EXPECT_EQ(runs, 0);
}

TEST_F(DrawingTest, IdleHelpersGiveTheirContextsBackAndAreMadeAgainForTheNextWarmUp) {
    const Properties globals;
    // Far longer than making a context takes, even on a busy machine.
    constexpr std::chrono::milliseconds kIdle{500};
    WarmUpHelpers crew(globals, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), 2, kIdle);
    const auto waitUntilAllLeft = [&] {
        for (int tries = 0; tries < 100 && crew.Holding() > 0; ++tries) std::this_thread::sleep_for(kIdle / 5);
        return crew.Holding() == 0;
    };
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        std::atomic<int> runs = 0;
        crew.Start(6, [&](Pipeline&, std::size_t) { ++runs; });
        crew.Finish();
        EXPECT_EQ(runs, 6) << "warm-up " << warmUp;
        EXPECT_TRUE(waitUntilAllLeft()) << "warm-up " << warmUp;
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, WarmUpHelpersTest,
                         testing::Values(Spread{0, 5}, Spread{1, 0}, Spread{1, 4}, Spread{3, 2}, Spread{3, 40}),
                         [](const testing::TestParamInfo<Spread>& info) {
                             return fmt::format("{}Helpers{}Pieces", info.param.helpers, info.param.pieces);
                         });

TEST_F(DrawingTest, ASceneWithTheSunAndLampsIsReadiedOnHelpersBeforeItsFirstPicture) {
    // They come with the scene, their places not yet worked out, so that a helper reading one first would write it.
    Use<Scenes>().Define("Lamplit", {[](Scene& scene) {
                             SceneObject& sunlight = scene.Add("Sun");
                             sunlight.SetRotation(LookRotation(Vec3(0.3f, -1, 0.4f)));
                             sunlight.Add<SunLight>().sky = Material::Create("sky");
                             for (int lamp = 0; lamp < 3; ++lamp)
                                 scene.Add("Lamp", {lamp - 1.0f, 1, 4}).Add<PointLight>();
                             auto& cube = scene.Add("Cube", {0, 0, 5}).Add<MeshRenderer>(CubeMesh(), Material::Toon());
                             cube.material->SetTexture("_MainTex", Texture::Blank(Vec2i(4)));
                         }});
    camera.clear = CameraClear::Sky;
    Use<Scenes>().Load("Lamplit", LoadMode::Additive);
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DrawingTest, EachLookIsWarmedApartWithTheSkyThenTheCommandsAlone) {
    auto& sun = NewObject("Sun").Add<SunLight>();
    sun.sky = Material::Toon(kWhite);
    camera.clear = CameraClear::Sky;
    DrawList looks(&camera, 1);
    const DrawItem item{CubeMesh(), Material::Toon(kWhite).get()};
    looks.opaque = {item, item};
    looks.transparent = {item};
    looks.shadowCasters = {item};
    const std::vector<Renderer*> none;
    const auto apart = Pipeline::LooksApart(camera, {none, &sun, {}, Use<Graphics>().CurrentQuality()}, looks);
    const auto count = [](const DrawList& list) {
        return list.opaque.size() + list.transparent.size() + list.shadowCasters.size();
    };
    ASSERT_EQ(apart.size(), 6u);
    for (std::size_t piece = 0; piece < 5; ++piece) EXPECT_EQ(count(apart[piece]), 1u);
    EXPECT_EQ(apart[4].opaque[0].material, sun.sky.get());
    // The camera's commands alone.
    EXPECT_EQ(count(apart[5]), 0u);
}

}  // namespace
}  // namespace mirelo
