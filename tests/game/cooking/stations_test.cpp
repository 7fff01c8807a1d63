#include <fmt/core.h>

#include "content/hud/modes.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/things/fixtures.h"
#include "engine/audio/audio.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/ingredient_spawner.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/multi_collect.h"
#include "game/cooking/stations/bake_display.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/cooking/stations/food_oven.h"
#include "game/cooking/stations/hamster_wheel.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/cooking/stations/split_controller.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/view_angles.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/parts/target_marker.h"
#include "game/player/use_object.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"
#include "support/cooking_test.h"

namespace mirelo {
namespace {

using enum Ingredients;

class Pouring : public SceneTest {
protected:
    /// A cube of liquid, half full.
    SplitController& AddTank(Vec3 place, float size, Quat rotation = {}) {
        SceneObject& tank = NewObject("Tank", place);
        tank.SetRotation(rotation);
        tank.SetLocalScale(size);
        tank.Add<BoxCollider>();
        auto& container = tank.Add<LiquidContainer>();
        container.liquidRender = tank.Add<MeshRenderer>(CubeMesh());
        auto& spout = tank.Add<SplitController>();
        spout.liquidContainer = container;
        return spout;
    }
    static float Fill(const SplitController& tank) { return tank.liquidContainer->FillAmountPercent(); }
};

TEST_F(Pouring, OnlyAnOpenTippedContainerSpills) {
    SplitController& upright = AddTank({}, 1);
    SplitController& tipped = AddTank(kRight * 5.0f, 1, Euler(90, 0, 0));
    SplitController& closed = AddTank(kRight * 10.0f, 1, Euler(90, 0, 0));
    closed.liquidContainer->SetOpen(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Fill(upright) + Fill(closed), 1);
    EXPECT_NEAR(Fill(tipped), 0.5f - 0.242f / 2, 0.005f);
}

TEST_F(Pouring, ARayRunsDownASlopeIntoTheNeckBelowAndKeepsItsVolume) {
    SplitController& source = AddTank({0, 3, -0.1f}, 0.2f, Euler(90, 0, 0));
    SceneObject& board = NewObject("Board", {0, 2, 0});
    board.SetRotation(Euler(20, 0, 0));
    board.Add<BoxCollider>().size = {1, 0.05f, 2};
    SplitController& bowl = AddTank({0, 0, 1}, 0.4f);
    bowl.bottleneckRadius = 0.3f;
    int spills = 0;
    source.OnSpill.Wire(source, [&spills] { ++spills; });
    RunSeconds(1);
    EXPECT_LT(Fill(source), 0.48f);
    EXPECT_NEAR(source.liquidContainer->FillAmount() + bowl.liquidContainer->FillAmount(), 4 + 32, 0.01f);
    EXPECT_EQ(spills, 0) << "a stream that lands";

    bowl.bottleneckRadius = 0.001f;
    const float before = Fill(bowl);
    RunFrames(10);
    EXPECT_EQ(Fill(bowl), before) << "the stream misses so narrow a neck";
    EXPECT_EQ(spills, 0) << "told only once it has gone astray for a moment";
    RunSeconds(1);
    EXPECT_EQ(spills, 1) << "told once, however long it goes on";
}

TEST_F(Pouring, StreamsAddLightAndBlackTakesItAway) {
    LiquidContainer& source = *AddTank({}, 1).liquidContainer;
    LiquidContainer& cauldron = *AddTank(kRight * 5.0f, 1).liquidContainer;
    EXPECT_EQ(cauldron.MixColor(source, {1, 0, 0, 1}, 1), (Color{1, 1, 0, 2}));
    EXPECT_EQ(cauldron.MixColor(source, kBlack, 0.5f), (Color{0.5f, 0.5f, -0.5f, 1.5f}));
}

TEST_F(Pouring, ACupTakesTheColourOfWhatIsInItByVolume) {
    LiquidContainer& cup = *AddTank({}, 1).liquidContainer;
    const Color milk = kWhite, coffee = kBlack;
    EXPECT_EQ(cup.MixByVolume(milk, 0, 0.25f), milk) << "the first pour into an empty cup";
    EXPECT_EQ(cup.MixByVolume(milk, 0.25f, 0.5f), milk);
    const Color latte = cup.MixByVolume(coffee, 0.5f, 1);
    EXPECT_NEAR(latte.r, 0.5f, 1e-5f) << "half milk, half coffee";
    EXPECT_EQ(cup.MixByVolume(milk, 1, 1), latte) << "nothing more went in";
}

TEST_F(Pouring, AnEndlessTankRefillsUntilItIsSwitchedOffAndItsSurfaceSinks) {
    LiquidContainer& tank = *AddTank({}, 1, Euler(90, 0, 0)).liquidContainer;
    tank.liquidMaterial = tank.liquidRender->OwnMaterial().Clone();
    auto& source = tank.Owner().Add<EndlessContainer>();
    RunSeconds(0.5f);
    EXPECT_GT(tank.FillAmountPercent(), 0.98f);
    const float full = tank.SurfaceLevel().y;
    source.Endless(false);
    RunSeconds(1);
    EXPECT_LT(tank.SurfaceLevel().y, full - 0.1f);
    EXPECT_EQ(tank.GravityDirection().y, -1) << "however the tank is turned";
    source.Endless(true);
    RunFrames(2);
    EXPECT_NEAR(tank.SurfaceLevel().y, full, 0.02f);
}

// While the tank is drawn with a ghost of its material, as when it hides her, its colour and level still go to its own
// material, which it shows again after: a sauced pizza carried overhead was set down bare.
TEST_F(Pouring, AFadedTankKeepsItsColourAndLevel) {
    LiquidContainer& tank = *AddTank({}, 1).liquidContainer;
    tank.liquidMaterial = tank.liquidRender->OwnMaterial().Clone();
    const Color sauce = Color::Hex(0xee6a58);
    tank.SetLiquidColor(sauce);
    RunFrames(2);
    MeshRenderer& drawn = *tank.liquidRender;
    const MaterialPtr own = drawn.material;
    drawn.material = own->Clone();
    const MaterialPtr ghost = drawn.material;
    tank.SetFillAmountPercent(0.9f);
    RunFrames(3);
    EXPECT_EQ(drawn.material, ghost) << "the fade keeps its ghost";
    EXPECT_NEAR(own->GetVector("_SurfaceLevel").y, tank.SurfaceLevel().y, 1e-5f) << "the level still kept";
    drawn.material = own;
    RunFrames(2);
    EXPECT_EQ(drawn.material, own);
    EXPECT_EQ(drawn.material->MainColor(), sauce);
}

class Stations : public CookingTest {
protected:
    /// Lets a new piece fall onto a place of the counter.
    IngredientObject& Drop(Ingredients kind, Vec3 place) {
        const Vec3 above = manager->ingredientSpawner->Owner().LocalToWorld(place + kUp * 4.0f);
        IngredientObject& piece = *manager->ingredientSpawner->SpawnObject(kind, above, Quat());
        piece.rb->isKinematic = false;
        RunSeconds(1.5f);
        return piece;
    }
    static Vessel Bowl(SceneObject& root, Vec3 place = {}) {
        return AddVessel(root, "Bowl", {"bowl", 0.95f, 0.7f, kWhite}, place);
    }
    /// A kitchen of one step at a bowl, which `add` gives its work; the step and the bowl.
    /// A press on a whisk turning slowly with its dial at `dial` degrees from the star, its half turn's push `spent`.
    void PressWhiskAt(FoodMixer& mixer, float dial, bool spent = false) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -dial, 0));
        mixer.mixer->angularVelocity = kUp * 1.0f;
        RunFrames(1);  // the dial reads the new place before the pass is spent or not
        mixer.pressed = spent;
        Tap(InputAction::Jump);
        RunFrames(1);
    }

    std::pair<FoodStep*, SceneObject*> CookAtBowl(const std::function<void(FoodStep&, const Vessel&)>& add) {
        Ref<FoodStep> step;
        Ref<SceneObject> vessel;
        Cook([&](SceneObject& root) {
            step = AddStep(root, "Step", root);
            const Vessel bowl = Bowl(root);
            vessel = bowl.object;
            add(*step, bowl);
        });
        return {step.Get(), vessel.Get()};
    }

    /// Where the player stands to a bowl, and whether what she does there should find it.
    struct Stand {
        float metres;  // from the bowl
        float facing;  // degrees off the bowl
        bool finds;
    };
    /// Puts her there, at rest; says where, for a failure.
    static std::string StandAt(Vec3 bowl, const Stand& stand) {
        char_controller& player = *MireloGlobal::player();
        player.Owner().SetPose(bowl - kForward * stand.metres, AngleAxis(stand.facing, kUp));
        player.rigidbody->velocity = {};
        return fmt::format("{} m, {} degrees", stand.metres, stand.facing);
    }
    /// Degrees from where she faces to the bowl.
    static float OffTheBowl(Vec3 bowl) {
        const SceneObject& player = MireloGlobal::player()->Owner();
        return Angle(player.Forward(), Flat(bowl - player.Position()));
    }
};

TEST_F(Stations, ABowlTakesWhatIsWantedAndThrowsTheRestClear) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) {
        step = AddStep(root, "Step", root);
        AddGathering(*step, Bowl(root), {{Egg, 1}, {Butter, 1}});
    });
    EXPECT_TRUE(Drop(Egg, {}).collected);
    for (const Ingredients unwanted : {Egg, Lemon}) {
        const IngredientObject& piece = Drop(unwanted, {});
        EXPECT_FALSE(piece.collected);
        EXPECT_GT(Length(Flat(piece.Owner().LocalPosition())), 1.2f);
    }
    EXPECT_EQ(manager->currentPoints, 10);
    EXPECT_FALSE(step->requirementsMet);
}

TEST_F(Stations, ACauldronTakesAnythingAndLetsItFloat) {
    Cook([](SceneObject& root) {
        WaterStep(root, 1);
        SceneObject& cauldron = root.AddChild("Cauldron");
        AddTriggerBox(cauldron, Vec3(2));
        auto& collect = cauldron.Add<FoodCollect>();
        collect.collectNoStep = collect.impossibleOnCollect = true;
    });
    const IngredientObject& piece = Drop(Lemon, {});
    EXPECT_TRUE(piece.collected && !piece.rb->useGravity);
    EXPECT_EQ(piece.Owner().layer, layer::kCauldron);
    const auto stencilOf = [](const IngredientObject& of) {
        return of.Owner().GetInChildren<MeshRenderer>()->material->GetFloat("_StencilNo");
    };
    EXPECT_EQ(stencilOf(piece), 34);
    EXPECT_EQ(stencilOf(Drop(Lemon, kRight * 5.0f)), 0) << "other lemons keep their material";
}

// Wherever she stands, the pour is offered just where its stream will land in the bowl once she has turned to it: from
// close by at an angle or with the bowl behind her, not from a step too far off.
TEST_F(Stations, APourIsOfferedJustWhereItLandsAndTurnsThePlayerToTheBowl) {
    constexpr float kAmount = 999, kPourSeconds = 1.5f, kUnitsPerSecond = 5;
    constexpr float kFullPour = kPourSeconds * kUnitsPerSecond / kAmount;
    const auto [step, vessel] = CookAtBowl([](FoodStep& step, const Vessel& bowl) {
        AddPouring(step, bowl, Milk, kAmount, {-4, 0, -3});
    });
    const FoodHint& hint = *step->hints.front();
    char_controller& player = *MireloGlobal::player();
    FindComponent<PourAim>()->Owner().Require<PickupObject>().ForceGrab();
    RunSeconds(1);
    ASSERT_TRUE(player.holdingOverhead);
    const Vec3 bowl = vessel->Position();
    std::vector<Stand> stands = {{0.13f, 80, true}, {0.13f, -110, true}, {0.13f, 150, true}, {0.35f, 40, false}};
    for (float metres = 0.12f; metres < 0.27f; metres += 0.02f)
        for (const float facing : {0.0f, 60.0f}) stands.push_back({metres, facing, metres < 0.16f});
    int offered = 0;
    for (const Stand& stand : stands) {
        const std::string where = StandAt(bowl, stand);
        RunSeconds(0.1f);
        const bool offers = hud::PourLands(player);
        if (stand.metres < 0.14f || stand.metres > 0.3f) {
            EXPECT_EQ(offers, stand.finds) << "the offer, " << where;
        }
        const SceneObject* named = FindComponent<PourAim>()->Target();
        EXPECT_EQ(named && named->IsWithin(*vessel), offers) << "the vessel the offer names, " << where;
        const float before = hint.progress;
        Use<Input>().SetActionValue(InputAction::Grab, 1);
        RunSeconds(kPourSeconds);
        Use<Input>().SetActionValue(InputAction::Grab, 0);
        RunSeconds(0.5f);
        // Where it is not offered, at most a sprinkle from the stream's spread lands.
        const float landed = (hint.progress - before) / kFullPour;
        EXPECT_TRUE(offers ? landed > 0.6f : landed < 0.1f) << landed << " of a pour landed, " << where;
        if (offers) {
            EXPECT_NEAR(OffTheBowl(bowl), 0, 3) << where;
        }
        offered += offers;
    }
    EXPECT_LT(offered, std::ssize(stands)) << "somewhere a step off, no pour is offered";
}

// Poured into the bowl, a stream of particles scores as it lands (a ray's pour counts as progress only); poured on the
// counter beside it, further off than a step short, where she would be told to step up, either kind is told as spilt,
// once, and scores nothing.
TEST_F(Stations, APourScoresAsItLandsAndOneBesideTheBowlIsToldAsSpilt) {
    for (const Stream stream : {Stream::Particles, Stream::Ray}) {
        const char* kind = stream == Stream::Ray ? "ray" : "particles";
        const SceneObject* vessel = CookAtBowl([stream](FoodStep& step, const Vessel& bowl) {
                                        AddPouring(step, bowl, Milk, 999, {-4, 0, -3}, stream);
                                    }).second;
        SceneObject& jar = FindComponent<PourAim>()->Owner();
        int spills = 0;
        jar.Require<SplitController>().OnSpill.Wire(jar, [&spills] { ++spills; });
        jar.Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(MireloGlobal::player()->holdingOverhead) << kind;
        const auto pour = [&](const Stand& stand) {
            StandAt(vessel->Position(), stand);
            RunSeconds(0.2f);
            const int before = manager->currentPoints;
            Use<Input>().SetActionValue(InputAction::Grab, 1);
            RunSeconds(1.5f);
            Use<Input>().SetActionValue(InputAction::Grab, 0);
            RunSeconds(0.5f);
            return manager->currentPoints - before;
        };
        const int scored = pour({0.13f, 0, true});
        if (stream == Stream::Particles) {
            EXPECT_GT(scored, 0) << kind;
        }
        EXPECT_EQ(spills, 0) << "into the bowl, " << kind;
        EXPECT_EQ(pour({0.6f, 180, false}), 0) << kind;
        EXPECT_EQ(spills, 1) << "beside the bowl, " << kind;
        manager->ExitRecipe();
        RunSeconds(1);
    }
}

// Put down at the bowl, a jar comes down beside her rather than into it, where it would stand out of sight; put down
// A measure is full once the pour is let go with the bar's end under its tick, as the card asks; one let go well short
// of the tick waits for more.
TEST_F(Stations, AMeasureLetGoAtTheTickIsFull) {
    const auto [step, vessel] = CookAtBowl([](FoodStep& step, const Vessel& bowl) {
        AddMeasuring(step, bowl, Milk, 10, {-4, 0, -3});
    });
    FoodHint& hint = *step->hints.at(0);
    PickupObject& jar = FindComponent<PourAim>()->Owner().Require<PickupObject>();
    for (const auto& [share, full] : {std::pair{0.8f, false}, {0.97f, true}}) {
        hint.SetProgress(share * hint.amountNeeded);
        ASSERT_FALSE(hint.finished) << share;
        jar.OnStopPour.Raise();
        RunFrames(2);
        EXPECT_EQ(hint.finished, full) << share;
    }
}

// with the bowl well aside, it goes down ahead of her as anywhere.
TEST_F(Stations, AJarPutDownAtTheBowlStandsBesideItNotInIt) {
    SceneObject* vessel = CookAtBowl([](FoodStep& step, const Vessel& bowl) {
                              AddPouring(step, bowl, Milk, 999, {-4, 0, -3});
                          }).second;
    char_controller& player = *MireloGlobal::player();
    SceneObject& jar = FindComponent<PourAim>()->Owner();
    const Vec3 bowl = vessel->Position();
    for (const Stand& stand : {Stand{0.13f, 0, false}, {0.14f, 40, false}, {0.3f, 90, true}}) {
        jar.Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(player.holdingOverhead);
        const std::string where = StandAt(bowl, stand);
        RunSeconds(0.2f);
        const Vec3 held = jar.Position();
        Tap(InputAction::Store);
        RunSeconds(1.5f);
        ASSERT_FALSE(player.holdingOverhead) << where;
        const Bounds drawn = jar.GetInChildren<Collider>()->WorldBounds();
        const Bounds rim = vessel->GetInChildren<Collider>()->WorldBounds();
        // Both are round: apart when their middles are further than their two half widths.
        EXPECT_GT(Length(Flat(drawn.Center() - rim.Center())), (drawn.Size().x + rim.Size().x) / 2)
            << "the jar in the bowl, " << where;
        if (stand.finds) {
            EXPECT_GT(Dot(Flat(jar.Position() - held), player.Owner().Forward()), 0) << "ahead of her, " << where;
        }
    }
}

// Put down by the bowl or a jar beside it, a piece comes down on the counter by her, wherever she stands and faces
// there: not on the jar, from which it would tumble off, nor into the bowl, where it would count as thrown in, though
// she stands pressed against the bowl with a step to either side over its rim.
TEST_F(Stations, APiecePutDownByTheBowlOrAJarLandsOnTheCounterNotInTheBowl) {
    // As on the counter: the jar three and a bit of her metres from the bowl's middle, a little behind it.
    const Vec3 jarPlace{3.1f, 0, -1.2f};
    constexpr float kLyingMetres = 0.025f;  // a butter's middle over the counter, lying on it
    const auto [step, vessel] = CookAtBowl([&](FoodStep& step, const Vessel& bowl) {
        AddGathering(step, bowl, {{Butter, 1}});
        AddPouring(step, bowl, Milk, 999, jarPlace);
    });
    char_controller& player = *MireloGlobal::player();
    const SceneObject& jar = FindComponent<PourAim>()->Owner();
    const Vec3 bowl = vessel->Position();
    const Vec3 toJar = Flat(jar.Position() - bowl);
    // Where she stands: her metres off the bowl's middle, pressed against its rim or by the jar, and degrees round it
    // from the counter's front or from the way to the jar; and degrees she faces off the way to the bowl.
    constexpr float kByTheRimMetres = 1.5f;
    struct Spot {
        float round, metres, facing;
    };
    std::vector<Spot> spots;
    for (float round = 0; round < 360; round += 45) {
        spots.push_back({round, 1.3f, 0});
        spots.push_back({round, 1.2f, 60});
    }
    for (float facing = 0; facing < 360; facing += 45)
        spots.push_back({0, Length(toJar) / kKitchenScale * 0.75f, facing});
    for (const auto& [round, metres, facing] : spots) {
        const std::string where =
            fmt::format("{} degrees round, {} of her metres off, facing {} degrees off it", round, metres, facing);
        const Vec3 way = AngleAxis(round, kUp) * (metres > kByTheRimMetres ? Normalized(toJar) : kForward);
        const Vec3 stand = bowl + way * metres * kKitchenScale;
        IngredientObject& piece = *manager->ingredientSpawner->SpawnObject(Butter, bowl + kForward * 0.5f, Quat());
        piece.Owner().Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(player.holdingOverhead) << where;
        player.Owner().SetPose(stand, LookRotation(AngleAxis(facing, kUp) * -way, kUp));
        player.rigidbody->velocity = {};
        RunSeconds(0.2f);
        Tap(InputAction::Store);
        RunSeconds(2);
        ASSERT_FALSE(player.holdingOverhead) << where;
        EXPECT_FALSE(piece.collected) << "counted as thrown in, " << where;
        // Lying flat on the counter, as a piece put down anywhere else: not propped up on the jar's side or top.
        EXPECT_LT(piece.Owner().Position().y - bowl.y, kLyingMetres) << "propped up, " << where;
        piece.Owner().SetActive(false);
    }
}

// The bowl's flour filling up takes the jar out of her hands in a puff; but the last of a stream can land just after
// she has set the jar down, and then it stays on the counter where she put it.
TEST_F(Stations, AJarDoneInHerHandsLeavesThemButOneSetDownStaysOnTheCounter) {
    constexpr float kAmount = 10;
    Ref<FoodStep> pour;
    // A step after it keeps the kitchen open once the pour is done.
    Cook([&pour](SceneObject& root) {
        pour = AddStep(root, "Pour", root);
        const Vessel bowl = Bowl(root);
        AddPouring(*pour, bowl, Flour, kAmount, {-4, 0, -3});
        AddPouring(*pour, bowl, Milk, kAmount, {4, 0, -3});
        WaterStep(root, 1, {pour});
    });
    char_controller& player = *MireloGlobal::player();
    for (const auto& [kind, setDown] : {std::pair{Flour, true}, {Milk, false}}) {
        const char* how = setDown ? "set down" : "held";
        SceneObject* jar = nullptr;
        for (PourAim* aim : FindComponents<PourAim>())
            if (aim->Owner().Require<IngredientObject>().ingredient == kind) jar = &aim->Owner();
        ASSERT_TRUE(jar);
        jar->Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(player.holdingOverhead) << how;
        if (setDown) {
            Tap(InputAction::Store);
            RunSeconds(0.5f);
            ASSERT_FALSE(player.m_Holding);
        }
        const Vec3 before = jar->Position();
        pour->UpdateProgress(kind, kAmount);
        RunSeconds(1);
        EXPECT_FALSE(player.m_Holding) << how;
        EXPECT_EQ(jar->ActiveInHierarchy(), setDown) << how;
        if (setDown) {
            EXPECT_LT(Distance(jar->Position(), before), 0.01f) << "moved from where she set it";
        }
    }
    EXPECT_TRUE(pour->finished);
}

// She aims by facing, and keys turn her only in eighths: the throw at the bowl she roughly faces, or stands right
// beside, follows its distance, near or further than a plain throw goes, and she turns to it; a bowl behind her, well
// aside a step off, or far off is left to the plain throw.
TEST_F(Stations, AThrowLandsInTheBowlSheRoughlyFacesFromCloseByOrAfar) {
    SceneObject* vessel = CookAtBowl([](FoodStep& step, const Vessel& bowl) {
                              AddGathering(step, bowl, {{Egg, 9}});
                          }).second;
    char_controller& player = *MireloGlobal::player();
    const Vec3 bowl = vessel->Position();
    for (const Stand& stand : {Stand{0.125f, 0, true},
                               {0.25f, 22, true},
                               {0.6f, -20, true},
                               {0.3f, 60, true},
                               {0.45f, 45, true},
                               {0.6f, 45, true},
                               {0.3f, 150, false},
                               {0.6f, 60, false},
                               {1.2f, 0, false}}) {
        const std::string where = StandAt(bowl, stand);
        IngredientObject& egg = *manager->ingredientSpawner->SpawnObject(Egg, player.Owner().Position(), Quat());
        egg.Owner().Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(player.holdingOverhead) << where;
        EXPECT_NEAR(OffTheBowl(bowl), stand.finds ? 0 : std::abs(stand.facing), 2) << where;
        Tap(InputAction::Grab);
        RunSeconds(2);
        EXPECT_EQ(egg.collected, stand.finds) << where;
        egg.Owner().SetActive(false);
    }
}

// A piece the step wants keeps its pin while the prompt names it, as a jar does; lifted, it loses it, as do the others
// while her hands are full, and thrown in, it has none again.
TEST_F(Stations, AWantedPieceKeepsItsPinUntilItIsLifted) {
    CookAtBowl([](FoodStep& step, const Vessel& bowl) { AddGathering(step, bowl, {{Egg, 9}}); });
    char_controller& player = *MireloGlobal::player();
    IngredientObject& egg = manager->sharedIngredients->Require("Egg").Require<IngredientObject>();
    RunSeconds(0.5f);
    ASSERT_TRUE(egg.arrow->PointsNow()) << "away from it";
    player.Owner().SetPose(egg.Owner().Position() - kForward * 0.1f, Quat());
    player.rigidbody->velocity = {};
    RunSeconds(0.5f);
    ASSERT_EQ(player.prompt->currentTarget, &egg.Owner());
    EXPECT_TRUE(egg.arrow->PointsNow()) << "offered";
    Tap(InputAction::Grab);
    RunSeconds(1);
    ASSERT_EQ(player.m_Holding, &egg.Owner());
    EXPECT_FALSE(egg.arrow->PointsNow()) << "lifted";
}

// Pieces stand a hand's width apart on the counter: one right beside her is offered, and one ahead, as near, first.
TEST_F(Stations, ThePromptOffersAPieceRightBesideHerAndTheOneAheadFirst) {
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    SceneObject& player = MireloGlobal::player()->Owner();
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    const auto spawn = [&](Vec3 way) -> SceneObject& {
        return manager->ingredientSpawner->SpawnObject(Egg, player.Position() + way * 0.1f + kUp * 0.05f, Quat())
            ->Owner();
    };
    const SceneObject& beside = spawn(player.Right());
    RunSeconds(1.5f);
    EXPECT_EQ(prompt.currentTarget, &beside);
    const SceneObject& ahead = spawn(player.Forward());
    RunSeconds(1.5f);
    EXPECT_EQ(prompt.currentTarget, &ahead);
}

// Seen from above and behind her, a jar at her side over a step and a half off looks within reach: it is offered, as is
// one a little behind her side; one further off at her side or at her back is not. The marked jar ahead looks within
// reach while her head covers its foot, further off still, but not once the counter shows between them.
TEST_F(Stations, AJarAtHerSideIsOfferedAsFarAsItLooksWithinReach) {
    const auto [step, vessel] = CookAtBowl([](FoodStep& step, const Vessel& bowl) {
        AddPouring(step, bowl, Flour, 999, {-4, 0, -3});
    });
    SceneObject& jar = FindComponent<PourAim>()->Owner();
    char_controller& player = *MireloGlobal::player();
    // Degrees round her from ahead, her metres from her middle to the jar's, and whether it is offered.
    for (const auto& [round, metres, offered] : {std::tuple{90.0f, 1.65f, true},
                                                 {-90.0f, 1.65f, true},
                                                 {110.0f, 1.5f, true},
                                                 {70.0f, 1.65f, true},
                                                 {90.0f, 2.0f, false},
                                                 {180.0f, 1.6f, false},
                                                 {0.0f, 2.3f, true},
                                                 {0.0f, 2.9f, false}}) {
        // Come from well away, as one offered already stays offered as she turns.
        const auto standAt = [&](float out) {
            const Vec3 her = jar.Position() - AngleAxis(round, kUp) * kForward * out * kKitchenScale;
            player.Owner().SetPose({her.x, vessel->Position().y, her.z}, Quat());
            player.rigidbody->velocity = {};
            RunFrames(4);
        };
        standAt(6);
        standAt(metres);
        EXPECT_EQ(player.prompt->currentTarget == &jar, offered) << round << " degrees, " << metres << " m";
    }
}

// The piece a marker points to is offered wherever it lies in her reach, over any nearer one, but for one she faces
// squarely with her hand all but on it. Positions as on the counter, a hand's width being 0.1 m.
TEST_F(Stations, TheMarkedPieceInReachIsOfferedButForOneUnderHerHand) {
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    SceneObject& player = MireloGlobal::player()->Owner();
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    const auto spawn = [&](Ingredients ingredient, float yaw, float hands) -> SceneObject& {
        const Vec3 way = AngleAxis(yaw, kUp) * player.Forward();
        return manager->ingredientSpawner->SpawnObject(ingredient, player.Position() + way * hands * 0.1f, Quat())
            ->Owner();
    };
    const struct {
        const char* where;
        Ingredients marked, other;
        float markedYaw, markedHands, otherYaw, otherHands;
        bool markedOffered;
        const char* label;
    } cases[] = {
        {"butter a step on, an egg nearer ahead", Butter, Egg, -5, 1.4f, 10, 0.7f, true, "Pick up Butter"},
        {"cheese at her side of ahead, an egg nearer", Cheese, Egg, -45, 1.1f, 10, 0.7f, true, "Pick up Cheese"},
        {"butter at her elbow, a strawberry ahead", Butter, Strawberry, 80, 1, 0, 0.8f, true, "Pick up Butter"},
        {"tomato ahead, a strawberry close but off to her side", Tomato, Strawberry, 0, 1, 40, 0.4f, true,
         "Pick up Tomato"},
        {"cheese at her elbow, an egg at her toes ahead", Cheese, Egg, 90, 0.9f, 10, 0.5f, false, "Pick up Egg"},
        {"butter a step on, an egg right under her hand", Butter, Egg, 0, 1.3f, 0, 0.35f, false, "Pick up Egg"},
        {"cheese at her back, an egg ahead", Cheese, Egg, 180, 0.8f, 0, 1, false, "Pick up Egg"},
        {"two tomatoes ahead, the marked one a little further", Tomato, Tomato, -10, 0.85f, 15, 0.8f, true,
         "Pick up Tomato"},
        {"butter ahead, an egg as near at her side", Butter, Egg, 0, 0.9f, 60, 0.9f, true, "Pick up Butter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        SceneObject& marked = spawn(c.marked, c.markedYaw, c.markedHands);
        marked.Add<TargetMarker>();
        SceneObject& other = spawn(c.other, c.otherYaw, c.otherHands);
        RunSeconds(1);
        EXPECT_EQ(prompt.currentTarget, c.markedOffered ? &marked : &other);
        EXPECT_EQ(prompt.uiControl->displayName, c.label);
        marked.SetActive(false);
        other.SetActive(false);
        RunFrames(4);
    }
}

// The bellows the step asks her to pump take the grab button from the jar she has just set down before them, but not
// from one she has set down by the pot and turned back to, squarely under her hand with the bellows beyond it.
TEST_F(Stations, APieceUnderHerHandBeforeTheAskedStationIsOfferedOverIt) {
    Ref<SceneObject> pot;
    Cook([&pot](SceneObject& root) {
        const Vessel vessel = AddVessel(root, "Pot", {"pot", 1, 0.4f, kWhite}, {});
        AddSimmering(AddStep(root, "Simmer", root), vessel, kWhite);
        pot = vessel.object;
    });
    char_controller& player = *MireloGlobal::player();
    const Collider& bellows = pot->Require("Bellows").Require<Collider>();
    // Degrees the bellows' middle lies off the way she faces, and her metres to it and to the jar's middle ahead.
    for (const auto& [bellowsOff, bellowsMetres, jarMetres, jarOffered] :
         {std::tuple{20.0f, 1.2f, 0.5f, true}, {10.0f, 0.45f, 0.55f, false}}) {
        SCOPED_TRACE(fmt::format("bellows {} degrees off, {} m; the jar {} m", bellowsOff, bellowsMetres, jarMetres));
        const Vec3 her =
            bellows.WorldBounds().Center() - AngleAxis(bellowsOff, kUp) * kForward * bellowsMetres * kKitchenScale;
        player.Owner().SetPose({her.x, pot->Position().y, her.z}, Quat());
        player.rigidbody->velocity = {};
        IngredientObject& jar = *manager->ingredientSpawner->SpawnObject(
            Egg, player.Owner().Position() + kForward * jarMetres * kKitchenScale, Quat());
        jar.rb->isKinematic = true;
        RunFrames(4);
        EXPECT_EQ(player.prompt->currentTarget, jarOffered ? &jar.Owner() : &bellows.Owner());
        jar.Owner().SetActive(false);
    }
}

// The marked piece offered as she faces it a step off stays offered as she turns until it lies at her side, where it
// still looks within reach; not once it is behind her. One first seen at her side that far off is not offered.
TEST_F(Stations, AMarkedPieceOfferedStaysSoAsSheTurnsItToHerSide) {
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    char_controller& player = *MireloGlobal::player();
    const ContextPrompt& prompt = *player.prompt;
    const Vec3 her = player.Owner().Position();
    const auto face = [&](float yaw) {
        player.Owner().SetPose(her, AngleAxis(yaw, kUp));
        player.rigidbody->velocity = {};
        RunFrames(6);
    };
    face(0);
    SceneObject& egg =
        manager->ingredientSpawner->SpawnObject(Egg, her + player.Owner().Forward() * 0.19f, Quat())->Owner();
    egg.Add<TargetMarker>();
    RunSeconds(1);
    ASSERT_EQ(prompt.currentTarget, &egg) << "faced";
    for (const auto& [yaw, offered] : {std::pair{-40.0f, true}, {-70.0f, true}, {-95.0f, true}, {-130.0f, false}}) {
        face(yaw);
        EXPECT_EQ(prompt.currentTarget == &egg, offered) << "turned " << yaw << " degrees from it";
    }
    face(-90);
    EXPECT_EQ(prompt.currentTarget, nullptr) << "at her side, not offered before";
}

TEST_F(Stations, EachOfManyBowlsGetsItsOwnHint) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) {
        step = AddStep(root, "Step", root);
        auto& share = root.Add<MultiCollect>();
        share.targetStep = AddHint(*step, Egg, 1);
        share.hintTemplate = {"Hint", BuildHintRow};
        share.collectParent = root.AddChild("Bowls");
        for (const float x : {0.0f, 4.0f}) {
            SceneObject& bowl = share.collectParent->AddChild("Bowl", kRight * x);
            AddTriggerBox(bowl, Vec3(2));
            bowl.Add<FoodCollect>().step = step;
        }
        step->OnActivate.Wire(share, &MultiCollect::Setup);
        WaterStep(root, 1, {step});
    });
    Drop(Egg, {});
    Drop(Egg, {});
    EXPECT_FALSE(step->requirementsMet);
    Drop(Egg, kRight * 4.0f);
    EXPECT_TRUE(step->requirementsMet);
}

TEST_F(Stations, TheWhiskCountsQuartersPushesByTheDialCanAlwaysBeRestartedAndSaysWhyAPressPushedNothing) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    for (const auto& [dial, angle] :
         {std::pair{45.0f, 0.5f}, {135.0f, 0.5f}, {180.0f, 1.0f}, {270.0f, 0.0f}, {351.0f, 0.9f}, {0.0f, 1.0f}}) {
        mixer.dial = dial;
        mixer.GetAngle();
        EXPECT_NEAR(mixer.angle, angle, 1e-4f) << dial;
    }
    EXPECT_EQ(mixer.spins, 4);

    mixer.StartPause();
    mixer.spinSpeed = kUp * 0.2f;  // too weak to reach a side
    for (int kick = 1; kick <= 2; ++kick) {
        Tap(InputAction::Jump);
        RunSeconds(8);  // run down, the batter barely holding it
        EXPECT_EQ(manager->currentPoints, 10 * kick);
    }

    // A second press in the same half turn of a turning whisk pushes nothing, and says why, until a press pushes.
    mixer.mixer->angularVelocity = kUp * 1.0f;
    RunFrames(1);
    mixer.pressed = true;
    const float speed = mixer.mixer->angularVelocity.y;
    Tap(InputAction::Jump);
    RunFrames(2);
    EXPECT_LT(mixer.mixer->angularVelocity.y, speed) << "no push";
    EXPECT_EQ(mixer.waitHint->alpha, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(mixer.waitHint->alpha, 0);
    mixer.pressed = true;
    Tap(InputAction::Jump);
    RunFrames(2);
    mixer.Owner().Require("Whisk").SetRotation({});  // on the star
    RunFrames(1);
    mixer.pressed = false;
    Tap(InputAction::Jump);
    RunFrames(2);
    EXPECT_EQ(mixer.waitHint->alpha, 0) << "a press that pushed";

    // A slow whisk runs down where it is rather than being carried on to a mark, so the paw never waits on the star
    // for a press; but once it is still, a press anywhere starts it again, though that half turn's push was spent.
    for (const float from : {40.0f, 320.0f, 150.0f}) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -from, 0));
        RunFrames(2);  // the dial reads the new place, then counts the jump to it
        const float spins = mixer.spins;
        mixer.mixer->angularVelocity = kUp * 0.15f;
        mixer.pressed = true;
        RunSeconds(6);
        EXPECT_FALSE(mixer.pressed) << from;
        EXPECT_NEAR(DeltaAngle(mixer.dial, from), 0, 15) << from;
        EXPECT_NEAR(mixer.mixer->angularVelocity.y, 0, 0.05f) << from;
        EXPECT_EQ(mixer.spins, spins) << from;
        Tap(InputAction::Jump);
        RunFrames(2);
        EXPECT_GT(mixer.mixer->angularVelocity.y, 0.1f) << from << ": a still whisk is always kicked";
        mixer.mixer->angularVelocity = Vec3(0);
        RunFrames(2);
    }
    // Nor does a press made just as it stops, short of a mark, leave it spent for good.
    mixer.Owner().Require("Whisk").SetRotation(Euler(0, -60, 0));
    RunFrames(2);
    mixer.vel = kUp * 0.5f;  // still turning, as the frame before read it
    Tap(InputAction::Jump);
    EXPECT_EQ(mixer.lastHit, 0) << "too early";
    RunSeconds(0.5f);
    Tap(InputAction::Jump);
    RunFrames(2);
    EXPECT_GT(mixer.mixer->angularVelocity.y, 0.1f) << "the still whisk kicked";

    mixer.angle = 0.25f;
    for (const auto& [past, before, after] :
         {std::tuple{false, 0.0f, 0.75f}, {true, 0.0f, -0.75f}, {true, 2.0f, 2.0f}}) {
        mixer.past = past;
        mixer.mixer->angularVelocity = kUp * before;
        mixer.RestPos();
        EXPECT_EQ(mixer.mixer->angularVelocity.y, after) << "only a slow whisk is nudged";
    }
}

// The card counts strokes, a half turn each as the player presses once a half turn: a quarter turn goes half way to
// the next, which the count shows only once it is whole, and the count is full just as the mixing is done.
// A press is taken before the physics step of its own frame, so that the dial has turned by the next frame at the
// latest, whichever frame of the steps' beat it comes in: pressed a frame apart, six presses in a row.
TEST_F(Stations, APressTurnsTheDialByTheNextFrame) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    for (int offset = 0; offset < 6; ++offset) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -30, 0));
        mixer.mixer->angularVelocity = {};
        RunSeconds(0.2f);
        RunFrames(offset);
        const float before = mixer.dial;
        Use<Input>().SetActionValue(InputAction::Jump, 1);
        RunFrames(1);
        Use<Input>().SetActionValue(InputAction::Jump, 0);
        RunFrames(1);
        EXPECT_GT(std::abs(DeltaAngle(before, mixer.dial)), 1) << "pressed " << offset << " frames into the beat";
    }
}

// Between pushes the whisk glides on a long way; once the mixing is over and the bowl taken, it stops within a moment.
TEST_F(Stations, TheWhiskGlidesOnWhileMixingAndStopsOnceItIsOver) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    Tap(InputAction::Jump);
    RunSeconds(2);
    EXPECT_GT(std::abs(mixer.mixer->angularVelocity.y), 0.5f) << "still turning two seconds after a kick";
    mixer.StopUnpause();
    RunSeconds(1);
    EXPECT_EQ(Length(mixer.mixer->angularVelocity), 0) << "still turning a second after the mixing";
}

// A rhythm finger presses once more as the count fills: that press is still the whisk's, spent on nothing, and only a
// beat later do the buttons and the jump that stand in its place take presses again.
TEST_F(Stations, APressJustAfterTheMixingIsStillTheWhisksUntilABeatHasPassed) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    RunSeconds(0.5f);
    mixer.StopUnpause();
    EXPECT_EQ(FoodMixer::Whisking(), &mixer) << "let go the moment the mixing ended";
    Tap(InputAction::Jump);
    RunSeconds(0.3f);
    EXPECT_TRUE(MireloGlobal::player()->thirp->m_IsGrounded) << "hopped at a press too many";
    RunSeconds(1.5f);
    EXPECT_EQ(FoodMixer::Whisking(), nullptr) << "still held a beat and more after the mixing";
}

TEST_F(Stations, TheMixCountGoesByHalfTurnsAndIsFullJustAsTheMixingIsDone) {
    Ref<FoodStep> step;
    Cook([&](SceneObject& root) {
        step = AddStep(root, "Step", root);
        AddMixing(*step, Bowl(root), 2, kWhite, kRight * 6.0f);
    });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    FoodHint* hint = nullptr;
    for (FoodHint* row : FindComponents<FoodHint>())
        if (row->overrideName == "Mix") hint = row;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->countLabel->text, "0/4");
    for (int quarter = 1; quarter <= 8; ++quarter) {
        const float strokeBefore = mixer.strokeAt;
        RunFrames(1);
        mixer.dial = 45.0f + 90.0f * static_cast<float>(quarter);  // the middle of the next quarter
        mixer.GetAngle();
        EXPECT_EQ(hint->countLabel->text, fmt::format("{}/4", quarter / 2)) << quarter;
        EXPECT_EQ(hint->finished, quarter == 8) << quarter;
        EXPECT_EQ(mixer.strokeAt != strokeBefore, quarter % 2 == 0) << quarter << ": the dial shows each whole stroke";
    }
}

// A cook who presses as the paw passes each mark fills the cookie's six turns, 24 quarters, in a dozen pushes, and the
// whisk keeps a pace she can follow rather than running away; presses early or late in the window fill them as soon.
TEST_F(Stations, APushOnEachMarkHoldsASteadyPaceAndFillsTheBarInADozen) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    // One press on a still whisk sets the paw turning on past the dot and round towards the star, so that a press
    // counts by when it is made rather than by waiting for the paw to stop on a mark.
    const float still = mixer.spins;
    Tap(InputAction::Jump);
    RunSeconds(4);
    EXPECT_GE(mixer.spins, still + 3);
    // Pressing a little after the mark, or well after or well before it, as a player does who is not yet in time.
    for (const float late : {5.0f, 20.0f, -20.0f}) {
        mixer.mixer->angularVelocity = Vec3(0);
        mixer.Owner().Require("Whisk").SetRotation({});
        RunSeconds(1);
        const float from = mixer.spins;
        const float startedAt = Time::Now();
        int presses = 0;
        float fastestPressedAt = 0;
        for (int frame = 0; frame < 60 * Time::kFramesPerSecond && mixer.spins < from + 24; ++frame) {
            // Degrees past the mark it last reached, the dial running down as the whisk turns.
            const float past = Repeat(-mixer.dial, 180);
            const bool stopped = std::abs(mixer.vel.y) < 0.1f;
            const bool due = stopped || std::abs(past - Repeat(late, 180)) < 3;
            if (due && !mixer.pressed) {
                // The pace of the paw as the press is timed, once the kick that starts it has worn off.
                if (!stopped && presses > 1) fastestPressedAt = std::max(fastestPressedAt, std::abs(mixer.vel.y));
                Tap(InputAction::Jump);
                ++presses;
            } else {
                RunFrames();
            }
        }
        EXPECT_GE(mixer.spins, from + 24) << late;
        EXPECT_GE(presses, 10) << late;
        EXPECT_LE(presses, 15) << late;
        if (late == 5) {
            const float windowCrossing = 2 * Radians(FoodMixer::PushWindowDegrees()) / fastestPressedAt;
            EXPECT_GT(windowCrossing, 0.3f) << "seconds for the paw to cross a mark's window, long enough to be met";
            EXPECT_LT(Time::Now() - startedAt, 12) << "seconds for the dozen strokes, pressing nearly in time";
        }
    }
}

// Tapping on a steady beat, blind to the paw, a press mostly comes too early and spends its pass, or finds the whisk
// still: it fills the count in far more presses than one on each mark does, and takes longer about it. So does mashing.
// Each beat is a case of its own, so that they run side by side.
struct SteadyBeat {
    const char* name;
    float seconds;  // between taps
    int fewest;     // presses it takes: a cook pressing on each mark takes about a dozen
};

// Names the case where ctest lists it, rather than its bytes.
void PrintTo(const SteadyBeat& beat, std::ostream* out) {
    *out << beat.name;
}

class ASteadyMasher : public Stations, public testing::WithParamInterface<SteadyBeat> {};

TEST_P(ASteadyMasher, NeedsFarMorePressesThanAPressOnEachMark) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    const auto [name, beat, fewest] = GetParam();
    mixer.mixer->angularVelocity = Vec3(0);
    mixer.Owner().Require("Whisk").SetRotation({});
    RunSeconds(1);
    const float from = mixer.spins;
    int presses = 0;
    const float startedAt = Time::Now();
    for (float next = startedAt; Time::Now() < startedAt + 60 && mixer.spins < from + 24;) {
        if (Time::Now() < next) {
            RunFrames();
            continue;
        }
        Tap(InputAction::Jump);
        ++presses;
        next += beat;
    }
    EXPECT_GE(mixer.spins, from + 24) << beat;
    EXPECT_GE(presses, fewest) << beat << " s apart";
    EXPECT_GT(Time::Now() - startedAt, 13) << beat << " s apart: seconds, longer than pressing on each mark takes";
}

INSTANTIATE_TEST_SUITE_P(Stations, ASteadyMasher,
                         testing::Values(SteadyBeat{"Every300ms", 0.3f, 40}, SteadyBeat{"Every450ms", 0.45f, 30},
                                         SteadyBeat{"Every600ms", 0.6f, 20}, SteadyBeat{"Mashing", 0.12f, 100}));

TEST_F(Stations, APressPushesJustWhereTheDialsWindowsAreDrawnAndTheyPaleOnlyWhileThePushIsSpent) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    const float half = FoodMixer::PushWindowDegrees();
    EXPECT_NEAR(mixer.upperWindow->fillAmount * 360, 2 * half, 1e-3f);
    EXPECT_NEAR(mixer.lowerWindow->fillAmount * 360, 2 * half, 1e-3f);
    // Either side of either mark, just inside the window and just outside it.
    for (const float mark : {0.0f, 180.0f})
        for (const auto& [off, pushes] : {std::pair{half - 5, true}, {5 - half, true}, {half + 5, false}}) {
            mixer.Owner().Require("Whisk").SetRotation(Euler(0, -(mark + off), 0));
            mixer.mixer->angularVelocity = kUp * 1.0f;
            mixer.pressed = false;
            RunFrames(1);
            const float before = mixer.mixer->angularVelocity.y;
            Tap(InputAction::Jump);
            RunFrames(1);
            EXPECT_EQ(mixer.lastHit > 0, pushes) << mark << " " << off;
            EXPECT_EQ(mixer.mixer->angularVelocity.y > before + 0.3f, pushes) << mark << " " << off;
            EXPECT_LT(mixer.upperWindow->color.a, 0.5f) << "spent";
        }
    mixer.pressed = false;
    RunFrames(1);
    EXPECT_GT(mixer.upperWindow->color.a, 0.8f) << "armed again";
}

// Near the star every press is graded, but one too early or too late for a grade shows no word and makes no sound:
// the dial's hint to wait is what tells of it.
TEST_F(Stations, AWhiskPressNearTheStarThatEarnsNoGradeShowsNoWord) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    UiText& verdict = *FindComponent<FeedbackPopup>()->textQuality;
    mixer.StartPause();
    mixer.step->totalProgress = 1;
    // Degrees from the star either way: right on it, a weak push, and no push at all.
    for (const auto& [off, word] : {std::pair{0.0f, "PERFECT!"}, {33.0f, ""}, {-33.0f, ""}, {45.0f, ""}}) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -off, 0));
        mixer.mixer->angularVelocity = kUp * 1.0f;
        mixer.pressed = false;
        verdict.text.clear();
        RunFrames(1);
        const int misses = Use<Audio>().TimesStarted("cook_miss");
        const int points = manager->currentPoints;
        Tap(InputAction::Jump);
        RunFrames(1);
        const bool graded = *word != 0;
        EXPECT_EQ(verdict.text, graded ? Translate(word) : "") << off;
        EXPECT_EQ(Use<Audio>().TimesStarted("cook_miss"), misses) << off;
        EXPECT_EQ(manager->currentPoints > points, graded) << off;
    }
}

// The paw is what the eye follows: it swells just where a press would earn a word, and the gold slice under the star
// Beside the dial a word tells what each press did: a push that scored on the star by its grade, any other push as
// a push, and one that pushed nothing by why: made before the paw reached a mark, after it had left it, or in a half
// turn whose push was spent. The caption under the button says the same, and what to do instead.
TEST_F(Stations, TheDialTellsWhatEachPressDid) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    const UiText& word = *mixer.pressWord;
    mixer.StartPause();
    mixer.step->totalProgress = 1;
    using enum FoodMixer::Refusal;
    // Degrees round the dial from the star, the dial running down towards it; whether this half turn's push is spent
    // already; the word, and the caption that shows with it.
    for (const auto& [dial, spent, said, caption] : {std::tuple{0.0f, false, "PERFECT!", None},
                                                     {180.0f, false, "Whisk pushed", None},
                                                     {200.0f, false, "Whisk pushed", None},
                                                     {33.0f, false, "Whisk pushed", None},
                                                     {45.0f, false, "Whisk too early", TooEarly},
                                                     {225.0f, false, "Whisk too early", TooEarly},
                                                     {315.0f, false, "Whisk too late", TooLate},
                                                     {135.0f, false, "Whisk too late", TooLate},
                                                     {0.0f, true, "Whisk spent", Spent}}) {
        const int points = manager->currentPoints;
        PressWhiskAt(mixer, dial, spent);
        EXPECT_TRUE(word.Owner().ActiveInHierarchy()) << dial;
        // A grade says beside it what it earned.
        const std::string earned = *said == 'P' ? " +10" : "";
        EXPECT_EQ(word.text, Translate(said) + earned) << dial << (spent ? " spent" : "");
        EXPECT_EQ(manager->currentPoints > points, *said == 'P') << dial << ": only the grade's word scores";
        EXPECT_EQ(mixer.waitHint->alpha > 0, caption != None) << dial;
        for (const auto& [words, of] :
             {std::pair{mixer.spentWords, Spent}, {mixer.earlyWords, TooEarly}, {mixer.lateWords, TooLate}})
            if (caption != None) {
                EXPECT_EQ(words->ActiveSelf(), caption == of) << dial;
            }
        RunSeconds(1);
        EXPECT_FALSE(word.Owner().ActiveInHierarchy()) << dial << " gone by the next half turn";
    }
    // A still whisk is kicked wherever the paw rests, and the word says it set it off.
    mixer.mixer->angularVelocity = Vec3(0);
    mixer.Owner().Require("Whisk").SetRotation(Euler(0, -120, 0));
    RunFrames(2);
    Tap(InputAction::Jump);
    RunFrames(1);
    EXPECT_EQ(word.text, Translate("Whisk started"));
}

// is drawn as wide as that, inside the pale one where a press only pushes.
TEST_F(Stations, ThePawSwellsJustWhereAPressOnTheStarWouldScore) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    mixer.step->totalProgress = 1;
    const float scoring = FoodMixer::ScoringWindowDegrees();
    EXPECT_NEAR(mixer.scoringWindow->fillAmount * 360, 2 * scoring, 1e-3f);
    EXPECT_LT(scoring, FoodMixer::PushWindowDegrees());
    // Degrees on the dial: either side of the star inside the gold, in the pale edge, at the dot, and spent.
    for (const auto& [dial, spent, scores] : {std::tuple{scoring - 4, false, true},
                                              {364 - scoring, false, true},
                                              {scoring + 4, false, false},
                                              {185.0f, false, false},
                                              {2.0f, true, false}}) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -dial, 0));
        mixer.mixer->angularVelocity = kUp * 1.0f;
        RunFrames(1);
        mixer.pressed = spent;
        RunFrames(1);
        EXPECT_EQ(mixer.paw->LocalScale().x > 1, scores) << dial << (spent ? " spent" : "");
        const int points = manager->currentPoints;
        Tap(InputAction::Jump);
        RunFrames(1);
        EXPECT_EQ(manager->currentPoints > points, scores) << dial << (spent ? " spent" : "");
        EXPECT_NEAR(mixer.paw->LocalScale().x, 1, 1e-3f) << "a press spends it";
        mixer.pressed = false;
    }
}

TEST_F(Stations, TheMarksInviteTheFirstPressAndThenSwellOnlyWhereAPressWouldPush) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    const auto scaleOf = [](const SceneObject* mark) { return mark->LocalScale().x; };
    // Still, both beat in time: over a beat each grows past its rest size and shrinks back.
    float upperMost = 1, lowerMost = 1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        upperMost = std::max(upperMost, scaleOf(mixer.upperMark));
        lowerMost = std::max(lowerMost, scaleOf(mixer.lowerMark));
    }
    EXPECT_GT(upperMost, 1.2f);
    EXPECT_GT(lowerMost, 1.2f);

    // Turning, only the mark that the paw is near swells, and not once this half turn's push is spent.
    for (const auto& [dial, pressed, upper, lower] : {std::tuple{10.0f, false, true, false},
                                                      {190.0f, false, false, true},
                                                      {10.0f, true, false, false},
                                                      {80.0f, false, false, false}}) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -dial, 0));
        mixer.mixer->angularVelocity = kUp * 3.0f;
        RunFrames(1);
        mixer.pressed = pressed;
        RunFrames(1);
        EXPECT_EQ(scaleOf(mixer.upperMark) > 1, upper) << dial << (pressed ? " spent" : "");
        EXPECT_EQ(scaleOf(mixer.lowerMark) > 1, lower) << dial << (pressed ? " spent" : "");
    }

    // Passing a side, where a new press is taken, the paw lights the ticks there, which fade before the next mark.
    ASSERT_EQ(mixer.sideTicks.size(), 2u);
    for (const float side : {90.0f, 270.0f}) {
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -(side - 20), 0));
        mixer.mixer->angularVelocity = Vec3(0);
        RunSeconds(1);
        EXPECT_NEAR(mixer.sideTicks[0]->Owner().LocalScale().x, 1, 1e-3f) << side << ": unlit away from it";
        mixer.Owner().Require("Whisk").SetRotation(Euler(0, -side, 0));
        RunFrames(2);
        for (const UiImage* tick : mixer.sideTicks) EXPECT_GT(tick->Owner().LocalScale().x, 1.3f) << side;
        RunSeconds(1);
        for (const UiImage* tick : mixer.sideTicks) EXPECT_NEAR(tick->Owner().LocalScale().x, 1, 1e-3f) << side;
    }
}

// Each press that pushes makes the mark it was made at leap and then settle; one that pushes nothing leaves it be.
TEST_F(Stations, APressThatPushesMakesItsMarkLeapAndSettle) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    for (const auto& [dial, top, pushes] :
         {std::tuple{5.0f, true, true}, {185.0f, false, true}, {50.0f, true, false}}) {
        SceneObject& mark = top ? *mixer.upperMark : *mixer.lowerMark;
        PressWhiskAt(mixer, dial);
        EXPECT_EQ(mark.LocalScale().x > 1.5f, pushes) << dial;
        RunSeconds(0.5f);
        EXPECT_LT(mark.LocalScale().x, 1.5f) << dial << " settled";
    }
}

class Oven : public Stations {
protected:
    FoodOven& Ready() {
        Cook([](SceneObject& root) {
            FoodStep& step = AddStep(root, "Step", root);
            AddBaking(step, Bowl(root), {9, 0, 2});
            WaterStep(root, 1, {step});
        });
        RunSeconds(0.5f);
        FindComponent<HamsterWheel>()->SetEnabled(false);
        return *FindComponent<FoodOven>();
    }
    FoodOven& Load() {
        FoodOven& oven = Ready();
        oven.StartBaking(MireloGlobal::player()->Owner());
        EXPECT_FALSE(oven.Busy());
        oven.StartBaking(*oven.bakeTarget);
        RunSeconds(1);
        return oven;
    }
    // Until the bar fills, at most `seconds`; what is left of them.
    float RunUntilBaked(const FoodOven& oven, float seconds) {
        for (; seconds > 0 && oven.baking; seconds -= Time::kFrameSeconds) RunFrames();
        RunFrames(2);
        return seconds;
    }
    // In the wheel's space the belt's side lies 2.55 off its middle line, to +z: a little short of where the wheel's
    // mouth begins, a hand's width off the belt.
    static constexpr Vec3 kHuggingTheBelt{-3, 0, 2.3f};
    // Holding right with the camera square to the wheel, from `start` in its space, for a few seconds at most.
    bool RunsRightIntoTheWheel(Vec3 start) {
        HamsterWheel& wheel = *FindComponent<HamsterWheel>();
        wheel.SetEnabled(true);
        char_controller& player = *MireloGlobal::player();
        player.Owner().SetPosition(wheel.Owner().LocalToWorld(start) + kUp * 0.05f * player.Owner().WorldScale().y);
        player.rigidbody->velocity = {};
        MireloGlobal::cam()->x = YawOf(wheel.Owner().Forward());
        RunFrames(2);
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, 1);
        bool wentIn = false;
        for (int frame = 0; frame < 6 * Time::kFramesPerSecond && !wentIn; ++frame) {
            RunFrames();
            wentIn = wheel.HoldsPlayer();
        }
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, 0);
        RunSeconds(0.3f);
        return wentIn;
    }
    // A word popped up over the kitchen, whether or not its canvas is drawn here.
    static bool Says(std::string_view words) {
        return std::ranges::any_of(FindComponents<UiText>(Inactive::Include), [&](const UiText* text) {
            return text->Owner().ActiveSelf() && text->text.starts_with(words);
        });
    }
};

// With the pan's rim half a step short of the belt's front side, at its mouth or further along it by the heater, the
// put-down names the belt and sets the pan on it, and the pan rides back to the belt's start; from a few steps off it
// names nothing, and the pan comes down before her on the floor.
class APanPutDownAStepShortOfTheBelt : public Oven, public testing::WithParamInterface<float> {};

TEST_P(APanPutDownAStepShortOfTheBelt, GoesOnIt) {
    FoodOven& oven = Ready();
    char_controller& player = *MireloGlobal::player();
    SceneObject& pan = *oven.bakeTarget;
    const SceneObject& catcher = *FindObject("Oven Mouth");
    const auto& box = catcher.Require<BoxCollider>();
    const Vec3 start = oven.conveyorStart->Position();
    const Vec3 along = Lerp(start, oven.conveyorEnd->Position(), GetParam());
    // Into the belt from its front, where the wheel stands.
    const Vec3 into = Flat(oven.Owner().Forward());
    const Vec3 face = catcher.LocalToWorld(box.center - kForward * box.size.z / 2.0f);
    const Vec3 side = along + into * Dot(face - along, into);
    const float step = player.Owner().WorldScale().x;
    for (const float gap : {3.0f, 0.5f}) {
        pan.Require<PickupObject>().ForceGrab();
        RunSeconds(1);
        ASSERT_TRUE(player.holdingOverhead);
        const float rim = pan.GetInChildren<Collider>()->WorldBounds().Size().z / 2;
        const Vec3 ahead = Inverse(player.Owner().Rotation()) * (pan.Position() - player.Owner().Position());
        const Quat facing = LookRotation(into, kUp);
        const Vec3 held = side - into * (gap * step + rim);
        player.Owner().SetPose(Vec3(held.x, player.Owner().Position().y, held.z) - Flat(facing * ahead), facing);
        player.rigidbody->velocity = {};
        RunSeconds(0.2f);
        const bool near = gap < 1;
        EXPECT_EQ(player.pickupOverHead->StationAhead(), std::string_view(near ? "Put on Belt" : ""))
            << gap << " steps off";
        EXPECT_FALSE(oven.Busy()) << "taken before it was put down";
        Tap(InputAction::Store);
        RunSeconds(1);
        EXPECT_EQ(oven.baking, near) << gap << " steps off";
        EXPECT_EQ(pan.IsWithin(*oven.conveyorStart->Parent()), near) << gap << " steps off";
    }
    EXPECT_LT(Distance(pan.Position(), start), 0.01f) << "ridden to the start";
}

// Of the belt's travel from its start: at its mouth, and by the heater, between the oven's front legs.
INSTANTIATE_TEST_SUITE_P(Oven, APanPutDownAStepShortOfTheBelt, testing::Values(0.0f, 0.5f));

// Running right along the belt from its mouth, hugging it, she passes behind the wheel's middle line: with the pan on
// the belt the wheel draws her in from there; before, she runs on past it, as one who only walks to the belt's end.
TEST_F(Oven, RunningAlongTheBeltGoesIntoTheWheelOnlyWithThePanOnIt) {
    FoodOven& oven = Ready();
    EXPECT_FALSE(RunsRightIntoTheWheel(kHuggingTheBelt)) << "drawn in with nothing on the belt";
    oven.StartBaking(*oven.bakeTarget);
    RunSeconds(1);
    ASSERT_TRUE(oven.baking);
    EXPECT_TRUE(RunsRightIntoTheWheel(kHuggingTheBelt)) << "run past the wheel with the pan on the belt";
}

// Having put the pan on from the belt's end, or from behind its mouth, a run right takes her round to the front and
// in: no way runs behind the belt and past the wheel, nor does the end stop her.
class RunningRightFromTheMouth : public Oven, public testing::WithParamInterface<Vec3> {};

TEST_P(RunningRightFromTheMouth, GoesIntoTheWheel) {
    FoodOven& oven = Ready();
    oven.StartBaking(*oven.bakeTarget);
    RunSeconds(1);
    ASSERT_TRUE(oven.baking);
    EXPECT_TRUE(RunsRightIntoTheWheel(GetParam()));
}

// In the wheel's space: against the belt's end, which is 7.1 to the left, and behind its mouth, past its back side at
// 4.65.
INSTANTIATE_TEST_SUITE_P(Oven, RunningRightFromTheMouth, testing::Values(Vec3{-8.4f, 0, 3.6f}, Vec3{-9.4f, 0, 5.1f}));

TEST_F(Oven, OneSteadyRunBakesThroughForFullPoints) {
    FoodOven& oven = Load();
    oven.Spin(-1);
    RunSeconds(1);
    EXPECT_EQ(oven.conveyorProgress + oven.progress, 0);
    oven.Spin(1);
    const float left = RunUntilBaked(oven, 12);
    EXPECT_TRUE(Says("Unburnt bonus!")) << "the done moment is named";
    RunSeconds(left);
    EXPECT_EQ(manager->currentPoints, 74);
    EXPECT_TRUE(oven.step->finished);
}

// From her first step in the wheel, the belt's slats carry the pan along at its pace, and the belt is heard in full;
// standing still, it falls silent.
TEST_F(Oven, TheBeltIsSeenAndHeardToRunFromTheStart) {
    FoodOven& oven = Load();
    const SceneObject& slats = *FindObject("Slats");
    const auto along = [&oven](const SceneObject& thing) { return oven.Owner().WorldToLocal(thing.Position()).x; };
    const float pan = along(*oven.bakeTarget), slat = along(slats);
    oven.Spin(1);
    RunSeconds(0.25f);
    EXPECT_GT(along(*oven.bakeTarget) - pan, 0.1f);
    EXPECT_NEAR(along(slats) - slat, along(*oven.bakeTarget) - pan, 0.01f);
    const ReactiveAudio& belt = *oven.audioConveyor;
    EXPECT_GT(belt.source.at(1)->volume, 0.9f * belt.loopVolume);
    oven.Spin(0);
    RunSeconds(0.5f);
    EXPECT_EQ(belt.source.at(1)->volume, 0);
}

TEST_F(Oven, APanCanKeepItsLookAndComeOutElsewhere) {
    FoodOven& oven = Load();
    SceneObject& pan = *oven.bakeTarget;
    const auto& liquid = *pan.GetInChildren<LiquidContainer>();
    const Color raw = liquid.liquidColor;
    SceneObject& rack = oven.Owner().AddChild("Rack", {3, 0, -3});
    oven.SetEndTarget(rack);
    oven.ToggleMatChange(false);
    oven.Spin(1);
    for (int frame = 0; frame < 12 * Time::kFramesPerSecond && oven.Busy(); ++frame) RunFrames();
    EXPECT_THAT(pan.Position(), Near(rack.Position()));
    EXPECT_TRUE(liquid.liquidColor == raw && liquid.liquidRender->material != oven.bakedMat);
}

TEST_F(Oven, StandingUnderTheHeaterBurnsAndForfeitsTheBonus) {
    FoodOven& oven = Load();
    oven.conveyorProgress = 0.45f;
    // The pan's marker on the bar glows where it burns, before the burn costs anything, so the warning comes in time;
    // raw or baked slices never glow.
    const BakeDisplay& display = *oven.coverageMat;
    const auto glows = [&display](float amount) {
        return display.ShownColorOf(amount).r > display.ColorOf(amount).r + 0.1f;
    };
    for (const float amount : {0.0f, 0.5f, 1.0f}) EXPECT_FALSE(glows(amount)) << amount;
    bool warned = false;
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame) {
        RunFrames();
        if (oven.burnCount == 0) warned = warned || std::ranges::any_of(display.progress, glows);
    }
    EXPECT_TRUE(warned);
    oven.Spin(1);
    const float left = RunUntilBaked(oven, 8);
    EXPECT_TRUE(Says("Baked, but burnt")) << "the done moment names the burn that cost the bonus";
    RunSeconds(left);
    EXPECT_GT(oven.burnCount, 1);
    EXPECT_EQ(manager->currentPoints, oven.pointsScored);
    EXPECT_TRUE(oven.step->finished);
}

// A pause in the wheel burns by its length, not by chance: a blink's anywhere under the heater costs nothing, a
// second's burns the tray. Where the pan stands on the belt, how long she stops, and whether it burns.
struct OvenPause {
    float at, seconds;
    bool burns;
};

void PrintTo(const OvenPause& pause, std::ostream* out) {
    *out << pause.at << " along, " << pause.seconds << " s";
}

class PausingInTheWheel : public Oven, public testing::WithParamInterface<OvenPause> {};

TEST_P(PausingInTheWheel, BurnsByTheLengthOfThePause) {
    const auto [at, pause, burns] = GetParam();
    FoodOven& oven = Load();
    oven.Spin(1);
    while (oven.baking && oven.conveyorProgress < at) RunFrames();
    oven.Spin(0);
    RunSeconds(pause);
    oven.Spin(1);
    RunUntilBaked(oven, 12);
    EXPECT_FALSE(oven.baking) << "never baked through";
    EXPECT_EQ(oven.burnCount > 0, burns) << pause << " s at " << at;
}

INSTANTIATE_TEST_SUITE_P(Oven, PausingInTheWheel,
                         testing::Values(OvenPause{0.45f, 0.3f, false}, OvenPause{0.5f, 0.3f, false},
                                         OvenPause{0.55f, 0.3f, false}, OvenPause{0.6f, 0.3f, false},
                                         OvenPause{0.45f, 1.0f, true}, OvenPause{0.5f, 1.0f, true}));

// Walking straight at the dough, she is stopped at the board's rim rather than climb onto it, and from there the
// toss is offered and begins: what the step's card says of it holds wherever she meets the board.
TEST_F(Stations, WalkedIntoTheBoardSheTossesTheDoughFromBesideIt) {
    Ref<SceneObject> board;
    Cook([&](SceneObject& root) {
        const Vessel vessel = AddVessel(root, "Board", {"pizza_board", 1.1f, 0.24f, kWhite}, {});
        board = vessel.object;
        AddTossing(AddStep(root, "Step", root), vessel);
    });
    SceneObject& player = MireloGlobal::player()->Owner();
    const Vec3 ahead = Normalized(Flat(MireloGlobal::cam()->Owner().Forward()));
    board->SetPosition(Vec3(player.Position().x, board->Position().y, player.Position().z) + ahead * 0.4f);
    RunSeconds(0.5f);
    Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
    RunSeconds(2.5f);
    Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
    RunSeconds(0.3f);
    EXPECT_LT(player.Position().y, board->Position().y + 0.005f) << "up on the dough";
    EXPECT_LT(Distance(Flat(player.Position()), Flat(board->Position())), 0.2f) << "walked up to it";
    EXPECT_EQ(MireloGlobal::player()->prompt->currentTarget, board->Find("Dough Ball"));
    Tap(InputAction::Grab);
    RunSeconds(0.5f);
    EXPECT_TRUE(FindComponent<FoodQTE>()->playing) << "the toss begins";
}

TEST_F(Stations, ASpawnedPieceFallsWhereItIsPutAndThenStandsFastWhenWalkedInto) {
    Cook([](SceneObject& root) { WaterStep(root, 1); });
    SceneObject& player = MireloGlobal::player()->Owner();
    my_Cam& cam = *MireloGlobal::cam();
    const Vec3 start = player.Position();
    const ViewAngles view = ViewAnglesOf(cam);
    constexpr float kGap = 0.08f;  // metres from her to the piece's middle
    constexpr float kSettleSeconds = 3;
    const Vec3 ahead = start + Normalized(Flat(cam.Owner().Forward())) * kGap + kUp * 0.1f;
    for (int round = 0; round < 2; ++round) {  // the second takes the same piece from the pool
        IngredientObject& piece = *manager->ingredientSpawner->SpawnObject(Egg, ahead, Quat());
        RunSeconds(1.5f);
        // It may rock a while on landing, and a rocking piece is hers to push: she walks into it once it is still.
        const Rigidbody& body = *piece.Owner().Get<Rigidbody>();
        for (float seconds = kSettleSeconds; seconds > 0 && !body.IsSleeping(); seconds -= Time::kFrameSeconds)
            RunFrames();
        EXPECT_TRUE(body.IsSleeping()) << "it comes to rest";
        const Vec3 rest = piece.Owner().Position();
        EXPECT_LT(rest.y, ahead.y - 0.05f) << "it falls";
        // It lands turned a little by chance, and she would slide along a turned face of its many-sided solid: she
        // walks at its middle with the view turned as the piece was, so she meets it as square on as it was put.
        TurnViewTo(cam, {view.yaw + EulerAngles(piece.Owner().Rotation()).y, view.pitch});
        const Vec3 heading = Normalized(Flat(cam.Owner().Forward()));
        player.SetPosition(Flat(rest - heading * kGap) + kUp * start.y);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        RunSeconds(1);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        EXPECT_LT(Distance(Flat(player.Position()), Flat(rest)), 0.06f) << "the player walks up to it";
        EXPECT_THAT(piece.Owner().Position(), Near(rest, 0.002f)) << "it is not shoved";
        piece.Owner().SetActive(false);
        player.SetPosition(start);
        TurnViewTo(cam, view);
        RunSeconds(0.5f);
    }
}

TEST_F(Stations, TheSpawnerReusesHiddenPiecesAndFetchesStrays) {
    IngredientSpawner& spawner = *manager->ingredientSpawner;
    const Vec3 home = spawner.Owner().Position();
    EXPECT_FALSE(spawner.SpawnObject(Batter, spawner.Owner()));
    IngredientObject& stray = *spawner.SpawnObject(Egg, home + kRight * 0.6f, Quat());
    IngredientObject& kept = *spawner.SpawnObject(Egg, home + kRight * 0.6f, Quat());
    kept.stopDespawn = true;
    spawner.CheckRange(Egg, home, {});
    EXPECT_THAT(stray.Owner().Position(), Near(home));
    EXPECT_THAT(kept.Owner().Position(), Near(home + kRight * 0.6f));

    stray.StartDespawn();
    stray.despawnTime = 0;
    RunFrames(2);
    EXPECT_EQ(spawner.GetActive(Egg), 1);
    EXPECT_EQ(spawner.SpawnObject(Egg, spawner.Owner()), &stray);
}

TEST_F(Stations, APieceOfTheSceneJoinsThePoolAndDespawnsOnceCooked) {
    IngredientSpawner& spawner = *manager->ingredientSpawner;
    IngredientObject& piece = AddPiece(*spawner.Owner().Parent(), Lemon, {});
    spawner.AddToPool(Lemon, piece.Owner());
    EXPECT_THAT(spawner.GetPool(Lemon), testing::ElementsAre(&piece));
    EXPECT_TRUE(spawner.HasTemplate(Lemon) && !spawner.IsPour(Lemon) && spawner.IsPour(Tea) &&
                !spawner.HasTemplate(Tea));
    piece.SetGlobalScale(0.3f);
    EXPECT_THAT(piece.Owner().WorldScale(), Near(Vec3(0.3f)));
    piece.despawnTime = 0.1f;
    piece.CookSpawn();
    RunSeconds(0.2f);
    EXPECT_EQ(spawner.GetActive(Lemon), 0);
}

TEST_F(Stations, AStepMovesItsPiecesThroughTheirStagesAndStopsAtTheLast) {
    Ref<FoodStep> step;
    Ref<IngredientObject> piece;
    Cook([&](SceneObject& root) {
        step = WaterStep(root, 1);
        step->ingredientsParent = root.AddChild("Pieces");
        piece = AddPiece(*step->ingredientsParent, Egg, {});
    });
    std::string story;
    for (const std::string name : {"raw", "soft", "hard"}) {
        IngredientStage& stage = piece->stages.emplace_back(name);
        stage.OnEnterStage.Listen(*step, [&story, name] { story += " +" + name; });
        stage.OnExitStage.Listen(*step, [&story, name] { story += " -" + name; });
    }
    step->SetChildrenStage(1);
    piece->AdvanceStage(), piece->AdvanceStage(), piece->ResetStage();
    EXPECT_EQ(story, " -raw +soft -soft +hard +raw");
}

TEST_F(Stations, AWildPieceFliesToANearPlayerOrGoesBackToItsAnimal) {
    IngredientManager& world = *MireloGlobal::food()->ingredientManager;
    SceneObject& player = MireloGlobal::player()->Owner();
    int givenBack = 0;
    for (const float metres : {1.5f, 6.0f}) {
        IngredientObject& piece = *world.SpawnIngredient(Egg);
        piece.Owner().SetPosition(player.Position() + Vec3(metres, 0.2f, 0));
        piece.spawnerAnimal = [&](Ingredients) { ++givenBack; };
        piece.despawnTime = 3.5f;
        piece.WildSpawn(player);
    }
    RunSeconds(1.9f);
    EXPECT_EQ(FindStock(world.ingredientStock, Egg)->stock, 0);
    RunSeconds(2);
    EXPECT_EQ(FindStock(world.ingredientStock, Egg)->stock, 1);
    EXPECT_EQ(givenBack, 1);
}

TEST_F(Stations, DecoratingTakesTheCameraAndGivesItBack) {
    auto& station = Build([](SceneObject& cake) {
                        auto& decorating = cake.Add<CookingManager>();
                        decorating.CamTarget = cake;
                        decorating.Decorator = cake.AddChild("Tools");
                        decorating.CakeCollider = cake.Add<BoxCollider>();
                        decorating.fixedCam = true;
                    }).Require<CookingManager>();
    const my_Cam& cam = *MireloGlobal::cam();
    RunSeconds(0.2f);
    EXPECT_FALSE(station.Decorator->ActiveSelf());
    station.EnterDecor();
    EXPECT_FALSE(station.active);
    RunSeconds(0.6f);
    EXPECT_TRUE(station.active && cam.freezeAngle && cam.target == &station.Owner() && MireloGlobal::UIReserved());
    station.ExitDecor();
    RunFrames();
    EXPECT_FALSE(cam.freezeAngle || cam.target == &station.Owner() || MireloGlobal::UIReserved());
}

// How each way of pressing fares over the dozen strokes of the cookie's mixing: presses, seconds and points. A press
// each time the paw reaches a mark, even a frame or two late, must win on all three over any beat, however it falls,
// so that the rhythm the dial teaches is the one that pays; else a tapper collects the kicks of a stopped whisk. Each
// beat is a case of its own, so that they run side by side.
struct TappedBeat {
    const char* name;
    const char* way;
    float seconds;  // between taps
};

void PrintTo(const TappedBeat& beat, std::ostream* out) {
    *out << beat.name;
}

class WhiskWays : public Stations, public testing::WithParamInterface<TappedBeat> {
protected:
    struct Outcome {
        int presses = 0;
        float seconds = 0;
        int points = 0;
    };
    using Way = std::function<bool(float since, float pastMark, bool stopped)>;
    /// Presses by `press`, asked each frame, from a still whisk on the star until the dozen strokes are in.
    Outcome Whisk(FoodMixer& mixer, const Way& press) {
        mixer.mixer->angularVelocity = Vec3(0);
        mixer.Owner().Require("Whisk").SetRotation({});
        RunSeconds(1);
        mixer.pressed = false;
        const float from = mixer.spins;
        const int points = manager->currentPoints;
        const float startedAt = Time::Now();
        Outcome outcome;
        while (Time::Now() < startedAt + 60 && mixer.spins < from + kQuartersInADozenStrokes) {
            // Degrees past the mark it last reached, the dial running down as the whisk turns.
            const float pastMark = Repeat(-mixer.dial, 180);
            if (press(Time::Now() - startedAt, pastMark, std::abs(mixer.vel.y) < 0.1f)) {
                Tap(InputAction::Jump);
                ++outcome.presses;
            } else {
                RunFrames();
            }
        }
        outcome.seconds = Time::Now() - startedAt;
        outcome.points = manager->currentPoints - points;
        EXPECT_GE(mixer.spins, from + kQuartersInADozenStrokes);
        return outcome;
    }
    /// A cook who presses `late` frames after the paw comes onto each mark, and on a still paw wherever it rests.
    static Way OnTheMarks(int late) {
        return [late, last = 180.0f, due = -1](float, float pastMark, bool stopped) mutable {
            if (pastMark < std::exchange(last, pastMark)) due = late;
            if (due >= 0 && due-- == 0) return true;
            return stopped;
        };
    }
    /// One who taps on a steady beat, blind to the paw, the first tap `phase` seconds in.
    static Way OnABeat(float seconds, float phase) {
        return [seconds, next = phase](float since, float, bool) mutable {
            if (since < next) return false;
            next += seconds;
            return true;
        };
    }
    static constexpr float kQuartersInADozenStrokes = 24;
};

TEST_P(WhiskWays, PressingOnTheMarksBeatsTappingAndMashingOnPressesTimeAndPoints) {
    Cook([](SceneObject& root) { AddMixing(AddStep(root, "Step", root), Bowl(root), 99, kWhite, kRight * 6.0f); });
    RunSeconds(0.5f);
    auto& mixer = *FindComponent<FoodMixer>();
    mixer.StartPause();
    mixer.step->totalProgress = 1;  // past the first stroke, from which presses score
    std::string table;
    const auto measure = [&](const std::string& way, const Way& press) {
        const Outcome outcome = Whisk(mixer, press);
        table +=
            fmt::format("{}: {} presses, {:.1f} s, {} points\n", way, outcome.presses, outcome.seconds, outcome.points);
        return outcome;
    };
    // The worst of the cook on the marks, a frame or two late as a hand is.
    Outcome onMarks{0, 0, 1 << 20};
    for (const int late : {0, 1, 2}) {
        const Outcome pressed = measure(fmt::format("on the marks, {} frames late", late), OnTheMarks(late));
        onMarks = {std::max(onMarks.presses, pressed.presses), std::max(onMarks.seconds, pressed.seconds),
                   std::min(onMarks.points, pressed.points)};
    }
    const TappedBeat& beat = GetParam();
    for (const float phase : {0.0f, 0.1f, 0.2f}) {
        const Outcome tapped = measure(fmt::format("{}, from {} s", beat.way, phase), OnABeat(beat.seconds, phase));
        EXPECT_LT(onMarks.presses, tapped.presses) << beat.way << " from " << phase;
        EXPECT_LT(onMarks.seconds, tapped.seconds) << beat.way << " from " << phase;
        EXPECT_GT(onMarks.points, tapped.points) << beat.way << " from " << phase;
    }
    RecordProperty("ways", table);
    if (HasFailure()) ADD_FAILURE() << table;
}

INSTANTIATE_TEST_SUITE_P(Beats, WhiskWays,
                         testing::Values(TappedBeat{"Every300ms", "every 0.3 s", 0.3f},
                                         TappedBeat{"Every450ms", "every 0.45 s", 0.45f},
                                         TappedBeat{"Every600ms", "every 0.6 s", 0.6f},
                                         TappedBeat{"Mashing", "mashing", 0.12f}));

}  // namespace
}  // namespace mirelo
