#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "content/menus/options_menu.h"
#include "engine/audio/audio.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/ingredient_spawner.h"
#include "game/cooking/practice_offer.h"
#include "game/cooking/run/cooking_timer.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/run/recipe_results.h"
#include "game/cooking/run/recipe_root.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/cooking/stations/food_pogo.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/player/use_object.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/presentation/rendering/vegetation_system.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/records/save_food.h"
#include "game/shell/records/save_player.h"
#include "support/cooking_test.h"

namespace mirelo {
namespace {

using enum Ingredients;
using namespace RecipeGrade;
class RecipeRun : public CookingTest {
protected:
    /// A recipe of one mixing step, with the mixer at hand and switched on.
    FoodMixer& ReadyMixer() {
        Cook([](SceneObject& root) {
            const Vessel bowl = AddVessel(root, "Bowl", {"bowl", 0.95f, 0.7f, kWhite}, {});
            FoodStep& step = AddStep(root, "Step", root);
            AddMixing(step, bowl, 1, kWhite, kForward * 3.0f);
            WaterStep(root, 1, {step});
        });
        RunSeconds(0.5f);
        auto& mixer = *FindComponent<FoodMixer>(Inactive::Include);
        mixer.Owner().SetActive(true);
        return mixer;
    }

    /// A ready mixer with the bowl set on it, mixing, so that its dial shows.
    FoodMixer& MixingWithTheBowlOn() {
        FoodMixer& mixer = ReadyMixer();
        if (!mixer.mixTarget) throw std::runtime_error("a mixer with no bowl to take");
        mixer.AddBowl(*mixer.mixTarget);
        mixer.StartMixing();
        return mixer;
    }

    static const UiRect& DialOf(const FoodMixer& mixer) {
        return mixer.canvas->Owner().Require("Dial").Require<UiRect>();
    }

    /// A mixer mixing, its dial, and the screen it is seen on, to put it at places about the screen.
    struct MixerInView {
        FoodMixer& mixer;
        const Camera& camera;
        const UiRect& dial;
        Vec2 size;    // of the screen, in pixels
        Rect screen;  // in pixels
        float depth;  // of the mixer from the lens
    };
    MixerInView MixingInView() {
        FoodMixer& mixer = MixingWithTheBowlOn();
        const Camera& camera = *Camera::Main();
        const Vec2 size = Vec2(Use<Screen>().size);
        return {mixer, camera, DialOf(mixer), size, {{}, size}, camera.WorldToScreen(mixer.Owner().Position()).z};
    }
};
using testing::ElementsAreArray;

TEST_F(RecipeRun, AStepWaitsForAllBeforeItAndForAnyHold) {
    Ref<FoodStep> left, right, last;
    Cook([&](SceneObject& root) {
        left = WaterStep(root, 2);
        AddHint(*left, Salt, 1).required = false;
        right = AddStep(root, "No Hints", root);
        last = WaterStep(root, 1, {left, right});
    });
    left->UpdateProgress(Egg, 5);
    left->UpdateProgress(Water, 2);
    RunFrames(3);
    EXPECT_TRUE(left->finished && !last->active);

    right->StartWaiting();
    right->CheckProgress();
    EXPECT_EQ(right->totalProgress, 0);
    RunSeconds(1);
    EXPECT_FALSE(last->active);
    right->StopWaiting();
    RunFrames(2);
    EXPECT_EQ(manager->currentStep, last);

    left->RedoStep();
    EXPECT_TRUE(left->active && !last->active);
    EXPECT_EQ(left->GetProgress(Water), 0);
}

TEST_F(RecipeRun, PouringScoresEveryTwoUnitsAndOverfillDrainsBack) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) {
        step = WaterStep(root, 20);
        AddHint(*step, Milk, 2).overfillable = true;
    });
    for (const auto& [amount, points] : {std::pair{1.0f, 0}, {0.5f, 1}, {10.0f, 2}, {50.0f, 3}, {50.0f, 3}}) {
        step->UpdateProgressPour(Water, amount);
        EXPECT_EQ(manager->currentPoints, points);
    }
    step->StartWaiting();
    for (int piece = 0; piece < 3; ++piece) step->UpdateProgressSolid(Milk, 1);
    EXPECT_GT(step->GetProgress(Milk), 100);
    RunSeconds(6);
    EXPECT_NEAR(step->GetProgress(Milk), 1, 0.01f);
}

TEST_F(RecipeRun, AMirrorFollowsItsHintUntilThatIsFinished) {
    Ref<FoodStep> step;
    Ref<FoodHint> mirror;
    Cook([&](SceneObject& root) {
        step = WaterStep(root, 3);

        mirror = AddHint(WaterStep(root, 1, {step}), Egg, 1);
    });
    FoodHint& hint = *step->hints[0];
    hint.useBar = false;
    hint.UpdateProgress(1);
    mirror->UpdateCopy();
    EXPECT_EQ(mirror->amountCurrent, 0);
    mirror->Copy(hint);
    EXPECT_EQ(mirror->label->text + " " + mirror->countLabel->text, "Water 1/3");

    hint.UpdateProgress(2);
    mirror->UpdateCopy();
    EXPECT_TRUE(mirror->finished && mirror->finishIcon->Owner().ActiveSelf());
    hint.Reset();
    mirror->UpdateCopy();
    EXPECT_EQ(mirror->countLabel->text, "3/3");
}

TEST_F(RecipeRun, ANarrowRowTicksOffInPlaceOfItsCount) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) { step = WaterStep(root, 2); });
    FoodHint& hint = *step->hints[0];
    hint.useBar = false;
    hint.Activate();
    hint.LayOutCompactly();
    hint.UpdateProgress(1);
    EXPECT_TRUE(hint.countLabel->Owner().ActiveSelf() && !hint.finishIcon->Owner().ActiveSelf());
    hint.UpdateProgress(1);
    EXPECT_TRUE(!hint.countLabel->Owner().ActiveSelf() && hint.finishIcon->Owner().ActiveSelf());
    EXPECT_EQ(hint.finishIcon->Box().anchoredPosition, hint.countLabel->Box().anchoredPosition);
}

TEST_F(RecipeRun, ABarLooksFullOnlyOnceItsRowIsTickedOff) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) { step = WaterStep(root, 14); });
    FoodHint& hint = *step->hints[0];
    hint.Activate();
    constexpr float kLooksFull = 0.95f;
    hint.UpdateProgressPour(13.8f);
    EXPECT_LT(hint.slider->Value(), kLooksFull);
    EXPECT_FALSE(hint.finishIcon->Owner().ActiveSelf());
    hint.UpdateProgressPour(0.2f);
    EXPECT_EQ(hint.slider->Value(), 1);
    EXPECT_TRUE(hint.finishIcon->Owner().ActiveSelf());
}

TEST_F(RecipeRun, FarRegionsLoseTheirPlantsOnlyWhileItLasts) {
    const auto& far = Build([](SceneObject& region) {
                          auto& system = region.Add<VegetationSystem>();
                          system.plants = region.AddChild("Plants");
                          system.trees = region.AddChild("Trees");
                      }).Require<VegetationSystem>();
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    EXPECT_FALSE(far.plants->ActiveSelf());
    EXPECT_TRUE(manager->heartVeg->trees->ActiveSelf());
    manager->ExitRecipe();
    EXPECT_TRUE(far.plants->ActiveSelf());
}

TEST_F(RecipeRun, TheWorldIsInkedAfterItAsItWasBefore) {
    const Color before = MireloGlobal::postProcess()->outlineColor;
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    manager->ExitRecipe();
    EXPECT_EQ(MireloGlobal::postProcess()->outlineColor, before);
}

// Branches worked side by side count once: the time taken is the cook's, not the sum of its steps'.
TEST_F(RecipeRun, TheGradedTimeCountsAnUnfinishedBranchAsTheClockDoes) {
    manager->recipes[0].timeGoals = {1.5f, 100};
    Ref<FoodStep> ending;
    Cook([&](SceneObject& root) {
        ending = WaterStep(root, 1);
        WaterStep(root, 1);
        WaterStep(root, 1).excludeTime = true;
        WaterStep(root, 1);
    });
    RunSeconds(2);
    EXPECT_EQ(manager->timer->starGold->color, manager->timer->greyOut);
    EXPECT_EQ(manager->timer->starSilver->color, kWhite);
    ending->ForceFinish();
    RunFrames(3);
    EXPECT_EQ(Entry().bestTime, 2);
    EXPECT_FALSE(Use<Scenes>().Loaded("Test Recipe"));
}

// While a station holds the last step to finish its show, as the oven while the pan rides out, nothing says to work on:
// the paper says it is all done, as the player asked to see it.
TEST_F(RecipeRun, OnceTheLastWorkIsDoneThePaperSaysSoAndTheClockStops) {
    Ref<FoodStep> first, last;
    Cook([&](SceneObject& root) {
        first = WaterStep(root, 1);
        first->delayFinish = 1;
        last = WaterStep(root, 1, {first});
    });
    first->UpdateProgress(Water, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(manager->instructionsParent->ActiveSelf()) << "between two steps the next is still to come";
    RunSeconds(1);
    ASSERT_EQ(manager->currentStep, last);

    last->StartWaiting();
    last->UpdateProgress(Water, 1);
    RunFrames(1);
    const float stopped = manager->timer->time;
    EXPECT_TRUE(manager->instructionsParent->ActiveSelf());
    EXPECT_EQ(manager->instructionsText->text, "All done! Let's see how it turned out...");
    manager->ToggleInstructions();
    EXPECT_FALSE(manager->instructionsParent->ActiveSelf()) << "hidden as asked";
    manager->ToggleInstructions();
    RunSeconds(2);
    EXPECT_TRUE(manager->playingGame && !last->finished);
    EXPECT_TRUE(manager->instructionsParent->ActiveSelf());
    EXPECT_EQ(manager->instructionsText->text, "All done! Let's see how it turned out...");
    EXPECT_FLOAT_EQ(manager->timer->time, stopped);
    last->StopWaiting();
    RunFrames(3);
    EXPECT_FALSE(manager->playingGame);
}

TEST(CookedTime, SpansSideBySideCountOnce) {
    using Span = FoodStep::Span;
    const struct {
        const char* what;
        std::vector<Span> spans;
        float seconds;
    } kCases[] = {
        {"one after another", {{0, 2}, {2, 5}}, 5},
        {"a gap between", {{0, 2}, {4, 5}}, 3},
        {"two branches side by side", {{3, 9}, {0, 5}}, 9},
        {"one within another", {{0, 10}, {2, 4}, {6, 7}}, 10},
        {"none", {}, 0},
    };
    for (const auto& c : kCases) EXPECT_FLOAT_EQ(CoveredSeconds(c.spans), c.seconds) << c.what;
}

TEST_F(RecipeRun, GoalsAreStrictAndTheGradeRoundsToTheWorse) {
    RecipeManager::RecipeTracker tracker;
    manager->currentRecipe = &tracker;
    RecipeResults& results = *manager->results;
    const struct {
        const char* name;
        float seconds;
        int points, grade;
    } kCases[] = {{"", 119.9f, 401, kGold},     {"", 120, 401, kSilver}, {"", 1, 400, kSilver},
                  {"", 1, 0, kSilver},          {"", 200, 301, kBronze}, {"Sandwich", 500, 401, kGold},
                  {"Sandwich", 1, 301, kBronze}};
    // Under the dish's medal, the sum that makes it shows the two it is made of and itself.
    const auto shown = [](const RecipeResults::Stars& stars) {
        return std::ranges::find_if(stars, [](const SceneObject* star) { return star->ActiveSelf(); }) - stars.begin();
    };
    for (const auto& run : kCases) {
        tracker.name = run.name;
        results.GradeTime(run.seconds), results.GradePoints(run.points), results.GradeTotal();
        EXPECT_EQ(results.resultGrade, run.grade) << run.seconds << " s, " << run.points;
        EXPECT_EQ(shown(results.sum.time), results.timeGrade) << run.seconds << " s";
        EXPECT_EQ(shown(results.sum.points), results.pointGrade) << run.points;
        EXPECT_EQ(shown(results.sum.total), run.grade) << run.seconds << " s, " << run.points;
    }
}

// Beside each medal of a row, the goal it asks for, as the grading compares: fewer seconds, more points, and for the
// endurance recipe more seconds.
TEST_F(RecipeRun, TheResultsSayWhatEachMedalAsks) {
    const struct {
        const char* recipe;
        const char* language;
        std::array<const char*, 4> goals;  // time for gold, for silver; points for gold, for silver
    } kCases[] = {
        {"Cookie", "en", {"under 2:00", "under 3:30", "over 135", "over 120"}},
        {"Cookie", "de", {"unter 2:00", "unter 3:30", "über 135", "über 120"}},
        {"Sandwich", "en", {"over 2:00", "over 3:30", "over 135", "over 120"}},
    };
    Cook([](SceneObject& root) { WaterStep(root, 2); });
    manager->FinishRecipe();
    RecipeResults& results = *manager->results;
    for (const auto& c : kCases) {
        Use<Localization>().SetLanguage(c.language);
        manager->currentRecipe->name = c.recipe;
        results.Hide();
        results.GetResults(results.Owner(), false);
        const std::array shown{results.timeGoals[0]->text, results.timeGoals[1]->text, results.pointGoals[0]->text,
                               results.pointGoals[1]->text};
        EXPECT_THAT(shown, ElementsAreArray(c.goals)) << c.recipe << " in " << c.language;
    }
}

TEST_F(RecipeRun, ABadStartChangesNothingAndAnEarlySkipWaitsForTheScene) {
    const Recipe unknown{.name = "Soup"};
    EXPECT_FALSE(manager->StartRecipe(unknown));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(MireloGlobal::player()->tiny);

    EXPECT_TRUE(manager->StartRecipe(Dish()));
    EXPECT_FALSE(manager->StartRecipe(Dish(1)));
    manager->SkipRecipe();
    EXPECT_TRUE(manager->playingGame);
    RunFrames(8);
    EXPECT_TRUE(Entry().made && !Entry(1).made);
    EXPECT_FALSE(manager->playingGame || manager->loading || MireloGlobal::player()->tiny);
    EXPECT_FALSE(Use<Scenes>().Loaded("Cookie Recipe"));
}

TEST_F(RecipeRun, ClosingTheWindowMidRecipeSavesAsBackingOutLeavesItWithNothingGainedOrLost) {
    const struct {
        const char* cooking;
        std::function<void()> begin;
    } runs[] = {
        {"a recipe",
         [this] {
             Ref<FoodStep> step;
             Cook([&step](SceneObject& root) { step = WaterStep(root, 2); });
             step->UpdateProgress(Water, 1);
         }},
        {"practice", [this] { MireloGlobal::food()->StartRecipe(Dish()); }},
    };
    for (const auto& [cooking, begin] : runs) {
        SetUp();
        const std::string cookbook = FindComponent<SaveFood>()->RecordData();
        begin();
        RunSeconds(1);
        ASSERT_TRUE(MireloGlobal::player()->tiny) << cooking;
        const auto saved = CloseWindow();
        ASSERT_TRUE(saved) << cooking;
        EXPECT_FALSE(MireloGlobal::player()->tiny || manager->playingGame || MireloGlobal::food()->playingGame);
        const Vec3 kitchen = MireloGlobal::food()->tiny->BigSpawn->Position();
        EXPECT_THAT(Deserialize<PlayerData>(saved->GetData(kPlayerSaveKey).value()).position, Near(kitchen, 0.1f))
            << cooking;
        EXPECT_EQ(saved->GetData(FindComponent<SaveFood>()->Key()), cookbook) << cooking;
    }
}

// Tossed into the practice bowl, a piece counts and rests inside it; she is not offered it again until the next run.
TEST_F(RecipeRun, WhatLandsInThePracticeBowlStaysThere) {
    FoodManager& food = *MireloGlobal::food();
    char_controller& player = *MireloGlobal::player();
    FindComponent<PracticeOffer>()->use->OnUse.Raise(player.Owner());
    RunSeconds(0.5f);
    SceneObject& table = food.ingredientManager->Owner().Require("Practice");
    IngredientObject& egg = table.Require("Egg").Require<IngredientObject>();
    const Vec3 bowl = table.Require("Practice Bowl").Position();
    egg.Owner().SetPosition(bowl + kUp * 0.1f);
    RunSeconds(1.5f);
    EXPECT_TRUE(egg.collected);
    const Vec3 rests = egg.Owner().Position();
    EXPECT_LT(Length(Flat(rests - bowl)), 0.09f);
    EXPECT_GT(rests.y, bowl.y);

    const Vec3 way = Normalized(Flat(player.Owner().Position() - bowl));
    player.Owner().SetPose(bowl + way * 0.11f, LookRotation(-way));
    RunSeconds(0.5f);
    EXPECT_NE(player.prompt->currentTarget, &egg.Owner());

    egg.ResetIngredient();
    EXPECT_TRUE(egg.canPickUp && !egg.collected);
}

// Practice lays its pieces out as a recipe from the book does: each on a spot of the pantry's cloth, on one of its own
// kind where the pantry keeps that kind, and no two on one spot.
TEST_F(RecipeRun, PracticeLaysItsPiecesOnThePantrysSpots) {
    FoodManager& food = *MireloGlobal::food();
    FindComponent<PracticeOffer>()->use->OnUse.Raise(MireloGlobal::player()->Owner());
    RunSeconds(0.5f);
    const auto pantry = manager->sharedIngredients->GetAllInChildren<IngredientObject>(Inactive::Include);
    std::vector<const IngredientObject*> taken;
    SceneObject& table = food.ingredientManager->Owner().Require("Practice");
    for (const IngredientObject* piece : table.GetAllInChildren<IngredientObject>()) {
        const Vec3 place = piece->Owner().Position();
        const auto spot = std::ranges::find_if(pantry, [&](const IngredientObject* kept) {
            return Length(Flat(kept->Owner().Position() - place)) < 0.005f;
        });
        ASSERT_NE(spot, pantry.end()) << piece->Owner().name << " off the pantry's spots";
        const bool keptKind = std::ranges::any_of(
            pantry, [&](const IngredientObject* kept) { return kept->ingredient == piece->ingredient; });
        EXPECT_TRUE(!keptKind || (*spot)->ingredient == piece->ingredient) << piece->Owner().name;
        EXPECT_EQ(std::ranges::count(taken, *spot), 0) << piece->Owner().name << " on a spot already taken";
        taken.push_back(*spot);
    }
    EXPECT_EQ(taken.size(), food.currentRecipe->ingredients.size());
}

// A recipe whose scene is still on its way cannot be left yet, so the last autosave stands.
TEST_F(RecipeRun, ClosingTheWindowBeforeTheRecipeIsInWritesNoHalfState) {
    ASSERT_TRUE(manager->StartRecipe(Dish()));
    EXPECT_FALSE(CloseWindow());
}

TEST_F(RecipeRun, EitherCameraLooksAlongTheCounterOnceThePlayerShrinks) {
    GraphicsSettings& settings = *FindComponent<GraphicsSettings>();
    const SceneObject& counter = *manager->ingredientSpawner->Owner().Parent();
    SceneObject& view = MireloGlobal::cam()->Owner();
    for (const bool automatic : {false, true}) {
        settings.AutoCam(automatic);
        RunSeconds(0.5f);
        ASSERT_TRUE(manager->StartRecipe(Dish()));
        RunSeconds(1.5f);
        EXPECT_LT(Angle(Flat(view.Forward()), counter.Forward()), 3) << (automatic ? "automatic" : "follow");
        manager->ExitRecipe();
        RunSeconds(1);
    }
}

// Without a shadow map a thing's own spot is all that shows how far it stands from the player.
TEST_F(RecipeRun, EveryThingToCarryInARecipeLaysOneSpotWhereItStands) {
    for (std::size_t index = 0; index < book->allRecipes.size(); ++index) {
        ASSERT_TRUE(manager->StartRecipe(Dish(index)));
        RunSeconds(1.5f);
        ASSERT_TRUE(manager->currentScene) << Dish(index).name;
        const auto carried = manager->currentScene->Owner().GetAllInChildren<PickupObject>(Inactive::Include);
        EXPECT_FALSE(carried.empty()) << Dish(index).name;
        for (const PickupObject* thing : carried) {
            const auto spots =
                std::ranges::count_if(thing->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include),
                                      [](const MeshRenderer* part) { return part->blobShadowWidth > 0; });
            EXPECT_EQ(spots, 1) << Dish(index).name << ": " << thing->Owner().name;
        }
        manager->ExitRecipe();
        RunSeconds(1);
    }
}

TEST_F(RecipeRun, DeedsAreWorthTheirPointsAndPenaltiesStopAtZero) {
    auto& feedback = *FindComponent<FeedbackPopup>();
    const auto gained = [&] { return std::exchange(manager->currentPoints, 0); };
    for (const auto& [quality, points] :
         {std::pair{0.95f, 10}, {0.94f, 8}, {0.8f, 6}, {0.7f, 4}, {0.5f, 2}, {0.49f, 0}}) {
        feedback.Mix(quality, nullptr);
        EXPECT_EQ(gained(), points) << quality;
    }
    feedback.CatchFish(0.85f, 1.3f, nullptr);
    EXPECT_EQ(gained(), 7);
    feedback.Bobasket(6, nullptr), feedback.Bobasket(7, nullptr), feedback.FlanPickup(0.1f), feedback.Burned();
    EXPECT_EQ(gained(), 100);
    feedback.SandwichIngredient(nullptr), feedback.SandwichFull(nullptr), feedback.TartPocket(100, nullptr);
    feedback.BalloonDrop(-3, nullptr), feedback.ScoreQualityNoSound(0.9f, 1000, nullptr);
    EXPECT_EQ(gained(), 5 + 20 + 100 + 800);

    RunSeconds(feedback.penaltyCooldown);
    manager->currentPoints = 40;
    feedback.FlanDrop(0.1f);
    EXPECT_EQ(std::exchange(manager->currentPoints, 40), 0);
    feedback.FlanDrop(0.1f);
    EXPECT_EQ(gained(), 40);
}

// The numbers share one pool, so a small one may borrow the main number; each keeps its own look all the same.
TEST_F(RecipeRun, SmallNumbersAreSmallerAndGoSoonerThanTheMainOne) {
    auto& feedback = *FindComponent<FeedbackPopup>();
    UiText& number = *feedback.textNumber;
    feedback.ScoreSmall(1, Vec3(0));
    ASSERT_TRUE(number.Owner().ActiveSelf()) << "the main number is free, so it is the one used";
    EXPECT_LT(number.fontSize, feedback.mainLook.fontSize);
    RunSeconds(feedback.smallLook.seconds + 0.1f);
    EXPECT_FALSE(number.Owner().ActiveSelf());
    feedback.AddIngredientSolid(nullptr);
    EXPECT_EQ(number.fontSize, feedback.mainLook.fontSize);
    RunSeconds(feedback.smallLook.seconds + 0.1f);
    EXPECT_TRUE(number.Owner().ActiveSelf());
}

bool Covers(const Rect& one, const Rect& other) {
    const Rect shared = Overlap(one, other);
    return shared.size.x > 0 && shared.size.y > 0;
}

TEST_F(RecipeRun, ANumberRisingTowardsTheRecipeCardStaysClearOfIt) {
    Cook([](SceneObject& root) { WaterStep(root, 10); });
    RunSeconds(0.5f);
    const Rect card = manager->paperShown->ScreenRect();
    const Vec2 underCard{card.Center().x, card.min.y - 20};
    auto& feedback = *FindComponent<FeedbackPopup>();
    feedback.ScoreSmall(1, Camera::Main()->ScreenToWorld(Vec3(underCard, 1)));
    const UiRect& number = feedback.textNumber->Box();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const Rect shared = Overlap(number.ScreenRect(), card);
        EXPECT_TRUE(shared.size.x <= 0 || shared.size.y <= 0) << "frame " << frame;
    }
}

// The box is what the shader leaves of the paper, and it holds the instruction whatever the tear.
TEST_F(RecipeRun, ThePapersBoxEndsAtItsTearAndHoldsItsText) {
    Cook([](SceneObject& root) {
        FoodStep& listed = WaterStep(root, 10);
        UsePantry(listed);
        AddHint(listed, Ingredients::Egg, 2);
        WaterStep(root, 10, {listed});
    });
    const Rect sheet = manager->instructPaperLong->Box().ScreenRect();
    const auto expectFits = [&](const char* step) {
        RunFrames(2);
        const Rect shown = manager->paperShown->ScreenRect();
        const float cutoff = manager->instructPaperLong->material->GetFloat("_Cutoff");
        EXPECT_NEAR(shown.min.y, sheet.min.y + cutoff * sheet.size.y, 0.02f * sheet.size.y) << step;
        EXPECT_EQ(Overlap(shown, manager->instructionsText->Box().ScreenRect()),
                  manager->instructionsText->Box().ScreenRect())
            << step;
    };
    expectFits("with a list");
    const float listed = manager->paperShown->ScreenRect().size.y;
    manager->currentStep->ForceFinish();
    RunSeconds(0.5f);
    expectFits("plain");
    EXPECT_LT(manager->paperShown->ScreenRect().size.y, listed);
}

/// A recipe with a bubble that points to a jar for as long as the test runs, and the jar moved about the screen.
class PinnedJar : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        Cook([this](SceneObject& root) {
            FoodStep& step = WaterStep(root, 10);
            marker = PointTo(step, root.AddChild("Jar", kForward * 3.0f), 0.9f, "icons/hand", [] { return true; });
        });
        RunSeconds(0.5f);
        depth = Camera::Main()->WorldToScreen(marker->Point()).z;
    }

    /// The bubble, once it has settled with the jar's top at that pixel.
    const SceneObject* MoveJarTo(Vec2 pixel) {
        marker->Owner().SetPosition(Camera::Main()->ScreenToWorld(Vec3(pixel, depth)) - marker->worldOffset);
        RunFrames(3);
        return FindObject("Arrow Bubble");
    }

    Vec2 Tip() const { return Vec2(Camera::Main()->WorldToScreen(marker->Point())); }

    /// Pixels on the screen from the end of the bubble's pointer to the jar's top.
    float PointerTipOff(const SceneObject& bubble) const {
        const auto& pins = *FindComponent<OffScreenIndicator>();
        const float reach = pins.pointerLength * pins.Owner().GetInParents<Canvas>()->Scale();
        const Vec2 middle = bubble.Require<UiRect>().ScreenRect().Center();
        const Rect pointer = bubble.Require("Pointer").Children()[0]->Require<UiRect>().ScreenRect();
        return Distance(middle + Normalized(pointer.Center() - middle) * reach, Tip());
    }

    /// How nearly the bubble's pointer aims at the jar on the screen: the cosine of the angle between.
    float AimAtTip(const SceneObject& bubble) const {
        const Vec2 middle = bubble.Require<UiRect>().ScreenRect().Center();
        const Rect pointer = bubble.Require("Pointer").Children()[0]->Require<UiRect>().ScreenRect();
        return glm::dot(Normalized(pointer.Center() - middle), Normalized(Tip() - middle));
    }

    Ref<TargetMarker> marker;
    float depth = 0;
};

// A bubble that would sit on the paper moves off it, leaves its thing in sight, and still points at it; for a thing a
// couple of pointers' lengths under the paper's edge, from close beside it. So all through its bob, whatever its phase.
TEST_F(PinnedJar, APinUnderTheInstructionPaperMovesAsideStillPointingAtItsThing) {
    const Rect paper = manager->paperShown->ScreenRect();
    const float reach = FindComponent<OffScreenIndicator>()->pointerLength *
                        FindComponent<OffScreenIndicator>()->Owner().GetInParents<Canvas>()->Scale();
    const int bobFrames = CeilToInt(Time::kFramesPerSecond / OffScreenIndicator::kBobsPerSecond);
    const Vec2 underEdge(paper.Center().x, paper.min.y - 2 * reach);
    for (const Vec2& spot : {paper.Center(), Vec2(paper.Center().x, paper.min.y - 10),
                             Vec2(paper.Max().x - 5, paper.Center().y), underEdge}) {
        const SceneObject* bubble = MoveJarTo(spot);
        ASSERT_TRUE(bubble);
        for (int frame = 0; frame <= bobFrames && !HasFailure(); RunFrames(1), ++frame) {
            const Rect disc = bubble->Require<UiRect>().ScreenRect();
            const std::string at = fmt::format("{}, {}, frame {} of the bob", spot.x, spot.y, frame);
            EXPECT_FALSE(Covers(disc, paper)) << at;
            EXPECT_FALSE(disc.Contains(Tip())) << at;
            EXPECT_GT(AimAtTip(*bubble), std::cos(Radians(10))) << at;
            EXPECT_GT(disc.min.y, Tip().y) << "over or beside it, pointing down, " << at;
            if (spot == underEdge) {
                EXPECT_LT(Distance(disc.Center(), Tip()), 1.5f * reach) << "close beside it, " << at;
            }
        }
    }
}

// Just under the paper, where its full margin leaves no room over a thing or level with it but the paper itself does,
// as over a cheese on the board under it, the bubble stands close beside it, over it or level with it, pointing at it:
// below, pointing up, it would seem to mark the paper.
TEST_F(PinnedJar, APinJustUnderThePapersMarginStandsOverItsThingNotBelow) {
    const Rect paper = manager->paperShown->ScreenRect();
    const auto& pins = *FindComponent<OffScreenIndicator>();
    const float scale = pins.Owner().GetInParents<Canvas>()->Scale();
    const float reach = pins.pointerLength * scale;
    for (const float under : {0.8f, 1.0f}) {
        const SceneObject* bubble = MoveJarTo({paper.Center().x, paper.min.y - under * reach});
        ASSERT_TRUE(bubble);
        const std::string at = fmt::format("{} pointer lengths under the paper", under);
        const TargetMarkers& drawn = Use<TargetMarkers>();
        ASSERT_EQ(drawn.drawnAt.size(), 1u) << at;
        const Vec2 middle = drawn.drawnAt[0].Center();
        EXPECT_GE(middle.y, Tip().y) << "over it or level with it, " << at;
        EXPECT_LT(Distance(middle, Tip()), 1.5f * reach) << "close by it, " << at;
        EXPECT_LT(Distance(drawn.drawnFor[0].pointerEnd, Tip()), 2 * scale) << "reaching it, " << at;
        EXPECT_FALSE(Covers(bubble->Require<UiRect>().ScreenRect(), paper)) << at;
    }
}

// A thing in plain sight at the screen's edge, as a far goal at the top under a camera that looks down, keeps its
// bubble beside it on the screen, pointing at it, rather than at the edge pointing away: resting at most three pointer
// lengths off, and so all through its bob.
TEST_F(PinnedJar, APinInSightAtTheScreensEdgeStaysBesideItsThing) {
    const Rect screen = Camera::Main()->PixelRect();
    const auto& bubbles = *FindComponent<OffScreenIndicator>();
    const float scale = bubbles.Owner().GetInParents<Canvas>()->Scale();
    // A pixel to spare.
    const float near = (3 * bubbles.pointerLength + OffScreenIndicator::kBobUnits) * scale + 1;
    const int bobFrames = CeilToInt(Time::kFramesPerSecond / OffScreenIndicator::kBobsPerSecond);
    for (const Vec2& share : {Vec2(0.55f, 0.98f), Vec2(0.9f, 0.97f), Vec2(0.02f, 0.5f), Vec2(0.98f, 0.6f)}) {
        const SceneObject* bubble = MoveJarTo(screen.min + share * screen.size);
        ASSERT_TRUE(bubble);
        for (int frame = 0; frame <= bobFrames && !HasFailure(); RunFrames(1), ++frame) {
            const Vec2 middle = bubble->Require<UiRect>().ScreenRect().Center();
            const std::string at = fmt::format("{}, {}, frame {} of the bob", share.x, share.y, frame);
            EXPECT_TRUE(screen.Contains(middle)) << at;
            EXPECT_LT(Distance(middle, Tip()), near) << at;
            EXPECT_GT(AimAtTip(*bubble), std::cos(Radians(10))) << at;
        }
    }
}

// Marking someone a figure tall near the top of the screen, where there is no room over them, a bubble stands beside
// them and slants down at them, whole on the screen: under them and pointing up, it would mark what is above. By the
// paper's corner and under the menu buttons, it stands on the side away from them, whichever side it stood last.
TEST_F(PinnedJar, APinWithNoRoomOverItsFigureStandsBesideItPointingDown) {
    marker->figureMetres = 1;
    const Camera& camera = *Camera::Main();
    const Rect screen = camera.PixelRect();
    const float reach = FindComponent<OffScreenIndicator>()->pointerLength *
                        FindComponent<OffScreenIndicator>()->Owner().GetInParents<Canvas>()->Scale();
    for (const Vec2& share :
         {Vec2(0.5f, 0.9f), Vec2(0.5f, 0.96f), Vec2(0.4f, 0.94f), Vec2(0.36f, 0.94f), Vec2(0.7f, 0.92f)}) {
        const SceneObject* bubble = MoveJarTo(screen.min + share * screen.size);
        ASSERT_TRUE(bubble);
        const Rect disc = bubble->Require<UiRect>().ScreenRect();
        const Vec2 middle = disc.Center();
        const Vec2 aim =
            Normalized(bubble->Require("Pointer").Children()[0]->Require<UiRect>().ScreenRect().Center() - middle);
        const Vec2 top = Tip(), low(camera.WorldToScreen(marker->Point() - kUp * marker->figureMetres));
        // Under a pixel apart down a figure the screen's height, so that the steps between them miss no aim.
        constexpr float kAlongStep = 0.001f;
        float nearest = 1;
        for (float along = 0; along <= 1; along += kAlongStep)
            nearest = std::min(nearest, 1 - glm::dot(aim, Normalized(glm::mix(top, low, along) - middle)));
        const std::string at = fmt::format("{}, {}", share.x, share.y);
        EXPECT_LT(aim.y, -0.3f) << at;
        EXPECT_LT(nearest, 1 - std::cos(Radians(10))) << "aimed at the figure, " << at;
        EXPECT_GT(std::abs(middle.x - top.x), disc.size.x / 2) << "beside it, " << at;
        EXPECT_LT(Distance(middle, top), 2 * reach) << at;
        EXPECT_EQ(Overlap(disc, screen), disc) << at;
    }
}

// Where the camera sees the room over someone's head through an awning, as over a villager behind a stall, the
// bubble points just over their head rather than at the awning.
TEST_F(PinnedJar, APinSeenThroughAnAwningOverItsFigurePointsJustOverIt) {
    marker->overHeadMetres = 0.3f;
    marker->figureMetres = 1;
    const Camera& camera = *Camera::Main();
    const Rect screen = camera.PixelRect();
    const float reach = FindComponent<OffScreenIndicator>()->pointerLength *
                        FindComponent<OffScreenIndicator>()->Owner().GetInParents<Canvas>()->Scale();
    const auto pointsAt = [&](Vec3 point) {
        const Vec2 middle = FindObject("Arrow Bubble")->Require<UiRect>().ScreenRect().Center();
        return Distance(middle, Vec2(camera.WorldToScreen(point)) + Vec2(0, reach)) < reach / 4;
    };
    // Off her, whom it would otherwise stand aside from.
    MoveJarTo(screen.Center() + Vec2(screen.size.x / 4, 0));
    const Vec3 point = marker->Point();
    EXPECT_TRUE(pointsAt(point)) << "over the head in the open";
    SceneObject& awning = manager->Owner().GetScene().Add("Awning");
    awning.layer = layer::kCameraBlocker;
    awning.SetPosition(glm::mix(camera.Owner().Position(), point + kUp, 0.5f));
    awning.Add<BoxCollider>().size = {1, 0.1f, 0.2f};
    RunFrames(3);
    EXPECT_TRUE(pointsAt(point - kUp * marker->overHeadMetres)) << "just over the head, under the awning";
    Destroy(awning);
    RunFrames(3);
    EXPECT_TRUE(pointsAt(point)) << "over the head again";
}

// A thing behind her, as an egg on the cloth, has its bubble stand aside off her, still pointing at it, rather than on
// her head.
TEST_F(PinnedJar, APinOverAThingBehindHerStandsAsideOffHer) {
    const Camera& camera = *Camera::Main();
    const auto& pins = *FindComponent<OffScreenIndicator>();
    ASSERT_FALSE(pins.keepClearOfFigures.empty());
    const std::optional<Rect> her = BodyOnScreen(camera, pins.keepClearOfFigures[0]);
    ASSERT_TRUE(her);
    ASSERT_GT(depth, camera.WorldToScreen(MireloGlobal::player()->Owner().Position()).z);
    for (const float up : {0.25f, 0.5f, 0.75f}) {
        const SceneObject* bubble = MoveJarTo({her->Center().x, her->min.y + her->size.y * up});
        ASSERT_TRUE(bubble);
        EXPECT_FALSE(Covers(bubble->Require<UiRect>().ScreenRect(), *her)) << up;
        EXPECT_GT(AimAtTip(*bubble), std::cos(Radians(10))) << up;
    }
}

// A thing just under news at the top of the screen, as the yard's gate under "Quest complete!", with or without
// panels on either side over it, as the purse and the menu buttons: raised over the news, the bubble's pointer would
// reach back into it, with no move aside left. It stands round its thing instead, pointer and all clear of every one,
// pointing at it from as near as that room allows.
TEST_F(PinnedJar, APinWedgedUnderNewsKeepsClearOfItAndNearItsThing) {
    auto& pins = *FindComponent<OffScreenIndicator>();
    const float scale = pins.Owner().GetInParents<Canvas>()->Scale();
    const float reach = pins.pointerLength * scale;
    const float gap = kBubbleClearance * scale;
    const Vec2 screen = Vec2(Use<Screen>().size);
    const Vec2 discSize = FindObject("Arrow Bubble")->Require<UiRect>().ScreenRect().size;
    SceneObject& layer = *MireloGlobal::player()->prompt->UIFollow->Owner().Parent();
    const auto panel = [&](const char* name, Vec2 min, Vec2 max) -> UiRect& {
        UiRect& box = layer.AddChild(name).Add<UiRect>();
        box.Sized((max.x - min.x) / scale, (max.y - min.y) / scale);
        box.screenPosition = (min + max) / 2.0f;
        pins.keepClearOf.emplace_back(box);
        return box;
    };
    // How far off its thing the end of its pointer may stand, in pointer lengths: about as near as the news and the
    // panels leave a place clear of them all, pointer included.
    const struct {
        const char* layout;
        float newsHalfWidth, underNews;  // canvas units
        bool panelsBeside;
        float mostOff;
    } cases[] = {
        {"between panels", 135, 60, true, 1},
        {"alone", 100, 60, false, 2.25f},
        {"alone and wide", 190, 80, false, 3.25f},
    };
    for (const auto& wedged : cases) {
        // Room over the news for the disc as it bobs, not for its pointer as well.
        const float newsTop = screen.y - gap - discSize.y - 2 * 9 * scale - 2;
        const Vec2 newsMin(screen.x / 2 - wedged.newsHalfWidth * scale, newsTop - 48 * scale);
        const Vec2 newsMax(screen.x / 2 + wedged.newsHalfWidth * scale, newsTop);
        std::vector<UiRect*> panels{&panel("News", newsMin, newsMax)};
        if (wedged.panelsBeside) {
            panels.push_back(&panel("Purse", {0, newsTop}, {newsMin.x - 5, screen.y}));
            panels.push_back(&panel("Menu", {newsMax.x + 5, newsTop}, screen));
        }
        const SceneObject* bubble = MoveJarTo({screen.x / 2, newsMin.y - wedged.underNews * scale});
        ASSERT_TRUE(bubble);
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames(1);
            const UiRect* disc = &bubble->Require<UiRect>();
            const UiRect* pointer = &bubble->Require("Pointer").Children()[0]->Require<UiRect>();
            for (const UiRect* part : {disc, pointer})
                for (const UiRect* other : panels) {
                    const Rect near{other->ScreenRect().min - (gap - 1), other->ScreenRect().size + 2 * (gap - 1)};
                    EXPECT_FALSE(Covers(part->ScreenRect(), near))
                        << wedged.layout << ": " << other->Owner().name << ", frame " << frame;
                }
        }
        EXPECT_GT(AimAtTip(*bubble), std::cos(Radians(20))) << wedged.layout;
        EXPECT_LT(PointerTipOff(*bubble), wedged.mostOff * reach) << wedged.layout;
        for (UiRect* other : panels) Destroy(other->Owner());
    }
}

/// What a short instruction shows of the paper: it tears off about a quarter of the way down the screen.
Rect ShortPaper(const RecipeManager& manager) {
    const Rect sheet = manager.instructPaperLong->Box().ScreenRect();
    const float shown = Use<Screen>().size.y / 4.0f;
    return {{sheet.min.x, sheet.Max().y - shown}, {sheet.size.x, shown}};
}

// Where a pin takes the card's usual place beside its bowl, the card stands on the bowl's other side; a pin at its
// corner, as the next jar's showing after a pour, only moves it aside on its own side.
TEST_F(RecipeRun, AStepsCardGoesRoundItsBowlOnlyWhereAPinTakesItsPlace) {
    Ref<TargetMarker> marker;
    Ref<SceneObject> bowl;
    Cook([&](SceneObject& root) {
        bowl = root.AddChild("Bowl", kForward * 3.0f);
        FoodStep& step = AddStep(root, "Step", *bowl);
        AddHint(step, Ingredients::Water, 10);
        marker = PointTo(step, root.AddChild("Jar"), 0.9f, "icons/hand", [] { return true; });
    });
    const Camera& camera = *Camera::Main();
    const Vec3 seen = camera.WorldToScreen(bowl->Position());
    const auto moveTip = [&](Vec2 pixel) {
        marker->Owner().SetPosition(camera.ScreenToWorld(Vec3(pixel, seen.z)) - marker->worldOffset);
        RunFrames(3);
    };
    const auto awayFromCard = [&] { moveTip(Vec2(seen) - Vec2(0, Use<Screen>().size.y / 3.0f)); };
    awayFromCard();
    const UiRect& card = FindObject("Hints")->Require<UiRect>();
    const Rect usual = card.ScreenRect();
    ASSERT_GT(usual.min.x, seen.x);
    const auto& pins = *FindComponent<OffScreenIndicator>();
    const float reach = pins.pointerLength * pins.Owner().GetInParents<Canvas>()->Scale();
    const struct {
        const char* what;
        Vec2 tip;
        bool goesRound;
    } cases[] = {
        {"at its corner", Vec2(usual.min.x, usual.Max().y) - Vec2(0, reach), false},
        {"over its middle", usual.Center() - Vec2(0, pins.pointerLength * 0.6f), true},
    };
    for (const auto& pin : cases) {
        awayFromCard();
        moveTip(pin.tip);
        const Rect at = card.ScreenRect();
        if (pin.goesRound) {
            EXPECT_LT(at.Max().x, seen.x) << pin.what;
            EXPECT_NEAR(at.Center().y, usual.Center().y, usual.size.y / 2) << pin.what;
        } else {
            EXPECT_GT(at.min.x, seen.x) << pin.what;
        }
        EXPECT_FALSE(Covers(at, FindObject("Arrow Bubble")->Require<UiRect>().ScreenRect())) << pin.what;
    }
}

// Things side by side, as an egg by the butter, have their pins side by side, pointers and all, none over another.
TEST_F(RecipeRun, PinsOfThingsSideBySideStandApart) {
    Cook([](SceneObject& root) {
        FoodStep& step = AddStep(root, "Step", root);
        AddHint(step, Ingredients::Water, 10);
        for (const float side : {-0.1f, 0.f, 0.1f})
            PointTo(step, root.AddChild("Jar", kForward * 3.0f + kRight * side), 0.9f, "icons/hand",
                    [] { return true; });
    });
    RunFrames(3);
    std::vector<Rect> pins;
    for (const SceneObject* bubble : FindComponent<OffScreenIndicator>()->Owner().Children())
        if (bubble->ActiveSelf()) pins.push_back(bubble->Require<UiRect>().ScreenRect());
    ASSERT_EQ(pins.size(), 3u);
    for (std::size_t first = 0; first < pins.size(); ++first)
        for (std::size_t second = first + 1; second < pins.size(); ++second)
            EXPECT_FALSE(Covers(pins[first], pins[second])) << first << " and " << second;
}

// A pin over its thing never rests over another marked thing just beyond it on the screen, as a tomato's over the
// cheese behind it, which it would seem to mark.
TEST_F(RecipeRun, APinKeepsOffAnotherMarkedThingBeyondItsOwn) {
    Ref<TargetMarker> near, far;
    Cook([&](SceneObject& root) {
        FoodStep& step = AddStep(root, "Step", root);
        AddHint(step, Ingredients::Water, 10);
        near = PointTo(step, root.AddChild("Near Jar", kForward * 3.0f), 0.9f, "icons/hand", [] { return true; });
        far = PointTo(step, root.AddChild("Far Jar", kForward * 3.0f), 0.9f, "icons/hand", [] { return true; });
    });
    const Camera& camera = *Camera::Main();
    const auto& pins = *FindComponent<OffScreenIndicator>();
    const float reach = pins.pointerLength * pins.Owner().GetInParents<Canvas>()->Scale();
    // The far jar's top just where the near one's pin would rest over it.
    const Vec3 tip = camera.WorldToScreen(near->Point());
    far->Owner().SetPosition(camera.ScreenToWorld(Vec3(Vec2(tip) + Vec2(0, reach), tip.z)) - far->worldOffset);
    RunFrames(3);
    const Vec2 farTip(camera.WorldToScreen(far->Point()));
    const TargetMarkers& drawn = Use<TargetMarkers>();
    ASSERT_EQ(drawn.drawnFor.size(), 2u);
    for (std::size_t index = 0; index < drawn.drawnFor.size(); ++index) {
        if (drawn.drawnFor[index].marker == near) {
            const SceneObject& bubble = *pins.Owner().Children()[index];
            EXPECT_FALSE(bubble.Require<UiRect>().ScreenRect().Contains(farTip));
        }
    }
}

/// A small bowl a few steps ahead, drawn, with a step's card beside it.
SceneObject& AddSmallBowlWithCard(SceneObject& root) {
    SceneObject& bowl = root.AddChild("Bowl", kForward * 3.0f);
    bowl.SetLocalScale(0.3f);
    bowl.Add<MeshRenderer>().mesh = CubeMesh();
    AddHint(AddStep(root, "Step", bowl), Ingredients::Water, 10);
    return bowl;
}

// Once settled, a step's card keeps its place on the screen as its bowl moves about, as she walks by; it moves only
// where it would cover the bowl.
TEST_F(RecipeRun, AStepsCardStaysPutUntilItWouldCoverItsBowl) {
    Ref<SceneObject> bowl;
    Cook([&](SceneObject& root) { bowl = AddSmallBowlWithCard(root); });
    RunSeconds(1.5f);
    const Camera& camera = *Camera::Main();
    const UiRect& card = FindObject("Hints")->Require<UiRect>();
    const Rect settled = card.ScreenRect();
    const auto moveBowlTo = [&](Vec2 pixel) {
        const Vec3 at = camera.WorldToScreen(bowl->Position());
        bowl->SetPosition(camera.ScreenToWorld(Vec3(pixel, at.z)));
        RunFrames(3);
    };
    const Vec2 start(camera.WorldToScreen(bowl->Position()));
    moveBowlTo(start - Vec2(settled.size.x / 2, 0));
    EXPECT_NEAR(card.ScreenRect().min.x, settled.min.x, 1);
    EXPECT_NEAR(card.ScreenRect().min.y, settled.min.y, 1);
    moveBowlTo(settled.Center());
    const Rect moved = card.ScreenRect();
    EXPECT_GT(Distance(moved.min, settled.min), 1);
    EXPECT_FALSE(Covers(moved, *DrawnOnScreen(camera, *bowl)));
}

// A bowl seen whole at the foot of the screen keeps its card beside it as the view settles its edge off the screen by
// a pixel or two: the card does not leap round it.
TEST_F(RecipeRun, AStepsCardKeepsToItsBowlAsTheBowlSettlesAtTheScreensEdge) {
    Ref<SceneObject> bowl;
    Cook([&](SceneObject& root) { bowl = AddSmallBowlWithCard(root); });
    const Camera& camera = *Camera::Main();
    const auto bottomAt = [&](float pixels) {
        for (int pass = 0; pass < 3; ++pass) {
            const Vec3 at = camera.WorldToScreen(bowl->Position());
            const float bottom = DrawnOnScreen(camera, *bowl)->min.y;
            bowl->SetPosition(camera.ScreenToWorld({at.x, at.y + pixels - bottom, at.z}));
        }
        RunFrames(3);
    };
    const UiRect& card = FindObject("Hints")->Require<UiRect>();
    bottomAt(2);
    const Rect whole = card.ScreenRect();
    bottomAt(-2);
    // No further than the bowl went, whether it goes with it or is already held at the screen's foot.
    EXPECT_LE(Length(card.ScreenRect().min - whole.min), 4.5f);
}

// A tag over the world that moves off a step's card, as the grab prompt does, does so alone: were the card to move off
// the tag too, as off the other panels the pins keep off, each would make way for where the other stood the frame
// before, and the two would trade places every frame.
TEST_F(RecipeRun, ATagMovingOffAStepsCardDoesSoAloneAndBothKeepStill) {
    Cook([](SceneObject& root) { AddHint(AddStep(root, "Step", root.AddChild("Bowl", kForward * 3.0f)), Water, 10); });
    RunFrames(3);
    UiRect& card = FindObject("Hints")->Require<UiRect>();
    SceneObject& tag = MireloGlobal::player()->prompt->UIFollow->Owner().Parent()->AddChild("Tag");
    tag.Add<UiRect>().Sized(160, 40);
    auto& follow = tag.Add<UIFollowTransform>();
    follow.keepClearOfPanels.emplace_back(card);
    FindComponent<OffScreenIndicator>()->keepClearOf.emplace_back(tag.Require<UiRect>());
    const Camera& camera = *Camera::Main();
    const Rect alone = card.ScreenRect();
    const float depth = camera.WorldToScreen(FindObject("Bowl")->Position()).z;
    // Of the tag's width, how far its middle stands in from the card's left edge.
    for (const float in : {0.1f, 0.3f}) {
        const Vec2 middle{alone.min.x + in * tag.Require<UiRect>().ScreenRect().size.x, alone.Center().y};
        follow.SetPos(camera.ScreenToWorld(Vec3(middle, depth)));
        RunFrames(5);
        Rect cardBefore = card.ScreenRect(), tagBefore = tag.Require<UiRect>().ScreenRect();
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames(1);
            const Rect cardNow = card.ScreenRect(), tagNow = tag.Require<UiRect>().ScreenRect();
            EXPECT_FALSE(Covers(tagNow, cardNow)) << in << ", frame " << frame;
            EXPECT_LT(Length(cardNow.min - cardBefore.min), 1) << in << ", frame " << frame;
            EXPECT_LT(Length(tagNow.min - tagBefore.min), 1) << in << ", frame " << frame;
            cardBefore = cardNow, tagBefore = tagNow;
        }
    }
}

TEST_F(RecipeRun, ACupsFloatingCardStaysOnTheScreenAndClearOfTheRecipeCard) {
    Cook([](SceneObject& root) {
        FoodStep& step = AddStep(root, "Step", root);
        AddServing(step, {"teacup", 0.8f, 0.6f, kWhite}, {{}}, Tea, 1, kForward * 3.0f);
        WaterStep(root, 1, {step});
    });
    RunSeconds(0.5f);
    const Rect paper = ShortPaper(*manager);
    const Rect screen{{}, Vec2(Use<Screen>().size)};
    SceneObject* cup = FindObject("Cup 1");
    SceneObject* row = FindObject("Cup Hint");
    ASSERT_TRUE(cup && row);
    const UiRect& card = row->Require<UiRect>();
    const float depth = Camera::Main()->WorldToScreen(cup->Position()).z;
    for (const Vec2& spot : {paper.Center(), Vec2(screen.Max().x, screen.Center().y), screen.Max(), Vec2(0)}) {
        cup->SetPosition(Camera::Main()->ScreenToWorld(Vec3(spot, depth)));
        RunFrames(2);
        EXPECT_FALSE(Covers(card.ScreenRect(), paper)) << spot.x << ", " << spot.y;
        EXPECT_EQ(Overlap(card.ScreenRect(), screen), card.ScreenRect()) << spot.x << ", " << spot.y;
    }
}

// The dial is what she watches while she whisks, so it stands by the mixer, wherever that is on the screen.
TEST_F(RecipeRun, TheMixersDialStandsBesideItOnTheScreenAndClearOfTheRecipeCard) {
    FoodMixer& mixer = ReadyMixer();
    mixer.StartMixing();
    const UiRect& dial = DialOf(mixer);
    // From the frame it shows, the step's card is off it: a card that moves away a frame later has covered the bar.
    const UiRect& card = FindComponent<FoodStep>()->substepUI->Require<UiRect>();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        EXPECT_FALSE(Covers(card.ScreenRect(), dial.ScreenRect())) << "frame " << frame;
    }
    const Rect paper = ShortPaper(*manager);
    const Vec2 size = Vec2(Use<Screen>().size);
    const Rect screen{{}, size};
    const float depth = Camera::Main()->WorldToScreen(mixer.Owner().Position()).z;
    // Where it has room, the dial stands beside the mixer, level with it; elsewhere it is only kept in sight. With room
    // on both sides it takes the one away from her, who may step in front of the other.
    for (const auto& [spot, roomy] : {std::pair{Vec2(0.5f, 0.45f) * size, true},
                                      {Vec2(0.8f, 0.3f) * size, true},
                                      {paper.Center(), false},
                                      {size, false},
                                      {Vec2(0), false}}) {
        mixer.Owner().SetPosition(Camera::Main()->ScreenToWorld(Vec3(spot, depth)));
        RunFrames(2);
        const Rect at = dial.ScreenRect();
        EXPECT_FALSE(Covers(at, paper)) << spot.x << ", " << spot.y;
        EXPECT_EQ(Overlap(at, screen), at) << spot.x << ", " << spot.y;
        if (!roomy) continue;
        const float gap = at.min.x > spot.x ? at.min.x - spot.x : spot.x - at.Max().x;
        EXPECT_GT(gap, 0) << spot.x << ", " << spot.y;
        EXPECT_LT(gap, size.x / 5) << spot.x << ", " << spot.y;
        EXPECT_TRUE(at.min.y < spot.y && spot.y < at.Max().y) << spot.x << ", " << spot.y;
    }
    // Where she stands at the dial's usual place, it goes round her, but not onto the bowl that it is there to time.
    SceneObject& her = MireloGlobal::player()->Owner();
    const Vec3 chest = Camera::Main()->WorldToScreen(her.Position() + kUp * her.WorldScale().y);
    mixer.Owner().SetPosition(Camera::Main()->ScreenToWorld(Vec3(chest.x + size.x * 0.18f, size.y * 0.6f, depth)));
    RunFrames(2);
    const Rect seen = DrawnOnScreen(*Camera::Main(), mixer.Owner()).value();
    EXPECT_FALSE(Covers(dial.ScreenRect(), {seen.min + seen.size / 3.0f, seen.size / 3.0f})) << "over the bowl";
    EXPECT_FALSE(dial.ScreenRect().Contains(Vec2(chest))) << "over her";
}

// Under the one button to press, the words on timing and on waiting are a caption: with a face of their own they were
// taken for a second button.
TEST_F(RecipeRun, TheMixersWordsOnTimingAreACaptionUnderItsOneButton) {
    FoodMixer& mixer = MixingWithTheBowlOn();
    RunFrames(1);
    for (const CanvasGroup* hint : {mixer.timingHint.Get(), mixer.waitHint.Get()}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->Owner().Get<UiImage>(), nullptr) << hint->Owner().name;
    }
}

// The bowl set on the mixer may reach past the mixer, as one just slid under the whisk: the dial stands beside both.
TEST_F(RecipeRun, TheMixersDialKeepsOffTheBowlSetOnIt) {
    FoodMixer& mixer = MixingWithTheBowlOn();
    const Camera& camera = *Camera::Main();
    const UiRect& dial = DialOf(mixer);
    const Vec2 size = Vec2(Use<Screen>().size);
    const float depth = camera.WorldToScreen(mixer.Owner().Position()).z;
    // Metres the bowl stands off the mixer's middle, towards the dial's side and away from it.
    for (const float off : {-0.4f, -0.2f, 0.2f}) {
        mixer.Owner().SetPosition(camera.ScreenToWorld(Vec3(Vec2(0.5f, 0.45f) * size, depth)));
        mixer.mixTarget->SetPosition(mixer.Owner().Position() + camera.Owner().Right() * off);
        RunFrames(2);
        const std::optional<Rect> bowl = DrawnOnScreen(camera, *mixer.mixTarget);
        ASSERT_TRUE(bowl) << off;
        EXPECT_FALSE(Covers(dial.ScreenRect(), *bowl)) << off;
    }
}

// The top of her as drawn, hair and all: a dial there hides her face as she whisks.
Rect HeadOnScreen(const Camera& camera, SceneObject& her) {
    constexpr float kHeadShare = 0.35f;  // of her height on the screen
    const Rect seen = DrawnOnScreen(camera, her).value();
    const float tall = seen.size.y * kHeadShare;
    return {{seen.min.x, seen.Max().y - tall}, {seen.size.x, tall}};
}

// The touch buttons that show, Jump among them, which a dial over them would take the presses of.
std::vector<std::pair<std::string, Rect>> TouchButtonsShown() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const SceneObject* part : MireloGlobal::controlHUD()->Touch->Children()) {
        const auto* box = part->Get<UiRect>();
        if (part->name != "Touch Glass" && box && box->Shown()) shown.emplace_back(part->name, box->ScreenRect());
    }
    return shown;
}

// Wherever she stands to the mixer, the view shows it somewhere else, near or far: the dial keeps off the bowl on it
// there, her head and the buttons on the screen, though the mixer seen close reaches off the screen's edge or she
// stands where the dial would go, and stays by the mixer.
TEST_F(RecipeRun, TheMixersDialKeepsOffTheBowlWhereverSheStands) {
    const auto [mixer, camera, dial, size, screen, depth] = MixingInView();
    SceneObject& her = MireloGlobal::player()->Owner();
    const Vec2 chest = Vec2(camera.WorldToScreen(her.Position() + kUp * her.WorldScale().y));
    const struct {
        Vec2 spot;        // shares of the screen, or off her chest
        float nearShare;  // of the distance from the lens
        bool besideHer;
    } views[] = {
        {{0.5f, 0.97f}, 1, false},    {{0.03f, 0.5f}, 1, false},    {{0.97f, 0.5f}, 1, false},
        {{0.5f, 0.05f}, 1, false},    {{0.97f, 0.95f}, 1, false},   {{0.15f, 0}, 1, true},
        {{-0.15f, 0}, 1, true},       {{0.22f, 0}, 1, true},        {{-0.26f, 0}, 1, true},
        {{0.3f, 0.05f}, 1, true},     {{0.85f, 0.5f}, 0.4f, false}, {{0.9f, 0.3f}, 0.3f, false},
        {{0.15f, 0.5f}, 0.4f, false}, {{0.5f, 0.35f}, 0.4f, false}, {{0.25f, -0.1f}, 0.4f, true},
        {{0.9f, 0.15f}, 0.4f, false}, {{0.8f, 0.2f}, 0.3f, false},  {{0.18f, -0.05f}, 0.3f, true},
        {{0.97f, 0.3f}, 1, false},
    };
    MireloGlobal::controlHUD()->GoTouch();
    RunFrames(1);
    ASSERT_FALSE(TouchButtonsShown().empty());
    for (const auto& view : views) {
        const std::string where = fmt::format("{}, {}{} at {} of the way", view.spot.x, view.spot.y,
                                              view.besideHer ? " off her" : "", view.nearShare);
        const Vec2 at = view.besideHer ? chest + view.spot * size : view.spot * size;
        mixer.Owner().SetPosition(camera.ScreenToWorld(Vec3(at, depth * view.nearShare)));
        mixer.mixTarget->SetPosition(mixer.Owner().Position());
        RunFrames(2);
        const std::optional<Rect> seen = DrawnOnScreen(camera, *mixer.mixTarget);
        ASSERT_TRUE(seen) << where;
        const Rect drawn = dial.ScreenRect();
        EXPECT_FALSE(Covers(drawn, Overlap(*seen, screen))) << where;
        EXPECT_FALSE(Covers(drawn, HeadOnScreen(camera, her))) << where;
        for (const auto& [name, button] : TouchButtonsShown())
            EXPECT_FALSE(Covers(drawn, button)) << name << ", " << where;
        // Near enough to read as the mixer's, a third of a dial off it at most; further only to keep off her too.
        const Rect mixerSeen = Overlap(DrawnOnScreen(camera, mixer.Owner()).value(), screen);
        const Vec2 apart = glm::max(glm::max(mixerSeen.min - drawn.Max(), drawn.min - mixerSeen.Max()), Vec2(0));
        if (std::max(apart.x, apart.y) > drawn.size.x / 3) {
            EXPECT_FALSE(Covers(drawn, DrawnOnScreen(camera, her).value())) << "far from the mixer, " << where;
        }
    }
}

// Zoomed in close, with the mixer half off the screen's edge and its middle off the screen or at its edge: the dial
// stands by the part of it that shows, where she looks for it, not past her, a dial's width and more off it.
TEST_F(RecipeRun, TheMixersDialStandsByWhatShowsOfAMixerHalfOffTheScreen) {
    const auto [mixer, camera, dial, size, screen, depth] = MixingInView();
    constexpr float kCloseShare = 0.3f;  // of the usual zoom: she stands tall on the screen
    my_Cam& cam = *MireloGlobal::cam();
    cam.distance = cam.distanceTarget = cam.distance * kCloseShare;
    MireloGlobal::controlHUD()->GoTouch();
    RunFrames(3);
    SceneObject& her = MireloGlobal::player()->Owner();
    const struct {
        Vec2 spot;        // of the mixer's middle, shares of the screen
        float nearShare;  // of the distance from the lens
    } views[] = {
        {{1, 0.5f}, 0.35f}, {{1.05f, 0.4f}, 0.25f},  {{1.1f, 0.5f}, 0.45f},
        {{0, 0.4f}, 0.35f}, {{-0.05f, 0.4f}, 0.25f}, {{0.95f, 0.6f}, 0.6f},
    };
    for (const auto& view : views) {
        const std::string where = fmt::format("{}, {} at {} of the way", view.spot.x, view.spot.y, view.nearShare);
        mixer.Owner().SetPosition(camera.ScreenToWorld(Vec3(view.spot * size, depth * view.nearShare)));
        mixer.mixTarget->SetPosition(mixer.Owner().Position());
        RunFrames(2);
        const Rect whole = DrawnOnScreen(camera, mixer.Owner()).value();
        ASSERT_TRUE(whole.min.x < 0 || whole.Max().x > size.x) << "the mixer reaches off the screen, " << where;
        const Rect shown = Overlap(whole, screen);
        const Rect drawn = dial.ScreenRect();
        EXPECT_EQ(Overlap(drawn, screen), drawn) << where;
        const Vec2 apart = glm::max(glm::max(shown.min - drawn.Max(), drawn.min - shown.Max()), Vec2(0));
        EXPECT_LT(std::max(apart.x, apart.y), drawn.size.x / 3) << where;
        EXPECT_FALSE(Covers(drawn, Overlap(DrawnOnScreen(camera, *mixer.mixTarget).value(), screen))) << where;
        EXPECT_FALSE(Covers(drawn, HeadOnScreen(camera, her))) << where;
        for (const auto& [name, button] : TouchButtonsShown())
            EXPECT_FALSE(Covers(drawn, button)) << name << ", " << where;
    }
}

// Just right of the recipe card, the dial's usual place at the mixer's left is on the card: it stands at the mixer's
// right instead, with the gap it keeps on its usual side, from the frame it shows. Pushed off the card right across
// the mixer, it would lie flush against the bowl, then jump away a frame later.
TEST_F(RecipeRun, TheMixersDialPushedOffTheRecipeCardKeepsAGapFromTheMixer) {
    FoodMixer& mixer = MixingWithTheBowlOn();
    const Camera& camera = *Camera::Main();
    const UiRect& dial = DialOf(mixer);
    const Rect paper = ShortPaper(*manager);
    const Vec2 size = Vec2(Use<Screen>().size);
    const float depth = camera.WorldToScreen(mixer.Owner().Position()).z;
    const Vec2 spot{paper.Max().x + size.x * 0.2f, paper.min.y - size.y * 0.2f};
    mixer.Owner().SetPosition(camera.ScreenToWorld(Vec3(spot, depth)));
    mixer.mixTarget->SetPosition(mixer.Owner().Position());
    constexpr float kGapPixels = 2;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        const Rect thing =
            Around(DrawnOnScreen(camera, mixer.Owner()).value(), DrawnOnScreen(camera, *mixer.mixTarget).value());
        const Rect at = dial.ScreenRect();
        EXPECT_FALSE(Covers({at.min - kGapPixels, at.size + 2 * kGapPixels}, thing)) << "frame " << frame;
        EXPECT_FALSE(Covers(at, paper)) << "frame " << frame;
        EXPECT_GT(at.min.x, thing.Max().x) << "frame " << frame;
        EXPECT_LT(at.min.x - thing.Max().x, size.x / 5) << "frame " << frame;
    }
}

// A bubble over a piece must not hide the prompt that says what she can do with it.
TEST_F(RecipeRun, MarkersDrawUnderThePromptAndUnderThePanels) {
    Cook([](SceneObject& root) { WaterStep(root, 10); });
    const auto order = [](const Component& part) { return part.Owner().GetInParents<Canvas>()->sortOrder; };
    const int markers = order(*FindComponent<OffScreenIndicator>());
    EXPECT_LT(markers, order(*MireloGlobal::player()->prompt->uiControl));
    EXPECT_LT(markers, order(*manager->instructPaperLong));
}

class QuickTime : public CookingTest {
protected:
    FoodQTE& Start(std::function<void(FoodStep&, const Vessel&)> addStation, const char* model) {
        Cook([&](SceneObject& root) {
            const Vessel vessel = AddVessel(root, "Vessel", {model, 1, 0.4f, kWhite}, {});
            FoodStep& step = AddStep(root, "Step", root);
            addStation(step, vessel);
            WaterStep(root, 1, {step});
        });
        RunSeconds(0.5f);
        FoodQTE& qte = *FindComponent<FoodQTE>(Inactive::Include);
        qte.StartQTE();
        return qte;
    }
};

/// The grade's word is read where the eye is: just over her, not across the kitchen.
void ExpectOverThePlayer(const UiText& word) {
    const Vec3 feet = MireloGlobal::cam()->cam->WorldToScreen(MireloGlobal::player()->Owner().Position());
    const Rect drawn = word.Box().ScreenRect();
    EXPECT_NEAR(drawn.Center().x, feet.x, drawn.size.x / 2);
    EXPECT_GT(drawn.min.y, feet.y) << "over her";
    EXPECT_LT(drawn.min.y, feet.y + Canvas::kReferenceSize.y / 4) << "and close over her";
}

TEST_F(QuickTime, TimeInTheBandAddsUpAcrossVisits) {
    FoodQTE& qte = Start([](FoodStep& step, const Vessel& pot) { AddSimmering(step, pot, kWhite); }, "pot");
    int firsts = 0;
    qte.OnFirst.Listen(qte, [&] { ++firsts; });
    qte.fallRate = 0;
    for (const float value : {qte.rangeMid, 0.1f, 1.0f, qte.rangeMid}) qte.SetRange(value), RunSeconds(1);
    EXPECT_NEAR(qte.timeInRange, 2, 0.05f);
    EXPECT_EQ(firsts, 1);
    RunSeconds(qte.rangeTime);
    EXPECT_TRUE(qte.step->finished);
}

TEST_F(QuickTime, ARhythmIgnoresHastyPressesTellsOfALateOneAndCanBePlayedAgain) {
    FoodQTE& qte = Start([](FoodStep& step, const Vessel& tart) { AddPiping(step, tart, 2, kRight * 3.0f); }, "tart");
    const UiText& verdict = *FindComponent<FeedbackPopup>()->textQuality;
    qte.pogo->rocketSpeed = 0;
    for (int round = 1; round <= 2; ++round) {
        Tap(InputAction::Jump);
        RunSeconds(qte.timingFrequency);
        Tap(InputAction::Jump);
        Tap(InputAction::Jump);
        EXPECT_EQ(qte.timingCount, 1);
        EXPECT_EQ(verdict.text, Translate("PERFECT!"));
        ExpectOverThePlayer(verdict);
        RunSeconds(2 * qte.timingFrequency);
        const int misses = Use<Audio>().TimesStarted("cook_miss");
        Tap(InputAction::Jump);
        EXPECT_FALSE(qte.playing);
        EXPECT_EQ(manager->currentPoints, 10 * round) << "the late press counts, but scores nothing";
        RunFrames();
        EXPECT_EQ(verdict.text, Translate("Almost!")) << "the late press is told of";
        ExpectOverThePlayer(verdict);
        EXPECT_GT(verdict.color.a, 0.9f);
        EXPECT_EQ(Use<Audio>().TimesStarted("cook_miss"), misses + 1);
        qte.StartQTE();
    }
}

TEST_F(QuickTime, APogoCanBeAimedLockedAndStartedByTheScene) {
    FoodQTE& qte = Start([](FoodStep& step, const Vessel& tart) { AddPiping(step, tart, 2, kRight * 3.0f); }, "tart");
    FoodPogo& pogo = *qte.pogo;
    FoodStep& step = *qte.step;
    SceneObject& recipe = *step.Owner().Parent();
    step.DisableUseChildren(recipe);
    EXPECT_FALSE(pogo.use->active);
    step.EnableUseChildren(recipe);
    EXPECT_TRUE(pogo.use->active);

    const auto spots = std::exchange(pogo.targets, {});
    spots[0]->SetEnabled(false);
    pogo.SetTargets(recipe.Require("Vessel"));
    ASSERT_EQ(pogo.targets.size(), 1u);
    int stamped = 0;
    spots[1]->stages.emplace_back("topped").OnEnterStage.Listen(pogo, [&] { ++stamped; });
    pogo.SetPogoStage(std::ssize(spots[1]->stages) - 1);
    qte.playing = false;
    step.OnStepStart.Wire(pogo, &FoodPogo::StartPogo);
    step.StartStep();
    Tap(InputAction::Jump);
    RunSeconds(qte.timingFrequency);
    Tap(InputAction::Jump);
    EXPECT_EQ(stamped, 1);
}

TEST_F(QuickTime, TheSceneCanEndAHeatingEarly) {
    FoodQTE& qte = Start([](FoodStep& step, const Vessel& pot) { AddSimmering(step, pot, kWhite); }, "pot");
    qte.FinishRange();
    RunSeconds(3);
    EXPECT_TRUE(!qte.playing && qte.step->finished);
}

TEST_F(QuickTime, OnlyATurningStickSpins) {
    FoodQTE& qte = Start(AddTossing, "pizza_board");
    MireloGlobal::instance().m_controlHUD = nullptr;
    const auto tilt = [&](float radians) {
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, std::cos(radians));
        Use<Input>().SetActionValue(InputAction::MoveVertical, std::sin(radians));
        RunFrames();
    };
    for (int frame = 0; frame < 30; ++frame) tilt(0);
    EXPECT_EQ(qte.progress, 0);
    for (int frame = 0; frame < 30; ++frame) tilt(-0.1f * frame);
    EXPECT_GT(qte.progress, 0);
    EXPECT_FALSE(qte.clockwise);
    EXPECT_EQ(qte.spinCount, 2);
    qte.FinishSpin();
    RunSeconds(3);
    EXPECT_TRUE(!qte.playing && qte.step->finished);
}

// A pad may send its stick's place less often than the screen draws: a steady circle stretches the dough in the time
// the step's values give however many frames pass between readings, and a stick turning too slowly never does.
TEST_F(QuickTime, AStickCircleStretchesTheDoughWhateverThePadsReportRate) {
    FoodQTE& qte = Start(AddTossing, "pizza_board");
    MireloGlobal::instance().m_controlHUD = nullptr;
    constexpr float kNever = 1000;
    const auto secondsToStretch = [&](float turnsPerSecond, int framesPerReading) {
        qte.StartQTE();
        for (int frame = 0; frame < 30 * Time::kFramesPerSecond; ++frame) {
            const float seconds = static_cast<float>(frame - frame % framesPerReading) / Time::kFramesPerSecond;
            const float radians = 2 * kPi * turnsPerSecond * seconds;
            Use<Input>().SetActionValue(InputAction::MoveHorizontal, std::cos(radians));
            Use<Input>().SetActionValue(InputAction::MoveVertical, std::sin(radians));
            RunFrames();
            if (!qte.playing) return static_cast<float>(frame) / Time::kFramesPerSecond;
        }
        return kNever;
    };
    const float quickest = qte.spinGoal / qte.spinSpeed;
    for (const float turnsPerSecond : {1.0f, 2.0f}) {
        for (const int framesPerReading : {1, 2, 3, 6}) {
            const float seconds = secondsToStretch(turnsPerSecond, framesPerReading);
            EXPECT_GT(seconds, quickest) << turnsPerSecond << " turns a second, read every " << framesPerReading;
            EXPECT_LT(seconds, quickest + 1) << turnsPerSecond << " turns a second, read every " << framesPerReading;
        }
    }
    const float tooSlow = 0.5f * qte.spinValidAngleLimit / 360;
    EXPECT_EQ(secondsToStretch(tooSlow, 1), kNever) << "a stick turning slower than the limit";
    EXPECT_EQ(secondsToStretch(tooSlow, 3), kNever) << "a stick turning slower than the limit, read every third frame";
}

// On keys the dough stretches by taps of left and right in turn: a steady pace gets there in a few seconds, a quicker
// one sooner, a slow one only at length, and a key held down not at all.
TEST_F(QuickTime, KeysTappedInTurnStretchTheDoughTheSoonerTheQuickerTheTaps) {
    FoodQTE& qte = Start(AddTossing, "pizza_board");
    ASSERT_TRUE(MireloGlobal::controlHUD());
    MireloGlobal::controlHUD()->keyboard = true;
    constexpr float kNever = 1000;
    const auto secondsToStretch = [&](int framesApart, bool alternate) {
        qte.StartQTE();
        for (int frame = 1; frame <= 60 * Time::kFramesPerSecond; ++frame) {
            const bool tap = frame % framesApart == 0;
            const float side = !alternate || frame / framesApart % 2 ? 1.0f : -1.0f;
            Use<Input>().SetActionValue(InputAction::MoveHorizontal, tap ? side : 0.0f);
            RunFrames();
            if (!qte.playing) return static_cast<float>(frame) / Time::kFramesPerSecond;
        }
        return kNever;
    };
    const float steady = secondsToStretch(Time::kFramesPerSecond / 2, true);
    EXPECT_LT(steady, 8) << "at two taps a second";
    EXPECT_LT(secondsToStretch(Time::kFramesPerSecond / 4, true), steady - 0.5f) << "at four taps a second";
    const float slow = secondsToStretch(Time::kFramesPerSecond, true);
    EXPECT_GT(slow, 2 * steady) << "at one tap a second";
    EXPECT_LT(slow, kNever);
    EXPECT_EQ(secondsToStretch(Time::kFramesPerSecond / 4, false), kNever) << "tapping one key only";
}

// A bubble at the screen's edge stops short of a panel in the corner, as the money counter, along its way from the
// middle: it rests against the panel and, as its way turns past the corner, slides round the panel's rim without a hop.
TEST(EdgeBubble, StopsShortOfACornerPanelAndSlidesRoundItsRim) {
    const Vec2 middle(640, 360);
    const Rect corner{{0, 560}, {300, 160}};
    const Rect reach{{-40, -40}, {80, 80}};
    const std::vector panels{corner};
    const auto stop = [&](Vec2 rest) { return RestShortOfPanels(middle, rest, reach, panels); };
    const auto meets = [&](Vec2 at) {
        const Rect box{at + reach.min, reach.size};
        const Rect shared = Overlap(box, corner);
        return shared.size.x > 0.01f && shared.size.y > 0.01f;
    };
    struct Case {
        const char* what;
        Vec2 rest;
        bool stopped;
    };
    for (const Case& c : {Case{"top edge clear of it", {900, 680}, false}, Case{"left edge under it", {40, 400}, false},
                          Case{"into the corner", {40, 680}, true}, Case{"top edge just past it", {320, 680}, true}}) {
        const Vec2 at = stop(c.rest);
        EXPECT_FALSE(meets(at)) << c.what;
        EXPECT_EQ(at != c.rest, c.stopped) << c.what;
        // On the way from the middle, and against the panel where it stopped.
        EXPECT_NEAR(std::abs((at.x - middle.x) * (c.rest.y - middle.y) - (at.y - middle.y) * (c.rest.x - middle.x)), 0,
                    1)
            << c.what;
        if (c.stopped) {
            EXPECT_TRUE(meets(at + Normalized(c.rest - middle) * 2.0f)) << c.what;
        }
    }
    // Along the top edge leftwards, then down the left edge, a few pixels at a time: along the rim it moves faster
    // where its way grazes it, but never hops across the panel.
    constexpr float kMostPixelsPerStep = 40;
    std::vector<Vec2> rests;
    for (float x = 1240; x >= 40; x -= 4) rests.emplace_back(x, 680);
    for (float y = 680; y >= 360; y -= 4) rests.emplace_back(40, y);
    for (std::size_t step = 1; step < rests.size(); ++step)
        EXPECT_LT(Length(stop(rests[step]) - stop(rests[step - 1])), kMostPixelsPerStep)
            << "at " << rests[step].x << ", " << rests[step].y;
    EXPECT_EQ(RestShortOfPanels(middle, {40, 680}, reach, std::vector{Rect{{500, 300}, {300, 200}}}), Vec2(40, 680))
        << "a panel over the middle is no edge";
}

}  // namespace
}  // namespace mirelo
