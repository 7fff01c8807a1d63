/*
 * Checks that shader programs are compiled before the first picture that needs them. The first
 * tests drive WarmUpHelpers directly: Start hands out numbered pieces to threads with contexts of
 * their own, and Finish waits for them, letting the main thread share the work if given its
 * pipeline. The rest load scenes or call the Pipeline's warm-up steps, then draw a picture and
 * expect programsCompiled to be 0. A count above 0 during the warm-up itself shows that there was
 * something to ready.
 */
#include "engine/render/gl/warm_up_helpers.h"

#include <epoxy/egl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "engine/render/canvas_renderer.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

// One case for the tests below: how many helper threads there are and how many pieces they share.
struct Spread {
    int helpers;
    std::size_t pieces;
};

class WarmUpHelpersTest : public DrawingTest, public testing::WithParamInterface<Spread> {};

TEST_P(WarmUpHelpersTest, EveryPieceIsDrawnOnceOnAContextApartFromTheMainOne) {
    const auto [helpers, pieces] = GetParam();
    const Properties globals;
    // The name must be that of the renderer in use, or the helpers take no work, as a later test
    // shows.
    WarmUpHelpers crew(globals, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), helpers);
    const EGLContext main = eglGetCurrentContext();
    std::mutex mutex;
    std::vector<int> runs(pieces);
    std::set<EGLContext> contexts;
    // The job runs on several threads at once, so the lock guards both the counts and the set of
    // contexts.
    crew.Start(pieces, [&](Pipeline&, std::size_t piece) {
        const std::lock_guard lock(mutex);
        ++runs[piece];
        contexts.insert(eglGetCurrentContext());
    });
    // Given no pipeline, the main thread only waits, so its context must not turn up in the set.
    // After this the results can be read without the lock.
    crew.Finish();
    // With no helpers the job is never run at all, and every count stays 0.
    EXPECT_TRUE(std::ranges::all_of(runs, [&](int count) { return count == (helpers > 0 ? 1 : 0); }));
    EXPECT_FALSE(contexts.contains(main));
    EXPECT_FALSE(contexts.contains(EGL_NO_CONTEXT));
    // There may be fewer contexts than helpers, since one quick helper can take several pieces.
    EXPECT_LE(contexts.size(), static_cast<std::size_t>(helpers));
}

TEST_P(WarmUpHelpersTest, TheMainThreadSharesThePiecesWhileItWaits) {
    const auto [helpers, pieces] = GetParam();
    Properties globals;
    DrawStats stats;
    Pipeline mainPipeline(globals, stats);
    WarmUpHelpers crew(globals, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), helpers);
    const EGLContext main = eglGetCurrentContext();
    std::mutex mutex;
    std::vector<int> runs(pieces);
    int onMain = 0, othersOnMain = 0;
    crew.Start(pieces, [&](Pipeline& own, std::size_t piece) {
        // Long enough that the helpers cannot take every piece before the main thread comes to them.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(mutex);
        ++runs[piece];
        // A piece run on the main context has to be given the very pipeline passed to Finish; any
        // other is counted apart and must never occur.
        if (eglGetCurrentContext() == main) ++(&own == &mainPipeline ? onMain : othersOnMain);
    });
    crew.Finish(&mainPipeline);
    // With no helper, nothing started, and the whole warm-up is the main thread's as before.
    EXPECT_TRUE(std::ranges::all_of(runs, [&](int count) { return count == (helpers > 0 ? 1 : 0); }));
    EXPECT_EQ(othersOnMain, 0);
    // Checked only where the outcome is certain: 40 pieces of 5 milliseconds keep three helpers
    // busy for over 60. With few pieces the helpers may take them all first.
    if (helpers > 0 && pieces >= 40) {
        EXPECT_GT(onMain, 0);
    }
}

TEST_F(DrawingTest, HelpersOnAnotherRendererLeaveTheWarmUpToTheMainThread) {
    const Properties globals;
    // The name differs from the renderer that the helpers would get, so programs they compiled
    // would be of no use here.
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
    // Looks every 100 milliseconds for up to 10 seconds, so a slow machine has ample time and a
    // quick one does not wait it out.
    const auto waitUntilAllLeft = [&] {
        for (int tries = 0; tries < 100 && crew.Holding() > 0; ++tries) std::this_thread::sleep_for(kIdle / 5);
        return crew.Holding() == 0;
    };
    // The second round starts with no contexts held, so it passes only if the helpers are made
    // anew.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        std::atomic<int> runs = 0;
        crew.Start(6, [&](Pipeline&, std::size_t) { ++runs; });
        crew.Finish();
        EXPECT_EQ(runs, 6) << "warm-up " << warmUp;
        EXPECT_TRUE(waitUntilAllLeft()) << "warm-up " << warmUp;
    }
}

TEST_F(DrawingTest, HelpersLeaveTogetherSoThatTheNextWarmUpHasThemAll) {
    const Properties globals;
    constexpr std::chrono::milliseconds kIdle{500};
    WarmUpHelpers crew(globals, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), 2, kIdle);
    // One helper works on well after the other has finished.
    crew.Start(2, [&](Pipeline&, std::size_t piece) {
        // One helper works for 300 milliseconds while the other is free almost at once. Were their
        // idle times of 500 counted apart, they would leave 300 apart, and a warm-up started in
        // between would find just one.
        if (piece == 0) std::this_thread::sleep_for(kIdle * 3 / 5);
    });
    crew.Finish();
    // Looks every 10 milliseconds, to catch the moment when the first has left.
    for (int tries = 0; tries < 200 && crew.Holding() == 2; ++tries) std::this_thread::sleep_for(kIdle / 50);
    ASSERT_LT(crew.Holding(), 2);
    // As soon as one has left, the next warm-up finds them all again.
    crew.Start(1, [](Pipeline&, std::size_t) {});
    // Read before Finish, while the warm-up just begun still needs them.
    EXPECT_EQ(crew.Holding(), 2);
    crew.Finish();
}

// Covers no helpers, no pieces, fewer pieces than helpers and many more pieces than helpers.
INSTANTIATE_TEST_SUITE_P(Spreads, WarmUpHelpersTest,
                         testing::Values(Spread{0, 5}, Spread{1, 0}, Spread{1, 4}, Spread{3, 2}, Spread{3, 40}),
                         [](const testing::TestParamInfo<Spread>& info) {
                             // Makes names such as 3Helpers40Pieces; GoogleTest allows only
                             // letters, digits and underscores in them.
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
    // Added to the fixture's scene, so that the fixture's camera stays and looks at what is
    // loaded.
    Use<Scenes>().Load("Lamplit", LoadMode::Additive);
    Picture();
    // Nothing was left to compile for the first picture, so sky, lamps and the textured cube were
    // all readied before it.
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DrawingTest, OneLookIsKeptForEachSetOfVertexValuesAMaterialIsDrawnWith) {
    const MaterialPtr material = Material::Toon();
    // Gives each cube a mesh of its own, so that two with colours can only be merged by the kind
    // of their vertex values and not by being the same mesh.
    const auto withColors = [](bool colored) {
        auto mesh = std::make_shared<Mesh>(*CubeMesh());
        mesh->colors.assign(colored ? mesh->positions.size() : 0, kWhite);
        return mesh;
    };
    std::vector<Renderer*> renderers;
    for (const bool colored : {true, true, false})
        renderers.push_back(&NewObject("Cube", {0, 0, 5}).Add<MeshRenderer>(withColors(colored), material));
    Properties globals;
    DrawStats stats;
    Pipeline pipeline(globals, stats);
    const DrawList looks = pipeline.CollectLooks(camera, {renderers, nullptr, {}, Use<Graphics>().CurrentQuality()});
    // The driver translates the program again for a mesh without colours.
    EXPECT_EQ(looks.opaque.size(), 2u);
    EXPECT_EQ(stats.programsCompiled, 0) << "the helpers waited while the looks were compiled to tell them apart";
}

/// Turns the sun that far above the horizon, or below it when negative.
void SetSunHeight(SunLight& sun, float degrees) {
    sun.Owner().SetRotation(Euler(degrees, 30, 0));
}

// The scene is built when it is loaded, after this function has returned, so the lambda keeps its
// own copy of more. The cube is added first, and more can rely on finding it.
void DefineCubeScene(const std::string& name, std::function<void(Scene&)> more = {}) {
    Use<Scenes>().Define(name, {[more](Scene& scene) {
                             scene.Add("Cube", {0, 0, 5}).Add<MeshRenderer>(CubeMesh(), Material::Toon());
                             if (more) more(scene);
                         }});
}

class SunWarmUpTest : public DrawingTest {
protected:
    /// Loads the scene behind a held picture, and gives the programs that its warm-up compiled.
    int ProgramsWarmedFor(const std::string& scene) {
        // The hold lasts to the end of the function. The count is worked out before the hold is
        // let go, so nothing that its release sets off can change it.
        const auto held = Use<Graphics>().HoldPicture();
        Use<Scenes>().Load(scene, LoadMode::Additive);
        RunFrames();
        Use<Graphics>().DrawPicture();
        return Use<Graphics>().Stats().programsCompiled;
    }
};

TEST_F(SunWarmUpTest, TheNightIsReadiedOnlyUnderASunThatSets) {
    camera.clear = CameraClear::Sky;
    // Filled in when the scene is loaded, and used afterwards to move the sun between pictures.
    Ref<SunLight> sun;
    DefineCubeScene("Morning", [&sun](Scene& scene) {
        sun = scene.Add("Sun").Add<SunLight>();
        sun->sky = Material::Create("sky");
        sun->staysUp = true;
        SetSunHeight(*sun, 40);
        // Lit only at night, so the night needs programs that the day does not.
        scene.Add("Lamp", {0, 1, 4}).Add<PointLight>().onlyAtNight = true;
    });
    ProgramsWarmedFor("Morning");
    EXPECT_EQ(Picture().width, kSide);
    // The first picture by day compiles nothing, as the warm-up has done it.
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0) << "the day was readied";

    // The same looks again, now that the sun moves: only the night's programs are new.
    sun->staysUp = false;
    // Its cube looks just like the one already readied, so whatever is compiled now can only be
    // for the night.
    DefineCubeScene("Afternoon");
    EXPECT_GT(ProgramsWarmedFor("Afternoon"), 0) << "the night was not readied under the sun that stayed up";
    // Below the horizon: the first night picture must find its programs there already.
    SetSunHeight(*sun, -30);
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0) << "the night was readied under the sun that sets";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SunWarmUpTest, ACameraThatIsOffIsReadiedForTheSunSwitchedOffWithIt) {
    // Night here, and always day where the stand's camera looks.
    auto& night = NewObject("Sun").Add<SunLight>();
    night.sky = Material::Create("sky");
    SetSunHeight(night, -30);
    camera.clear = CameraClear::Sky;
    DefineCubeScene("Stand", [](Scene& scene) {
        SceneObject& stand = scene.Add("Stand");
        // Camera, sun and cube all hang under this object and are off while the warm-up runs.
        stand.SetActive(false);
        auto& own = stand.AddChild("Stand Camera").Add<Camera>();
        own.clear = CameraClear::Sky;
        own.depth = 1;
        auto& sun = stand.AddChild("Stand Sun").Add<SunLight>();
        sun.sky = Material::Create("sky");
        sun.staysUp = true;
        SetSunHeight(sun, 40);
        // Moves the cube under the stand, so it too is first seen when the stand is switched on.
        scene.Root().Find("Cube")->SetParent(&stand);
    });
    ProgramsWarmedFor("Stand");
    // An object that is off has to be asked for expressly, or it would not be found.
    FindObject("Stand", Inactive::Include)->SetActive(true);
    Picture();
    // The stand's camera must have been readied with its own sun at 40 degrees, not with the night
    // sun that was on at the time.
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SunWarmUpTest, AtNightWhatNoLampReachesIsReadiedUnlit) {
    camera.clear = CameraClear::Sky;
    DefineCubeScene("Night", [](Scene& scene) {
        auto& sun = scene.Add("Sun").Add<SunLight>();
        sun.sky = Material::Create("sky");
        SetSunHeight(sun, -30);
        // The cube at (0, 0, 5) is about 1.4 from the lamp and within its range of 2, while the
        // far one is about 10 away. So one night picture needs the cube's program both with and
        // without lamps.
        auto& lamp = scene.Add("Lamp", {0, 1, 4}).Add<PointLight>();
        lamp.onlyAtNight = true;
        lamp.range = 2;
        scene.Add("Far Cube", {2, 0, 14}).Add<MeshRenderer>(CubeMesh(), Material::Toon());
    });
    ProgramsWarmedFor("Night");
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0) << "the cube out of the lamp's reach was not readied";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DrawingTest, EachLookIsWarmedApartWithTheSkyLitAndUnlitThenTheCommandsAlone) {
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
    // The sky with lamps, two opaque looks, one transparent, one shadow caster, the sky without
    // lamps, and the commands: 1 + 2 + 1 + 1 + 1 + 1 = 7.
    ASSERT_EQ(apart.size(), 7u);
    for (std::size_t piece = 0; piece < 6; ++piece) EXPECT_EQ(count(apart[piece]), 1u);
    // The sky as the lamps light it, first, and after every look as with none in view: variants of their own at any
    // hour, as its stars are.
    for (const std::size_t piece : {0u, 5u}) EXPECT_EQ(apart[piece].opaque[0].material, sun.sky.get());
    // The four in between are the looks themselves, and the sky must not be drawn along with them.
    for (std::size_t piece = 1; piece < 5; ++piece) {
        const DrawList& list = apart[piece];
        EXPECT_TRUE(list.opaque.empty() || list.opaque[0].material != sun.sky.get()) << "piece " << piece;
    }
    for (const auto& [piece, lamps] : {std::pair(0u, 1.0f), std::pair(5u, 0.0f)}) {
        // The sky's own properties say whether lamps are in view: 1 for the first piece and 0 for
        // the sixth.
        const Properties* own = apart[piece].opaque[0].properties;
        ASSERT_TRUE(own && own->Find("LAMPS")) << "piece " << piece;
        EXPECT_EQ(own->GetFloat("LAMPS"), lamps) << "piece " << piece;
    }
    // The camera's commands alone.
    EXPECT_EQ(count(apart[6]), 0u);
}

/// Copies the picture through a program of its own, and counts how often it is asked for that.
class CountedCopy : public ImageEffect {
public:
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override {
        ++asked;
        commands.Blit(source, destination, material);
    }

    MaterialPtr material = Material::Create("copy");
    int asked = 0;
};

TEST_F(DrawingTest, TheEffectsAreReadiedFromWhatTheyRecordedWithoutBeingAskedAgain) {
    auto& effect = camera.Owner().Add<CountedCopy>();
    Properties globals;
    DrawStats stats;
    Pipeline pipeline(globals, stats);
    const std::vector<Renderer*> none;
    const Stage stage{none, nullptr, {}, Use<Graphics>().CurrentQuality()};
    // The one time the effect is asked before a picture; the warm-up then plays back this
    // recording.
    const CommandList recorded = pipeline.RecordEffects(camera);
    EXPECT_EQ(effect.asked, 1);
    // Helpers may be drawing meanwhile: the game's own code must not run.
    pipeline.WarmUpEffects(camera, stage, recorded, Pipeline::NeedsOwnTargets(camera));
    EXPECT_EQ(effect.asked, 1);
    EXPECT_GT(stats.programsCompiled, 0);

    // The pipeline counts into this same object, so clearing it leaves only what the picture
    // compiles.
    stats = {};
    pipeline.DrawCamera(camera, stage);
    // The count of 2 also shows that the picture really ran the effect, so the zero below is not
    // for want of drawing it.
    EXPECT_EQ(effect.asked, 2) << "a picture asks the effects again";
    EXPECT_EQ(stats.programsCompiled, 0) << "the effect's program was not readied";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SunWarmUpTest, AMeshStillToBeFilledIsReadiedForWhenItIs) {
    // Empty while the scene is warmed up. The test shares it with the renderer, so filling it
    // later in place changes what is drawn without touching the renderer.
    const auto later = std::make_shared<Mesh>();
    DefineCubeScene("Filled Later", [later](Scene& scene) {
        scene.Add("Later", {1, 0, 5}).Add<MeshRenderer>(later, Material::Unlit(kWhite, Texture::Blank(Vec2i(4))));
    });
    ProgramsWarmedFor("Filled Later");
    *later = *CubeMesh();
    Picture();
    // Had the empty mesh been passed over by the warm-up, its program would be compiled here, in
    // the first picture that shows it.
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SunWarmUpTest, TheOverlayIsReadiedWithItsScene) {
    Use<Scenes>().Define(
        "Menu", {[](Scene& scene) {
            scene.Add("Button").Add<CanvasRenderer>().paint = [](std::vector<CanvasBatch>& batches) {
                batches.push_back(
                    {.vertices = {{{0, 0, 0}, {}, kWhite}, {{20, 0, 0}, {}, kWhite}, {{0, 20, 0}, {}, kWhite}},
                     .indices = {0, 1, 2}});
            };
        }});
    // Shows that the canvas had a program to compile and that the warm-up did it, so the zero
    // after the picture means something.
    EXPECT_GT(ProgramsWarmedFor("Menu"), 0);
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
}

}  // namespace
}  // namespace mirelo
