#include <fmt/core.h>

#include "content/hud/modes.h"
#include "content/world/village.h"
#include "engine/assets/image.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/text_table.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/ui/ui_text.h"
#include "engine/window/screen.h"
#include "game/animals/animal_manager.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/input_action.h"
#include "game/items/house/bed.h"
#include "game/items/house/cafe_wallpaper.h"
#include "game/items/house/chair.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/cutaway/indoor_view.h"
#include "game/items/house/cutaway/multi_cafe.h"
#include "game/items/house/cutaway/set_oblique_frustrum.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/furnishing/furniture_piece.h"
#include "game/items/house/furnishing/grass_flattener.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/items/house/furnishing/stacked_pieces.h"
#include "game/items/house/furnishing/stairs_way.h"
#include "game/items/house/my_cursor.h"
#include "game/items/house/stairs_guide.h"
#include "game/items/inventory/inv_controller.h"
#include "game/items/items_fixture.h"
#include "game/items/pick_up_item.h"
#include "game/items/screens/item_description_ui.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/camera/my_cam.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/screen_fade.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/records/save_furniture.h"
#include "game/shell/records/save_inventory.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

const Vec3 kIndoors{308, 48.55f, -44};
const Vec3 kUpstairs{308, 51.85f, -44};
const Vec3 kLawn{317, 48.5f, -54};
const Vec3 kLane{308, 48.6f, -62};

class House : public ItemsTest {
protected:
    void GoTo(Vec3 place) {
        player->Owner().SetPosition(place);
        RunFrames(3);
    }

    static Item Named(std::string_view name) { return ItemDatabase().getItemByName(name).value(); }

    /// A villager's bubble, on a thing a figure tall, that leads the way there.
    TargetMarker& AddLeadingMarker() {
        auto& marker = NewObject("Thing").Add<TargetMarker>();
        marker.showsTheWay = true;
        marker.worldOffset = kUp * 1.8f;
        return marker;
    }

    PickUpItem& Spawn(std::string_view name) {
        cursor.OpenCursor();
        cursor.item_Spawn(Named(name));
        RunSeconds(0.3f);
        return *cursor.heldPickup;
    }

    PickUpItem& Place(std::string_view name) {
        PickUpItem& piece = Spawn(name);
        cursor.Selection();
        return piece;
    }

    int Count(std::string_view name) const {
        return std::ranges::count(house.root->GetAllInChildren<PickUpItem>(), name,
                                  [](const PickUpItem* piece) { return piece->item.itemName; });
    }

    static float GrassAt(Vec3 place) {
        const auto& grass = *FindComponent<GrassFlattener>();
        return grass.terrain->GetWeights(Vec2i(grass.getTerrainRelativeAlphaPosition(place)), {1, 1}).At(0, 0, 2);
    }

    static PickUpItem& PieceIn(SceneObject& area, std::string_view name) {
        for (PickUpItem* piece : area.GetAllInChildren<PickUpItem>())
            if (piece->item.itemName == name) return *piece;
        throw std::runtime_error("no such piece");
    }

    /// Holds the stick towards the place, as the view turns it, until the cursor is there or the time is up.
    void SteerCursor(Vec3 place, float seconds) {
        Input& input = Use<Input>();
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            const Vec3 way = Flat(place - cursor.Owner().Position());
            if (Length(way) < 0.05f) break;
            const Camera* camera = Camera::Main();
            const Vec3 forward = camera ? Normalized(Flat(camera->Owner().Forward())) : kForward;
            const Vec3 right = camera ? camera->Owner().Right() : kRight;
            input.SetActionValue(InputAction::MoveHorizontal, Dot(Normalized(way), right));
            input.SetActionValue(InputAction::MoveVertical, Dot(Normalized(way), forward));
            RunFrames();
        }
        input.SetActionValue(InputAction::MoveHorizontal, 0);
        input.SetActionValue(InputAction::MoveVertical, 0);
        RunFrames(3);
    }

    /// Takes the piece from beside its middle, where nothing stands on it to be taken instead.
    void TakeByItsEdge(const PickUpItem& piece) {
        cursor.Owner().SetPosition(piece.Owner().Position() + kRight * 0.4f);
        RunFrames(2);
        cursor.Selection();
        ASSERT_EQ(cursor.heldPickup, &piece);
    }

    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    static Pose PoseOf(const PickUpItem& piece) { return {piece.Owner().Position(), piece.Owner().Rotation()}; }

    /// The piece is where it was, and the record keeps it there.
    static bool Saved(const FurnitureData& record, const PickUpItem& piece, const Pose& pose) {
        const auto near = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
        if (Distance(piece.Owner().Position(), pose.position) > 0.01f || !near(piece.Owner().Rotation(), pose.rotation))
            return false;
        for (std::size_t i = 0; i < record.furnitureItems.size(); ++i)
            if (record.furnitureItems[i] == piece.item.itemID && Distance(record.position[i], pose.position) < 0.01f &&
                near(record.rotation[i], pose.rotation))
                return true;
        return false;
    }

    /// Further into one another than pieces may touch.
    static bool Overlap(const PickUpItem& a, const PickUpItem& b) {
        constexpr float kTouchMetres = 0.03f;
        const Bounds one = a.col->WorldBounds(), other = b.col->WorldBounds();
        const Vec3 into = glm::min(one.max, other.max) - glm::max(one.min, other.min);
        return std::min({into.x, into.y, into.z}) > kTouchMetres;
    }

    /// Where a place is in the piece's own space.
    static Vec3 OnPiece(const PickUpItem& piece, const PickUpItem& other) {
        return piece.Owner().WorldToLocal(other.Owner().Position());
    }

    EnterHouse& house = *MireloGlobal::house();
    my_cursor& cursor = *MireloGlobal::furniture();
};

TEST_F(House, AnAnimalStopsToGreetHerButNotTheHiddenPlayerInFurnitureMode) {
    GoTo(kIndoors);
    kitty_AI& cat = *MireloGlobal::animals()->GetAnimals().front();
    cat.m_Animal->Teleport(kIndoors + player->Owner().Forward() * 0.6f);
    RunSeconds(2);
    ASSERT_TRUE(cat.mAI->paused) << "greeting her";
    cursor.OpenCursor();
    RunSeconds(1);
    EXPECT_FALSE(cat.mAI->paused) << "free while the mode is open";
}

TEST_F(House, KnowsThePlayersAreaAndHidesTheUpperFloorFromBelow) {
    SceneObject& cat = NewObject("Cat", kUpstairs);
    const auto topShadows = [&] {
        return house.TopFurniture->Require<MeshCombinerRuntime>().finalResult->GetInChildren<Renderer>()->shadows;
    };
    GoTo(kLane);
    EXPECT_FALSE(player->m_House);
    EXPECT_FALSE(cursor.OpenCursor());

    GoTo(kUpstairs);
    EXPECT_EQ(player->m_House, house.root);
    EXPECT_EQ(house.Furniture, house.TopFurniture);
    EXPECT_FALSE(house.AnimalUpstairs(cat));
    EXPECT_EQ(topShadows(), ShadowCasting::On);

    GoTo(kIndoors);
    EXPECT_EQ(house.Furniture, house.BottomFurniture);
    EXPECT_TRUE(house.AnimalUpstairs(cat));
    EXPECT_EQ(topShadows(), ShadowCasting::ShadowsOnly);

    player->tiny = true;
    GoTo(kLawn);
    EXPECT_TRUE(house.insideHouse);
    player->tiny = false;
    RunFrames();
    EXPECT_EQ(house.Furniture, house.YardFurniture);
}

// Under the floor she stands on or over the cut, what is there is still drawn but hidden: no bubble or marker may float
// over it.
TEST_F(House, WhatIsOnTheOtherFloorFromTheOneSheSeesIsOutOfSight) {
    SceneObject& below = NewObject("Below", kIndoors);
    SceneObject& above = NewObject("Above", kUpstairs);
    SceneObject& yard = NewObject("Yard", kLawn);
    const struct {
        const char* where;
        Vec3 place;
        bool belowHidden, aboveHidden;
    } cases[] = {
        {"upstairs", kUpstairs, true, false},
        {"downstairs", kIndoors, false, true},
        {"out in the lane, looking in over the cut walls", kLane, false, true},
    };
    for (const auto& [where, place, belowHidden, aboveHidden] : cases) {
        SCOPED_TRACE(where);
        GoTo(place);
        EXPECT_EQ(house.HidesFromView(below), belowHidden);
        EXPECT_EQ(house.HidesFromView(above), aboveHidden);
        EXPECT_FALSE(house.HidesFromView(yard)) << "the yard is open to the sky";
    }
    GoTo(kUpstairs + kForward * 1.5f);
    RunSeconds(1);
    below.SetPosition(player->Owner().Position() - kUp * (kUpstairs.y - kIndoors.y));
    EXPECT_FALSE(InSight(*Camera::Main(), below)) << "right under her, on the screen, but under the floor";
    EXPECT_TRUE(InSight(*Camera::Main(), player->Owner()));
}

// Someone the camera sees only through a solid thing, as a keeper behind the counter of her stall, is not in plain
// sight, and so a bubble stays over where she stands; what is not of the layers that hide, such as a lamp post, leaves
// her seen.
TEST_F(House, SomeoneBehindSomethingSolidIsNotInPlainSight) {
    GoTo(kLane);
    RunSeconds(1);
    Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Owner().Position();
    const Vec3 ahead = Normalized(Flat(camera.Owner().Forward()));
    // Well past her, so that what stands between does not stand between the camera and her too, which it would dodge.
    SceneObject& someone = NewObject("Someone", Vec3(eye.x, kLane.y, eye.z) + ahead * 12.0f);
    const LayerMask hiders = MaskOf(layer::kDefault);
    ASSERT_TRUE(InSight(camera, someone));
    EXPECT_TRUE(InPlainSight(camera, someone, hiders)) << "nothing between";
    const auto between = [&](int layer) -> SceneObject& {
        return Build([&](SceneObject& made) {
            made.layer = layer;
            made.SetPosition(Vec3(eye.x, kLane.y, eye.z) + ahead * 10.0f);
            made.Add<BoxCollider>().size = {3, 8, 0.5f};
        });
    };
    SceneObject& counter = between(layer::kDefault);
    RunFrames(2);
    EXPECT_FALSE(InPlainSight(camera, someone, hiders)) << "behind the counter";
    counter.SetActive(false);
    between(layer::kPole);
    RunFrames(2);
    EXPECT_TRUE(InPlainSight(camera, someone, hiders)) << "behind what does not hide";
}

// Where the yard's fence stands between her and the thing, the way leads through the gate that makes the shortest
// walk, round the fence's corners until the gate is in the clear, and then to the gate itself, never to a point before
// or past it that would hop on as she reached it. Once she has reached the gate, in line with its opening, she is led
// on as from its far side: to the thing itself, or to the door of the house it is in.
TEST_F(House, TheWayInOrOutOfTheYardLeadsThroughTheNearestGateAndRoundTheFence) {
    constexpr float kGround = 48.6f;
    const Vec3 door{308, kGround, -49.94f}, store{291, kGround, -69.5f};
    const struct {
        const char* where;
        Vec3 from, to;
        std::optional<Vec2> way;  ///< x and z
    } cases[] = {
        {"from the square to the door, in by the arch", {308, kGround, -72}, door, Vec2(308, -58)},
        {"before the arch, to the arch", {308.5f, kGround, -60}, door, Vec2(308, -58)},
        {"a step from the arch, not yet in it: still to the arch", {308.5f, kGround, -59}, door, Vec2(308, -58)},
        {"stepping into the arch, reached it: to the door itself", {308.3f, kGround, -58.5f}, door, std::nullopt},
        {"beside the arch in the yard, to it and not back from it", {306.6f, kGround, -57.6f}, kLane, Vec2(308, -58)},
        {"in the arch, where a bubble past it would sit on her: to the door itself",
         {307.8f, kGround, -58.3f},
         door,
         std::nullopt},
        {"in the arch, on the way out: to the store itself", {307.8f, kGround, -58.3f}, store, std::nullopt},
        {"in the arch, on the way in to the bed upstairs: on to the door, not straight at the bed",
         {307.8f, kGround, -58.3f},
         kUpstairs + kForward * 2.0f,
         Vec2(308, -48.3f)},
        {"come along the fence to beside the garden gate: into the gate, not on past its post",
         {297.6f, kGround, -58.6f},
         door,
         Vec2(298.5f, -58)},
        {"from the square to the bed upstairs, first in by the arch",
         {308, kGround, -72},
         kUpstairs + kForward * 2.0f,
         Vec2(308, -58)},
        {"from the general store, in by the garden gate nearer it", store, door, Vec2(298.5f, -58)},
        {"from the neighbour's garden, in by the wide gate in the side", {285, kGround, -55}, door, Vec2(295, -56)},
        {"from behind the yard, round its corner to the side gate", {300, kGround, -33}, door, Vec2(293.8f, -33.8f)},
        {"from the lawn to the store, out by the arch", kLawn, store, Vec2(308, -58)},
        {"from behind the café to the store, round it to the garden gate",
         {309, kGround, -36.5f},
         store,
         Vec2(300.2f, -36.6f)},
        {"from the café to the store, out of its door first, at the door itself", kIndoors, store, Vec2(308, -48.3f)},
        {"a step into the doorway on the way out: on to the gate nearer the store",
         {308.2f, kGround, -48.1f},
         store,
         Vec2(298.5f, -58)},
        {"a step into the doorway, to the lawn: to the lawn itself", {308.2f, kGround, -48.1f}, kLawn, std::nullopt},
        {"a step into the doorway, to the bed upstairs: back to the stairs",
         {308.2f, kGround, -48.1f},
         kUpstairs + kForward * 2.0f,
         Vec2(house.stairsFoot->Position().x, house.stairsFoot->Position().z)},
        {"a step short of the doorway on the way out: still to the door",
         {308.2f, kGround, -47.4f},
         store,
         Vec2(308, -48.3f)},
        {"on the doorstep, to someone in the café: straight in to them", door, kIndoors, std::nullopt},
        {"on the doorstep, to the bed upstairs: still in by the door", door, kUpstairs + kForward * 2.0f,
         Vec2(308, -48.3f)},
        {"from the lawn to someone in the café: in by the door", kLawn, kIndoors, Vec2(308, -48.3f)},
        {"from the lawn to the door: no fence between", kLawn, door, std::nullopt},
        {"from the lane to the store: no fence between", kLane, store, std::nullopt},
    };
    for (const auto& [where, from, to, way] : cases) {
        SCOPED_TRACE(where);
        SceneObject& thing = NewObject(where);
        thing.SetPosition(to);
        GoTo(from);
        const std::optional<HouseWay> led = house.WayTo(thing);
        ASSERT_EQ(led.has_value(), way.has_value());
        if (way) {
            EXPECT_LT(Length(Vec2(led->point.x, led->point.z) - *way), 0.15f);
        }
    }
}

// Where two gates make about the same walk, a step aside leaves the bubble in the gate it stood in, rather than swing
// it to the other; someone else's way, from there, may lead by the other.
TEST_F(House, TheWayKeepsToItsGateWhereAnotherMakesAboutTheSameWalk) {
    constexpr float kGround = 48.6f;
    const Vec3 store{291, kGround, -74}, arch{308, kGround, -58}, gardenGate{298.5f, kGround, -58};
    const Vec3 onThePath{308, kGround, -54}, aside{306.5f, kGround, -54};
    const auto ledTo = [&](const SceneObject& thing) -> std::string {
        const std::optional<HouseWay> led = house.WayTo(thing);
        if (!led) return "nowhere";
        if (Length(Flat(led->point - arch)) < 0.15f) return "arch";
        if (Length(Flat(led->point - gardenGate)) < 0.15f) return "garden gate";
        return "elsewhere";
    };
    SceneObject& followed = NewObject("Followed");
    followed.SetPosition(store);
    GoTo(onThePath);
    ASSERT_EQ(ledTo(followed), "arch");
    GoTo(aside);
    EXPECT_EQ(ledTo(followed), "arch") << "a step aside";
    SceneObject& fresh = NewObject("Fresh");
    fresh.SetPosition(store);
    EXPECT_EQ(ledTo(fresh), "garden gate") << "from there, for one not yet led to";
}

// Reached by stepping into its opening, a gate stays passed as she turns off beside it towards the thing beyond,
// rather than stand there again behind her; come beside it along the fence, it has not been reached.
TEST_F(House, AGateReachedStaysPassedAsSheTurnsOffBesideIt) {
    constexpr float kGround = 48.6f;
    const Vec3 store{291, kGround, -69.5f}, inTheArch{307.8f, kGround, -57.7f}, besideIt{306.9f, kGround, -57.7f};
    SceneObject& followed = NewObject("Followed");
    followed.SetPosition(store);
    GoTo(inTheArch);
    ASSERT_FALSE(house.WayTo(followed).has_value()) << "in the arch";
    GoTo(besideIt);
    EXPECT_FALSE(house.WayTo(followed).has_value()) << "turned off beside it";
    SceneObject& fresh = NewObject("Fresh");
    fresh.SetPosition(store);
    EXPECT_TRUE(house.WayTo(fresh).has_value()) << "from beside it, for one not led through it";
}

// One goal has one bubble: while the fence or the house stands between, it points along the way whether the one it
// leads to is in view or not, so that she is never shown a second straight at the fence; in view is still told apart,
// for the talk marker to take over from it.
TEST_F(House, WhileTheWayIsShutABubblePointsAlongItInViewOrNot) {
    const Vec3 square{308, 48.6f, -72};
    TargetMarker& marker = AddLeadingMarker();
    SceneObject& thing = marker.Owner();
    Camera& camera = *Camera::Main();
    const struct {
        const char* where;
        Vec3 from, to;
        bool lookingAtIt, inView;
    } cases[] = {
        {"from the square, looking at her on the lawn", square, kLawn, true, true},
        {"from the square, looking away from her on the lawn", square, kLawn, false, false},
        {"from the café, looking up at her on the floor above", kIndoors, kUpstairs, true, false},
    };
    for (const auto& [where, from, to, lookingAtIt, inView] : cases) {
        SCOPED_TRACE(where);
        thing.SetPosition(to);
        GoTo(from);
        const Vec3 way = to - from;
        const float yaw = Degrees(std::atan2(way.x, way.z)) + (lookingAtIt ? 0.f : 180.f);
        camera.Owner().SetPosition(from - Normalized(Flat(way)) * 3.0f + kUp * 2.0f);
        camera.Owner().SetRotation(Euler({lookingAtIt && to.y > from.y + 1 ? -20.f : 15.f, yaw, 0}));
        ASSERT_TRUE(marker.WayPoint().has_value()) << "the fence or the floor stands between";
        EXPECT_EQ(marker.InView(camera), inView);
        EXPECT_LT(Distance(marker.Point(), *marker.WayPoint()), 0.01f);
    }
}

// While the way is shut, someone has one bubble leading to them, on the way, however much of them is in the picture:
// never one over them as well, nor one at the screen's edge, nor one over a wall that they stand behind. Once she is
// through, that one bubble is over them.
TEST_F(House, SomeoneTheWayIsShutToHasOneBubblePointingOffToThem) {
    const Vec3 square{308, 48.6f, -72};
    TargetMarker& marker = AddLeadingMarker();
    SceneObject& thing = marker.Owner();
    thing.SetPosition(kLawn);
    GoTo(square);
    ASSERT_TRUE(marker.WayPoint().has_value()) << "the fence stands between";
    OffScreenIndicator& bubbles = *FindComponent<OffScreenIndicator>();
    Camera& camera = *Camera::Main();
    const Vec3 way = Flat(kLawn - square);
    const float yaw = Degrees(std::atan2(way.x, way.z));
    camera.Owner().SetPosition(square - Normalized(way) * 3.0f + kUp * 2.0f);
    const auto onScreen = [&](Vec3 point) {
        const Vec3 seen = camera.WorldToScreen(point);
        return seen.z > 0 && camera.PixelRect().Contains(Vec2(seen));
    };
    const auto drawn = [&](float pitch, float towards) {
        camera.Owner().SetRotation(Euler({pitch, towards, 0}));
        bubbles.OnLateFrame();
        std::vector<bool> onTheWay;
        for (const TargetMarkers::Drawn& mark : Use<TargetMarkers>().drawnFor)
            if (mark.marker == &marker) onTheWay.push_back(mark.onTheWay);
        return onTheWay;
    };
    // Looking down till only their feet are in the picture, the point over their head above its top edge.
    float feetOnly = 0;
    for (float pitch = 0; pitch < 60 && !feetOnly; pitch += 1)
        if (drawn(pitch, yaw), onScreen(kLawn) && !onScreen(marker.ThingPoint())) feetOnly = pitch;
    ASSERT_GT(feetOnly, 0) << "a pitch that leaves only their feet in the picture";
    const struct {
        const char* view;
        float pitch;
        std::vector<bool> onTheWay;  // of each bubble drawn for them
    } cases[] = {
        {"in plain sight", 8, {true}},
        {"only their feet in the picture", feetOnly, {true}},
        {"out of the picture below", 80, {true}},
    };
    for (const auto& [view, pitch, onTheWay] : cases) {
        SCOPED_TRACE(view);
        EXPECT_EQ(drawn(pitch, yaw), onTheWay);
    }

    // Upstairs the room's walls stand whole between her and someone out on the lawn: only the way down leads there.
    GoTo(kUpstairs);
    RunSeconds(0.5f);  // the walls rise round the room
    const Vec3 out = Flat(kLawn - kUpstairs);
    const float outwards = Degrees(std::atan2(out.x, out.z));
    camera.Owner().SetPosition(kUpstairs - Normalized(out) * 1.0f + kUp * 1.2f);
    EXPECT_EQ(drawn(5, outwards), std::vector<bool>{true}) << "from upstairs, behind the room's wall";
    EXPECT_TRUE(onScreen(marker.ThingPoint())) << "the camera looks towards her, at the wall";

    // In the yard with them, the way is open: the one bubble stands over them.
    const Vec3 inTheYard = kLawn + Vec3(-4, 0, 0);
    GoTo(inTheYard);
    ASSERT_FALSE(marker.WayPoint().has_value()) << "nothing stands between in the yard";
    camera.Owner().SetPosition(inTheYard + Vec3(-3, 2, 0));
    EXPECT_EQ(drawn(15, 90), std::vector<bool>{false}) << "with her in the yard";
}

// A door or a gate has one bubble, as two there would read as two places: the one home after dark gives way to the
// quest's to the bed upstairs, from the square, where both stand at the arch, and from the lawn, where one is over the
// door and the other just inside it. Neither giving way, the first keeps it; two things side by side in the open keep
// one each.
TEST_F(House, BubblesAtOneDoorOrGateReadAsOne) {
    const Vec3 square{308, 48.6f, -72};
    const Vec3 door{308, 48.6f, -49.94f};
    TargetMarker& home = AddLeadingMarker();
    home.Owner().SetPosition(door);
    home.givesWay = [] { return true; };
    TargetMarker& bed = AddLeadingMarker();
    bed.Owner().SetPosition(kUpstairs + kForward * 2.0f);
    OffScreenIndicator& bubbles = *FindComponent<OffScreenIndicator>();
    const auto drawn = [&](Vec3 from) {
        GoTo(from);
        bubbles.OnLateFrame();
        std::vector<const TargetMarker*> markers;
        for (const TargetMarkers::Drawn& mark : Use<TargetMarkers>().drawnFor) markers.push_back(mark.marker.Get());
        return markers;
    };
    using Drawn = std::vector<const TargetMarker*>;
    EXPECT_EQ(drawn(square), Drawn{&bed}) << "from the square";
    EXPECT_EQ(drawn(kLawn), Drawn{&bed}) << "from the lawn";
    home.givesWay = nullptr;
    EXPECT_EQ(drawn(square), Drawn{&home}) << "neither giving way";

    bed.Owner().SetPosition(door + kRight * 1.0f);
    EXPECT_EQ(drawn(kLawn), (Drawn{&home, &bed})) << "side by side in the open";
}

// Off the screen, a bubble points the way she would walk to its thing, as the stick moves her, from where she stands
// rather than from the lens; sent the other way at once, it turns along the screen's edge rather than jump there.
TEST_F(House, ABubbleAtTheScreensEdgePointsTheWaySheWouldWalkAndTurnsThereSteadily) {
    const Vec3 square{308, 48.6f, -72};
    GoTo(square);
    auto& marker = NewObject("Thing").Add<TargetMarker>();
    marker.worldOffset = kUp * 1.8f;
    OffScreenIndicator& bubbles = *FindComponent<OffScreenIndicator>();
    SceneObject& lens = Camera::Main()->Owner();
    const Vec3 behindHer = square + Vec3(0, 2, -3);
    lens.SetPosition(behindHer);
    lens.SetRotation(Euler({15, 0, 0}));
    const auto drawnAtEdge = [&](Vec3 thing) {
        marker.Owner().SetPosition(thing);
        bubbles.OnLateFrame();
        const auto& drawn = Use<TargetMarkers>().drawnFor;
        const bool atEdge = marker.edgeHeading.frame == Time::Frame();
        return std::ranges::any_of(drawn, [&](const auto& bubble) { return bubble.marker == &marker; }) && atEdge;
    };
    constexpr float kToleranceDegrees = 12;
    const struct {
        const char* where;
        Vec3 thing;
        float degrees;
    } cases[] = {
        {"behind her", square + Vec3(0, 0, -8), -90},
        {"to her right", square + Vec3(10, 0, 0), 0},
        {"to her left", square + Vec3(-10, 0, 0), 180},
        {"behind her and to her right", square + Vec3(8, 0, -8), -45},
        // From the lens it lies to the right; she walks back to the camera to reach it.
        {"just beside the lens, nearer it than she is", behindHer + Vec3(0.6f, -2, 0.4f), -77},
    };
    for (const auto& [where, thing, degrees] : cases) {
        SCOPED_TRACE(where);
        marker.edgeHeading = {};
        ASSERT_TRUE(drawnAtEdge(thing)) << "drawn at the screen's edge";
        EXPECT_LT(std::abs(DeltaAngle(marker.edgeHeading.degrees, degrees)), kToleranceDegrees);
    }

    ASSERT_TRUE(drawnAtEdge(square + Vec3(-8, 0, -8)));
    const float before = marker.edgeHeading.degrees;
    ASSERT_TRUE(drawnAtEdge(square + Vec3(8, 0, -8)));
    const float turned = std::abs(DeltaAngle(before, marker.edgeHeading.degrees));
    EXPECT_GT(turned, 0) << "it sets off the new way at once";
    EXPECT_LT(turned, 10) << "in a frame it turns only a little way along the edge, not across the screen";
    for (int frame = 0; frame < 30; ++frame) drawnAtEdge(square + Vec3(8, 0, -8));
    EXPECT_LT(std::abs(DeltaAngle(marker.edgeHeading.degrees, -45)), kToleranceDegrees)
        << "and gets there in half a second";
}

// Upstairs the way out leads to the head of the stairs, and once she is there or a step down, on to their foot, so that
// the bubble sits neither on her nor behind her; the way up the same, end for end. On the lower half of the flight the
// stairs are behind her, and the bubble at their foot shows the door it leads on to.
TEST_F(House, OnTheStairsTheWayLeadsOnToTheirOtherEnd) {
    using Through = HouseWay::Through;
    const Vec3 head = house.stairsHead->Position(), foot = house.stairsFoot->Position();
    const Vec3 store{291, 48.6f, -69.5f}, bed = kUpstairs + kForward * 2.0f;
    SceneObject& thing = NewObject("Thing");
    const struct {
        const char* where;
        Vec3 from, to, way;
        Through through;
    } cases[] = {
        {"in the room upstairs, to the store", kUpstairs, store, head, Through::Stairs},
        {"at the head of the stairs, to the store", head, store, foot, Through::Stairs},
        {"a step down from the head, to the store", head + (foot - head) * 0.25f, store, foot, Through::Stairs},
        {"most of the way down, to the store", head + (foot - head) * 0.7f, store, foot, Through::Door},
        {"in the café, to the bed upstairs", kIndoors, bed, foot, Through::Stairs},
        {"at the foot of the stairs, to the bed upstairs", foot, bed, head, Through::Stairs},
        {"on the lowest steps, to the bed upstairs", head + (foot - head) * 0.8f, bed, head, Through::Stairs},
    };
    for (const auto& [where, from, to, way, through] : cases) {
        SCOPED_TRACE(where);
        thing.SetPosition(to);
        GoTo(from);
        const std::optional<HouseWay> led = house.WayTo(thing);
        ASSERT_TRUE(led.has_value());
        EXPECT_LT(Distance(led->point, way), 0.3f);
        EXPECT_EQ(led->through, through);
    }
}

TEST_F(House, OnlyWallsBeforeTheCameraSinkAndTheCameraIsAsBeforeOutside) {
    my_Cam& cam = *MireloGlobal::cam();
    const auto before = std::tuple(cam.blockingLayers, cam.yMinLimit, cam.GetDistance());
    const auto cutOf = [](const char* part) { return FindObject("Cafe")->Require(part).Require<CutawayPart>().height; };
    cam.x = 0;
    GoTo(kIndoors - kForward * 3.0f);
    RunSeconds(2);
    EXPECT_LT(cutOf("WallFront"), kIndoors.y + 1);
    EXPECT_GT(cutOf("WallBack"), kIndoors.y + 2.5f);
    EXPECT_LT(cutOf("UpperFloor"), kUpstairs.y - 0.2f);

    GoTo(kLawn);
    RunSeconds(2);
    EXPECT_GT(cutOf("Roof"), kUpstairs.y + 8);
    EXPECT_EQ(std::tuple(cam.blockingLayers, cam.yMinLimit, cam.GetDistance()), before);
}

// She stands on the stairs, so they stand whole; the wall under their landing, with a door and pictures on it, backs
// onto the back wall and goes down with that, rather than leave them hanging on nothing.
TEST_F(House, WhatHangsUnderTheLandingSinksWithTheBackWall) {
    const SceneObject& cafe = *FindObject("Cafe");
    const auto onTheWall = cafe.Require("Stairs/Under Landing").GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(onTheWall.empty());
    const auto highestDrawn = [&] {
        float highest = -kInfinity;
        for (const MeshRenderer* piece : onTheWall)
            if (piece->Enabled())
                highest =
                    std::max(highest, std::min(piece->WorldBounds().max.y, piece->properties.GetFloat("_CutHeight")));
        return highest;
    };
    for (const auto& [yaw, sinks] : {std::pair(180.0f, true), std::pair(0.0f, false)}) {
        MireloGlobal::cam()->x = yaw;
        GoTo({307.5f, 49.3f, -39.4f});
        RunSeconds(2);
        ASSERT_GT(cafe.Require("Stairs").Require<CutawayPart>().height, kUpstairs.y) << yaw;
        const float wall = cafe.Require("WallBack").Require<CutawayPart>().height;
        if (sinks) {
            EXPECT_LT(wall, kIndoors.y + 1) << "the back wall before the camera";
            EXPECT_LE(highestDrawn(), wall + 0.01f) << "nothing drawn above its cut";
        } else {
            EXPECT_GT(highestDrawn(), kIndoors.y + 2) << "drawn whole, facing the camera";
        }
    }
}

// From inside, facing the door, the front wall stands whole before the camera; talking to someone on the doorstep, it
// sinks, or it would hide their face.
TEST_F(House, TheFrontWallSinksForSomeoneSheTalksToOnTheDoorstep) {
    const auto cutOf = [] { return FindObject("Cafe")->Require("WallFront").Require<CutawayPart>().height; };
    MireloGlobal::cam()->x = 180;
    GoTo({307.8f, 48.55f, -47.6f});
    RunSeconds(2);
    ASSERT_GT(cutOf(), kIndoors.y + 2) << "before the talk";
    NPC_Character& kiva = *MireloGlobal::npc()->GetNPC("Kiva");
    NPCNav& nav = *kiva.nav;
    nav.traveling = nav.wandering = false;
    nav.activity = nullptr;
    nav.Teleport(NewObject("Doorstep", {307.5f, 48.6f, -49.1f}));
    RunSeconds(0.5f);
    SendOnUse(kiva.Owner(), player->Owner());
    ASSERT_TRUE(Dialogue().IsConversationActive());
    RunSeconds(1);
    EXPECT_LT(cutOf(), kIndoors.y + 1) << "in the talk";
    Dialogue().StopConversation();
    MireloGlobal::cam()->x = 180;
    RunSeconds(2);
    EXPECT_GT(cutOf(), kIndoors.y + 2) << "after the talk";
}

CutawayPart& Wall(const char* name) {
    return FindObject("Cafe")->Require(name).Require<CutawayPart>();
}

/// The walls that the cut-away shader finds for a piece in its room's merged mesh: its vertices' alpha, less one.
int WallsInMergedMesh(const PickUpItem& piece) {
    const auto& own = piece.Owner().Require<MeshRenderer>();
    const Vec3 first = piece.Owner().WorldMatrix() * Vec4(own.mesh->positions.at(0), 1);
    const auto& merged = piece.Owner().Parent()->Require<MeshCombinerRuntime>().finalResult->Require<MeshRenderer>();
    std::size_t nearest = 0;
    float least = kInfinity;
    for (std::size_t i = 0; i < merged.mesh->positions.size(); ++i)
        if (const float apart = Distance(merged.VertexPosition(i), first); apart < least) least = apart, nearest = i;
    EXPECT_LT(least, 0.001f) << piece.item.itemName << " is in the merged mesh";
    return RoundToInt(merged.mesh->colors.at(nearest).a - 1);
}

// A picture on the wall before the camera goes with it as it is cut; by a standing wall a picture stays whole, and
// what stands on the floor by any wall, a shelf, a lamp or a seat, stays whole rather than show its hollow inside. So
// on each storey, from each side.
TEST_F(House, WhatHangsOnAWallIsCutAsHighAsThatWallAndWhatStandsByItStaysWhole) {
    my_Cam& cam = *MireloGlobal::cam();
    // From upstairs the camera looks over the whole room; downstairs the upper floor keeps it nearer, so she stands
    // nearer the wall it looks over.
    const Vec3 byTheWestWall = kIndoors + kRight * -3.0f, byTheBackWall = kIndoors + kForward * 2.5f;
    const struct {
        Vec3 standing;
        float yaw;
        const char* piece;
        const char* cutWith;  // or drawn whole
    } kCases[] = {
        {kUpstairs, 0, "Basic Shelf", nullptr},
        {kUpstairs, 0, "Basic Lamp", nullptr},
        {kUpstairs, 0, "Cloud Wall Rainbow", nullptr},
        {kUpstairs, 90, "Basic Lamp", nullptr},
        {kUpstairs, 90, "Cloud Wall Rainbow", "UpperRight"},
        {kUpstairs, 90, "Basic Shelf", nullptr},
        {kUpstairs, 270, "Succulent Wall Shelf", "UpperLeft"},
        // Cut with the wall, the sofa was a low rim round its cushions, and the bed its rails round the mattress.
        {byTheWestWall, 90, "Cute Sofa", nullptr},
        {kUpstairs, 90, "Basic Bed", nullptr},
        {byTheWestWall, 90, "Basic Wall Clock", "WallRight"},
        // Cut with the wall, the lamp was a stub of its pole and the cat tree showed its hollow posts.
        {byTheWestWall, 90, "Basic Lamp", nullptr},
        {byTheWestWall, 90, "Toe Bean Cat Tree", nullptr},
        {byTheBackWall, 180, "Cute Wall Bunting", "WallBack"},
        {byTheWestWall, 0, "Cute Sofa", nullptr},
    };
    for (const auto& [standing, yaw, name, cutWith] : kCases) {
        const bool upstairs = standing.y > kIndoors.y;
        cam.x = yaw;
        cam.y = 35;
        cam.SetDistance(upstairs ? 9 : 6);
        GoTo(standing);
        RunSeconds(2);
        const PickUpItem& piece = PieceIn(upstairs ? *house.TopFurniture : *house.BottomFurniture, name);
        const float top = piece.Owner().Require<MeshRenderer>().WorldBounds().max.y;
        const float drawnTo = DrawnUpTo(*house.cutplanes->cutawayMat, WallsInMergedMesh(piece));
        const std::string what = fmt::format("{} seen from {} degrees", name, yaw);
        if (cutWith) {
            ASSERT_LT(Wall(cutWith).height, top) << what << ": its wall sinks below its top";
            EXPECT_FLOAT_EQ(drawnTo, Wall(cutWith).height) << what;
        } else {
            EXPECT_GE(drawnTo, top) << what;
        }
    }
}

// Within a hand's breadth of a wall's inner face a piece stands against it, in a corner against both; across the
// room, or a step out, against none. Its turn counts, as a long piece reaches the wall end on but not side on.
TEST_F(House, APieceStandsAgainstTheWallsThatItsBackComesWithinReachOf) {
    const auto& upper = house.TopFurniture->Require<FurnitureAgainstWalls>();
    const Spot room = VillageSpot("cafe.upstairs");
    const Vec2 half = room.size / 2.0f;
    const auto bit = [](const char* wall) { return 1 << *Wall(wall).furnitureSlot; };
    const Bounds board = Bounds::Around(kUp * 0.6f, {2, 1.2f, 0.3f});  // long in x, shallow in z
    const struct {
        Vec2 fromMiddle;  // of the room, in x and z; the room's south is -z and its west -x
        float yaw;
        int walls;
    } kCases[] = {
        {{0, 0}, 0, 0},
        {{0, -half.y + 0.2f}, 0, bit("UpperFront")},
        {{0, -half.y + 0.45f}, 0, 0},
        {{-half.x + 1.05f, -half.y + 0.2f}, 0, bit("UpperFront") | bit("UpperRight")},
        {{half.x - 1.05f, 0}, 0, bit("UpperLeft")},
        {{half.x - 1.05f, 0}, 90, 0},
        {{half.x - 0.2f, 0}, 90, bit("UpperLeft")},
        {{0, half.y - 0.2f}, 180, bit("UpperBack")},
    };
    for (const auto& [fromMiddle, yaw, walls] : kCases) {
        const Vec3 at = room.position + Vec3(fromMiddle.x, 0, fromMiddle.y);
        const Mat4 placed = glm::translate(Mat4(1), at) * glm::mat4_cast(AngleAxis(yaw, kUp));
        EXPECT_EQ(upper.WallsBehind(board, placed), walls) << fromMiddle.x << ", " << fromMiddle.y << " turned " << yaw;
    }
    EXPECT_EQ(house.BottomFurniture->Require<FurnitureAgainstWalls>().WallsBehind(
                  board, glm::translate(Mat4(1), room.position + Vec3(0, 0, -half.y + 0.2f))),
              bit("WallFront"))
        << "downstairs, the ground floor's own";
}

// Carried, a picture is whole; put down, it takes the walls of where it hangs, drawn alone and merged again.
TEST_F(House, APieceIsWholeWhileCarriedAndIsCutWithTheWallItIsPutDownAgainst) {
    GoTo(kIndoors);
    PickUpItem& hung = PieceIn(*house.BottomFurniture, "Basic Wall Clock");
    ASSERT_EQ(FurnitureAgainstWalls::WallsOf(hung), 1 << *Wall("WallRight").furnitureSlot) << "on the west wall";
    const auto take = [&] {
        cursor.Owner().SetPosition(hung.Owner().Position());
        RunFrames(2);
        cursor.Selection();
        ASSERT_EQ(cursor.heldPickup, &hung);
    };
    cursor.OpenCursor();
    take();
    EXPECT_EQ(FurnitureAgainstWalls::WallsOf(hung), 0) << "in hand";
    cursor.Owner().SetPosition(kIndoors);
    RunFrames(3);
    cursor.Selection();
    EXPECT_EQ(FurnitureAgainstWalls::WallsOf(hung), 0) << "in the middle of the room";

    take();
    cursor.Owner().SetPosition({313.5f, kIndoors.y, -44});
    RunFrames(3);
    cursor.Selection();
    ASSERT_EQ(hung.Owner().Parent(), house.BottomFurniture);
    const int eastWall = 1 << *Wall("WallLeft").furnitureSlot;
    EXPECT_EQ(FurnitureAgainstWalls::WallsOf(hung), eastWall) << "on the east wall";
    cursor.CloseCursor();
    RunFrames(2);
    EXPECT_EQ(WallsInMergedMesh(hung), eastWall);
}

TEST_F(House, FromUpstairsBothStoreysOpenBeforeTheCameraAndNothingOutsideStandsBetween) {
    my_Cam& cam = *MireloGlobal::cam();
    const auto cutOf = [](const char* part) { return FindObject("Cafe")->Require(part).Require<CutawayPart>().height; };
    const Camera& camera = *cam.cam;
    const auto& oblique = camera.Owner().Require<SetObliqueFrustrum>();
    const auto drawn = [&camera](Vec3 point) {
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        return clip.z > -clip.w;
    };
    cam.x = 0;
    cam.y = 35;
    cam.SetDistance(9);
    GoTo(kUpstairs - kForward * 2.5f);
    RunSeconds(2);
    EXPECT_LT(cutOf("UpperFront"), kUpstairs.y + 1);
    EXPECT_LT(cutOf("WallFront"), kIndoors.y + 1) << "the ground floor opens below";
    EXPECT_GT(cutOf("WallBack"), kIndoors.y + 2.5f);

    ASSERT_TRUE(oblique.Enabled() && oblique.clipping);
    const Vec3 eye = camera.Owner().Position(), feet = player->Owner().Position();
    EXPECT_TRUE(drawn(feet + kUp));
    EXPECT_FALSE(drawn(Lerp(eye, oblique.plane->Position(), 0.9f))) << "what stands before the plane";
    EXPECT_GT(Dot(house.houseBounds->Owner().Position() - oblique.plane->Position(), -oblique.plane->Forward()), 0);

    // A menu in the world, such as a dish on the results, stands just before the lens.
    ASSERT_TRUE(cam.uiCam);
    cam.WorldUI(true);
    RunFrames(2);
    EXPECT_TRUE(drawn(camera.Owner().Position() + camera.Owner().Forward() * 0.5f)) << "the menu before the plane";
    cam.WorldUI(false);
    RunFrames(2);
    EXPECT_TRUE(oblique.clipping) << "the plane back once the menu is gone";

    cam.SetDistance(1);
    RunSeconds(2);
    EXPECT_FALSE(oblique.clipping) << "from within the house";
    GoTo(kLawn);
    RunSeconds(1);
    EXPECT_FALSE(oblique.Enabled());
    EXPECT_FALSE(camera.customProjection);
}

TEST_F(House, TheStairsDimTheViewAsTheUpperFloorComesIntoViewAndGiveTheCameraItsPaceBack) {
    const IndoorView& view = *FindComponent<IndoorView>();
    const MultiCafe& stairs = *view.stairs;
    const float pace = MireloGlobal::cam()->followSpeed;
    const auto fadeAt = [&](float climbed) {
        GoTo(Lerp(stairs.bottom->Position(), stairs.top->Position(), climbed) + kUp * 0.05f);
        return Use<Graphics>().globals.GetFloat("_Fade");
    };
    EXPECT_NEAR(fadeAt(0.1f), 0, 0.01f);
    const float storeysPart =
        InverseLerp(stairs.bottom->Position().y, stairs.top->Position().y, house.upstairsHeight->Position().y);
    float darkest = 0;
    for (float climbed = storeysPart - 0.1f; climbed < storeysPart + 0.1f; climbed += 0.01f)
        darkest = std::max(darkest, fadeAt(climbed));
    EXPECT_GT(darkest, 0.5f) << "as the upper floor comes into view";
    EXPECT_TRUE(stairs.up) << "armed for the way down, once across the middle";
    EXPECT_NEAR(player->Owner().Position().z, stairs.top->Position().z, 0.3f) << "one flight for both storeys";
    EXPECT_NEAR(fadeAt(0.99f), 0, 0.01f);
    EXPECT_TRUE(view.onStairs);

    GoTo(kUpstairs);
    EXPECT_FALSE(view.onStairs);
    EXPECT_EQ(Use<Graphics>().globals.GetFloat("_Fade"), 0);
    EXPECT_EQ(MireloGlobal::cam()->followSpeed, pace);
}

// The head of the stairs lies in the corner of the back (north) and the west wall; the flight runs down eastwards.
// Nothing lies beyond the head but the landing, so a push into either wall there means the way down.
TEST_F(House, APushIntoTheWallsAtTheHeadOfTheStairsTakesHerDown) {
    enum class Way { Hers, Down, OntoTheLanding };
    struct Case {
        const char* where;
        Vec3 at;
        Vec3 push;  ///< in the world
        Way way;
    };
    const Vec3 down{1, 0, 0}, towardsTheRoom{0, 0, -1}, north{0, 0, 1};
    const Vec3 corner{302.5f, 51.9f, -38.9f};
    constexpr float kRoughlyDown = 0.8f;  // cosine
    for (const auto& [where, at, push, way] : {
             Case{"against the back wall, leaning up", {303.2f, 51.9f, -38.9f}, {-0.5f, 0, 0.87f}, Way::Down},
             Case{"in the corner, square into the back wall", corner, {0, 0, 1}, Way::Down},
             Case{"in the corner, into the wall beyond the head", corner, {-0.87f, 0, 0.5f}, Way::Down},
             Case{"beside the landing, into the wall beyond the head",
                  {302.5f, 51.9f, -41.3f},
                  {-1, 0, 0},
                  Way::OntoTheLanding},
             Case{"beside the landing, along the wall", {302.5f, 51.9f, -41.3f}, {0, 0, -1}, Way::Hers},
             Case{"on the mat, clear of the wall", {303.05f, 51.9f, -39.6f}, {0, 0, 1}, Way::Hers},
             Case{"by the back wall beyond the stairwell", {311, 51.9f, -38.9f}, {0, 0, 1}, Way::Hers},
             Case{"by the west wall, beyond the bed", {302.5f, 51.9f, -46.5f}, {-1, 0, 0}, Way::Hers},
         }) {
        SCOPED_TRACE(where);
        Steer({});
        GoTo(at);
        RunSeconds(0.5f);
        Steer(push);
        RunFrames(2);
        const Vec3 moved = player->thirp->m_Move;
        switch (way) {
            case Way::Hers: EXPECT_THAT(moved, Near(push, 0.05f)); break;
            case Way::Down:
                EXPECT_GT(Dot(Normalized(moved), down), kRoughlyDown);
                EXPECT_GE(Dot(moved, towardsTheRoom), -0.05f) << "never into the back wall";
                break;
            case Way::OntoTheLanding: EXPECT_GT(Dot(Normalized(moved), north), 0); break;
        }
    }
    Steer({});
}

TEST_F(House, TheRoundedStairHeightStaysLowForMostOfTheClimb) {
    CutPlanesControl& planes = *house.cutplanes;
    for (const auto& [share, height] : {std::pair{0.6f, 0.0f}, {0.7f, 0.7f}}) {
        player->Owner().SetPosition(kUp * Lerp(planes.playerBottomY, planes.playerTopY, share));
        planes.StairRound(*player->playerCapsule);
        EXPECT_THAT(planes.TopPlane->LocalPosition(), Near(Lerp(planes.TopPosLow, planes.TopPosHigh, height)));
    }
}

// Rounded on the flight too, the cut stayed under the upper floor until most of the climb, and over the wall along
// the stairs, cut with it, the camera behind her looked out at the lawn.
TEST_F(House, OnTheStairsTheCutRisesWithHerTheWallAlongThemStandsToTheLensAndTheFloorAboveLetsHerBeSeen) {
    const MultiCafe& stairs = *FindComponent<IndoorView>()->stairs;
    const CutPlanesControl& planes = *house.cutplanes;
    const CutawayPart& along = Wall("UpperBack");
    const float wallTop = along.Owner().GetInChildren<MeshRenderer>()->WorldBounds().max.y;
    GoTo(kIndoors);
    GoTo(Lerp(stairs.bottom->Position(), stairs.top->Position(), 0.55f) + kUp * 0.05f);
    RunSeconds(0.5f);
    const float share = InverseLerp(planes.playerBottomY, planes.playerTopY, player->Owner().Position().y);
    ASSERT_GT(share, 0.1f);
    ASSERT_LT(share, CutPlanesControl::kLeastRoundedShare);
    EXPECT_NEAR(planes.HeightTransition, share, 0.01f) << "halfway up";
    EXPECT_GE(along.height, std::min(wallTop, MireloGlobal::cam()->Owner().Position().y) - 0.01f);
    const CutawayPart& upperFloor = FindObject("Cafe")->Require("UpperFloor").Require<CutawayPart>();
    EXPECT_GT(upperFloor.height, kUpstairs.y) << "seen through the opening from behind her";

    // From the room, the upper floor stood between the camera and her.
    my_Cam& cam = *MireloGlobal::cam();
    cam.x = 0;
    cam.y = 35;
    RunSeconds(1);
    ASSERT_GT(cam.Owner().Position().y, kUpstairs.y);
    ASSERT_LT(cam.Owner().Position().z, player->Owner().Position().z - 2) << "the camera over the room";
    EXPECT_LT(upperFloor.height, player->Owner().Position().y) << "seen from the room";

    // Once she counts as upstairs, her head through it, it shows in the blink there: dropped, the upper walls stood
    // on nothing round her until she was off the stairs.
    const float upstairsFrom = house.upstairsHeight->Position().y;
    GoTo(Lerp(stairs.bottom->Position(), stairs.top->Position(),
              InverseLerp(stairs.bottom->Position().y, stairs.top->Position().y, upstairsFrom)));
    cam.y = 25;
    RunSeconds(1);
    ASSERT_GT(player->Owner().Position().y, upstairsFrom);
    ASSERT_LT(player->Owner().Position().y, kUpstairs.y);
    ASSERT_LT(cam.Owner().Position().z, player->Owner().Position().z - 1) << "the camera over the room";
    EXPECT_GT(upperFloor.height, kUpstairs.y) << "counted upstairs, seen from the room";

    GoTo(kIndoors);
    RunSeconds(0.5f);
    EXPECT_EQ(planes.HeightTransition, 0) << "back on the ground floor";
    EXPECT_LT(along.height, kUpstairs.y) << "the upper floor's wall cut away again";
}

TEST_F(House, LeavingAnswersAtOnceAndEnteringAgainWaitsOnlyForTheRestAfterEntering) {
    GoTo(kIndoors);
    RunSeconds(3);
    // In, out, the same press hurried twice dropped for good; in, out after a while and in again at once; out at
    // once, and a press in the rest after that entry, which is kept and goes in once the rest is over.
    const std::pair<float, bool> presses[] = {{0, true},     {0, false}, {0, false},    {3.1f, true},
                                              {2.5f, false}, {1, true},  {0.2f, false}, {0.6f, false}};
    for (const auto& [wait, on] : presses) {
        RunSeconds(wait);
        Tap(InputAction::FurnitureMode);
        EXPECT_EQ(cursor.m_CursorEnabled, on) << "after " << wait << " s";
        EXPECT_EQ(player->paused, on);
    }
    RunSeconds(2.5f);
    EXPECT_TRUE(cursor.m_CursorEnabled) << "the kept press goes in once the rest is over";
    Tap(InputAction::FurnitureMode);
    EXPECT_FALSE(cursor.m_CursorEnabled);
    // A piece taken from the bag opens the mode at any time, and "Done" still answers.
    cursor.OpenCursor();
    RunFrames(2);
    Tap(InputAction::FurnitureMode);
    EXPECT_FALSE(cursor.m_CursorEnabled);
}

TEST_F(House, APieceThatCannotBeStoredStaysHeldAndThenIsPutDownAndSaved) {
    GoTo(kIndoors);
    Fill(*bag->Furniture, kLamp);
    const PickUpItem& chair = Spawn("Egg Chair");
    cursor.PickupItem();
    EXPECT_EQ(cursor.heldPickup, &chair);

    const PickUpItem& table = Spawn("Egg Table");
    cursor.CloseCursor();
    for (const PickUpItem* piece : {&chair, &table}) EXPECT_EQ(piece->Owner().Parent(), house.BottomFurniture);
    const auto saved = Deserialize<FurnitureData>(house.BottomFurniture->Require<SaveFurniture>().RecordData());
    EXPECT_THAT(saved.furnitureItems, testing::IsSupersetOf({chair.item.itemID, table.item.itemID}));
}

TEST_F(House, AWallPieceSwingsRoundTheCursorAndANewPieceIgnoresTheFirstPress) {
    GoTo(kIndoors);
    cursor.OpenCursor();
    cursor.item_Spawn(Named("Water Wall Ring"));
    cursor.Selection();
    ASSERT_TRUE(cursor.heldPickup);
    cursor.Rotate(true), cursor.Rotate(true);
    RunFrames(2);
    EXPECT_THAT(Flat(cursor.heldPickup->Owner().LocalPosition()), Near(kRight * 0.25f));
}

TEST_F(House, WhatStandsOnAPieceRidesWithItWhereverItIsPutDown) {
    GoTo(kIndoors);
    PickUpItem& table = PieceIn(*house.BottomFurniture, "Basic Table");
    const PickUpItem& vase = PieceIn(*house.BottomFurniture, "Flower Vase");
    const Vec3 standing = OnPiece(table, vase);
    const Vec3 from = table.Owner().Position();
    cursor.OpenCursor();
    TakeByItsEdge(table);
    cursor.Rotate(true);
    Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
    RunSeconds(0.6f);
    Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
    ASSERT_GT(Distance(table.Owner().Position(), from), 0.5f);
    EXPECT_THAT(OnPiece(table, vase), Near(standing, 0.01f));
    cursor.Selection();
    EXPECT_EQ(vase.Owner().Parent(), house.BottomFurniture);
    EXPECT_THAT(OnPiece(table, vase), Near(standing, 0.01f));

    TakeByItsEdge(table);
    cursor.Owner().SetPosition(kLawn);
    RunFrames(3);
    cursor.Selection();
    EXPECT_EQ(vase.Owner().Parent(), house.YardFurniture);
    EXPECT_THAT(OnPiece(table, vase), Near(standing, 0.01f));
}

TEST_F(House, WhatStoodOnAStoredPieceComesDownOntoWhatIsBelowAndIsSavedThere) {
    GoTo(kIndoors);
    const PickUpItem& table = PieceIn(*house.BottomFurniture, "Basic Table");
    const PickUpItem& vase = PieceIn(*house.BottomFurniture, "Flower Vase");
    const PickUpItem& other = Place("Egg Table");
    const Vec3 vaseFromCursor = vase.Owner().Position() - (table.Owner().Position() + kRight * 0.4f);
    TakeByItsEdge(table);
    // Carried so that the vase is over the other table, and put away there.
    cursor.Owner().SetPosition(other.Owner().Position() - Flat(vaseFromCursor));
    RunFrames(2);
    cursor.PickupItem();
    ASSERT_FALSE(cursor.heldPickup);
    const float top = other.Owner().Position().y + 0.68f;
    EXPECT_EQ(vase.Owner().Parent(), house.BottomFurniture);
    EXPECT_LT(Distance(Flat(vase.Owner().Position()), Flat(other.Owner().Position())), 0.3f);
    EXPECT_NEAR(vase.Owner().Position().y, top, 0.05f);

    // It stands there now, so it goes with that table too; put away in turn, it comes down to the floor.
    TakeByItsEdge(other);
    EXPECT_TRUE(vase.Owner().IsWithin(other.Owner()));
    cursor.PickupItem();
    EXPECT_NEAR(vase.Owner().Position().y, kIndoors.y, 0.05f);

    const Vec3 landed = vase.Owner().Position();
    cursor.CloseCursor();
    auto& saver = house.BottomFurniture->Require<SaveFurniture>();
    saver.ApplyData(saver.RecordData());
    RunFrames();
    EXPECT_THAT(PieceIn(*house.BottomFurniture, "Flower Vase").Owner().Position(), Near(landed));
}

// Closing the window

TEST_F(House, ClosingTheWindowSavesThePiecesAsPlacedAndTheOneInHandWhereItStood) {
    GoTo(kIndoors);
    PickUpItem& table = PieceIn(*house.BottomFurniture, "Basic Table");
    const PickUpItem& vase = PieceIn(*house.BottomFurniture, "Flower Vase");
    const Pose tableAt = PoseOf(table), vaseAt = PoseOf(vase);
    const PickUpItem& placed = Place("Egg Table");
    const Pose placedAt = PoseOf(placed);
    TakeByItsEdge(table);
    cursor.Rotate(true);
    cursor.Owner().SetPosition(kLawn);
    RunFrames(3);

    const auto saved = CloseWindow();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(cursor.m_CursorEnabled || cursor.heldPickup);
    const auto record =
        Deserialize<FurnitureData>(saved->GetData(house.BottomFurniture->Require<SaveFurniture>().Key()).value());
    const std::pair<const PickUpItem*, Pose> pieces[] = {{&table, tableAt}, {&vase, vaseAt}, {&placed, placedAt}};
    for (const auto& [piece, pose] : pieces) {
        EXPECT_EQ(piece->Owner().Parent(), house.BottomFurniture) << piece->item.itemName;
        EXPECT_TRUE(Saved(record, *piece, pose)) << piece->item.itemName;
    }
}

TEST_F(House, ANewPieceInHandWhenTheWindowClosesIsSavedBackInTheBag) {
    GoTo(kIndoors);
    const int chair = Spawn("Egg Chair").item.itemID;
    const auto saved = CloseWindow();
    ASSERT_TRUE(saved);
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{chair, 1}}));
    bag->Furniture->deleteAllItems();
    for (SaveInventory* grid : FindComponents<SaveInventory>())
        if (grid->inventory == bag->Furniture) grid->ApplyData(saved->GetData(grid->Key()));
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{chair, 1}}));
}

TEST_F(House, TheCursorStopsAtTheOpenGate) {
    GoTo({308, 48.6f, -56.5f});
    MireloGlobal::cam()->x = 0;
    cursor.OpenCursor();
    Use<Input>().SetActionValue(InputAction::MoveVertical, -1);
    RunSeconds(2);
    EXPECT_NEAR(cursor.Owner().Position().z, -58, 0.1f);
    EXPECT_TRUE(player->m_House);
}

// The walls that the view cuts down to the knee stand whole for the cursor, which goes in and out by the door; beside
// the door, the wall it meets leads it along into the doorway.
TEST_F(House, TheCursorBumpsIntoTheHouseWallsAndGoesInByTheDoor) {
    struct Case {
        float x;
        bool inside;
        int bumps;
        std::string_view said;
    };
    int heard = 0;
    std::string told;
    cursor.OnBump.Listen(cursor, [&heard, &told] {
        ++heard;
        told = Alert();
    });
    for (const auto [x, inside, bumps, said] :
         {Case{304, false, 1, "Bring it in through the door"}, Case{306.4f, true, 1, "Bring it in through the door"},
          Case{309.7f, true, 1, "Bring it in through the door"}, Case{308, true, 0, ""}}) {
        SCOPED_TRACE(x);
        GoTo({x, 48.6f, -51.5f});
        MireloGlobal::cam()->x = 0;
        cursor.OpenCursor();
        heard = 0;
        told.clear();
        // Pushed on only until it is in: within, it would meet the room's pieces.
        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        for (int frame = 0; frame < 2.5f * Time::kFramesPerSecond && !house.insideHouse; ++frame) RunFrames();
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        RunFrames(2);
        EXPECT_EQ(house.insideHouse, inside);
        EXPECT_EQ(house.Furniture == house.BottomFurniture, inside);
        EXPECT_EQ(heard, bumps);
        EXPECT_EQ(told, said) << "the wall says where the way in is";
        EXPECT_EQ(Use<Alerts>().Holds(said), !inside && bumps > 0) << "and says it no longer once it is in";
        cursor.CloseCursor();
        RunSeconds(3.1f);
    }
}

// The piece in hand passes through a door, which would show it going through the shut door: the door swings open before
// it, as it does for her, and shuts behind it.
TEST_F(House, APieceInHandSwingsTheShutDoorOpenBeforeItAndItShutsBehind) {
    const SceneObject& door = house.Owner().GetScene().Require("Cafe Door/Door");
    const auto open = [&door] { return Angle(door.LocalRotation(), Quat()); };
    const float doorway = door.Parent()->Position().z;
    GoTo({308, 48.6f, -51.5f});
    MireloGlobal::cam()->x = 0;
    RunSeconds(2);
    ASSERT_LT(open(), 2) << "degrees open";
    const PickUpItem& table = Spawn("Basic Table");
    const auto front = [&table] { return table.Owner().Require<Collider>().WorldBounds().max.z; };
    Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
    for (int frame = 0; frame < 180 && front() < doorway; ++frame) RunFrames();
    ASSERT_GE(front(), doorway);
    EXPECT_GT(open(), 45) << "degrees open as the table reaches the doorway";
    // On past the door's sweep, or it would come to rest against the table.
    RunSeconds(1.2f);
    Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
    cursor.Selection();
    RunSeconds(5);
    EXPECT_LT(open(), 2) << "degrees open once it is in";
    EXPECT_TRUE(house.insideHouse);
}

// Hidden, the player holds no door open, and the cursor with nothing in hand passes through a door, so it rests shut.
TEST_F(House, TheDoorThatStoodOpenOnThePlayerShutsInFurnitureMode) {
    const SceneObject& door = house.Owner().GetScene().Require("Cafe Door/Door");
    const auto open = [&door] { return Angle(door.LocalRotation(), Quat()); };
    constexpr float kInTheDoorway = -48.05f;
    GoTo({308.45f, 48.55f, -50});
    MireloGlobal::cam()->x = 0;
    Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
    for (int frame = 0; frame < 180 && player->Owner().Position().z < kInTheDoorway; ++frame) RunFrames();
    Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
    RunSeconds(1);
    const float standing = player->Owner().Position().z;
    ASSERT_GT(open(), 15);
    cursor.OpenCursor();
    RunSeconds(5);
    EXPECT_LT(open(), 2) << "degrees open";
    EXPECT_NEAR(player->Owner().Position().z, standing, 0.1f);
}

TEST_F(House, TheMarkerShowsNothingPastAWallAndStandsWhereTheHeldPieceWouldGo) {
    constexpr float kEastWallInside = 313.74f;
    GoTo(kUpstairs);
    cursor.OpenCursor();
    const auto ringBox = [this] { return cursor.ring->GetInChildren<MeshRenderer>()->WorldBounds(); };
    const float wide = ringBox().Size().x;
    cursor.Owner().SetPosition({kEastWallInside - 0.2f, kUpstairs.y, -44});
    RunFrames(3);
    EXPECT_LT(ringBox().max.x, kEastWallInside + 0.01f);
    EXPECT_GT(ringBox().Size().z, 0.9f * wide) << "squeezed only against the wall";

    const PickUpItem& table = PieceIn(*house.TopFurniture, "Cute Table");
    Spawn("Radio Speaker");
    cursor.Owner().SetPosition(table.Owner().Position() + kRight * 0.2f);
    RunFrames(3);
    EXPECT_NEAR(cursor.marker->Position().y, table.Owner().Position().y + 0.68f, 0.03f);
    cursor.Selection();
    EXPECT_NEAR(cursor.marker->Position().y, kUpstairs.y, 0.01f) << "back on the floor with nothing in hand";
}

// A chair put down half inside a stool slides out to stand beside it, where it was shown while in hand; one clear of
// it, or on it, stays as put.
TEST_F(House, APiecePutDownInsideAnotherSlidesOutToTheNearestSpotBesideIt) {
    struct Case {
        const char* name;
        Vec3 fromStool;
        bool slides;
    };
    for (const auto& [name, fromStool, slides] : {Case{"half inside", kRight * 0.3f, true},
                                                  {"a corner inside", (kRight + kForward) * 0.28f, true},
                                                  {"behind, its back inside", -kForward * 0.3f, true},
                                                  {"clear beside", kRight * 0.7f, false}}) {
        SCOPED_TRACE(name);
        GoTo(kIndoors);
        PickUpItem& stool = Place("Basic Stool");
        PickUpItem& chair = Spawn("Basic Chair");
        cursor.Owner().SetPosition(stool.Owner().Position() + fromStool);
        RunFrames(2);
        // A new piece comes out of the bag over the cursor's middle.
        const Vec3 aimed = Flat(cursor.Owner().Position());
        const Vec3 shown = Flat(chair.Owner().Position());
        cursor.Selection();
        RunFrames(2);
        ASSERT_FALSE(cursor.heldPickup);
        EXPECT_FALSE(Overlap(chair, stool));
        EXPECT_LT(Distance(Flat(chair.Owner().Position()), shown), 0.001f) << "where it was shown in hand";
        EXPECT_NEAR(chair.Owner().Position().y, kIndoors.y, 0.05f) << "on the floor";
        const float slid = Distance(Flat(chair.Owner().Position()), aimed);
        if (slides) {
            EXPECT_GT(slid, 0.01f);
            EXPECT_LT(slid, 0.6f) << "to the nearest spot";
        } else {
            EXPECT_LT(slid, 0.001f);
        }
        cursor.CloseCursor();
        Destroy(chair.Owner()), Destroy(stool.Owner());
        RunFrames(2);
    }
    // Over the middle of the table's top, where a vase stands already, a vase or a curio rides on the table, neither up
    // on the vase's blooms nor down inside it, and is set down there beside it.
    for (const char* name : {"Flower Vase", "Succulent Cactus Cat"}) {
        SCOPED_TRACE(name);
        GoTo(kIndoors);
        const PickUpItem& table = PieceIn(*house.BottomFurniture, "Basic Table");
        const PickUpItem& vase = PieceIn(*house.BottomFurniture, "Flower Vase");
        PickUpItem& piece = Spawn(name);
        cursor.Owner().SetPosition(table.Owner().Position());
        RunFrames(2);
        const Vec3 aimed = Flat(piece.Owner().Position());
        cursor.Selection();
        EXPECT_LT(Distance(Flat(piece.Owner().Position()), aimed), 0.001f);
        EXPECT_NEAR(piece.Owner().Position().y, vase.Owner().Position().y, 0.02f) << "on the table's top";
        EXPECT_FALSE(Overlap(piece, vase));
        cursor.CloseCursor();
        Destroy(piece.Owner());
        RunFrames(2);
    }
}

// Held over another piece, a piece rides on it only where that one's top bears it, level as wide as it; else it stands
// on what is next below, and out from beside the other piece.
TEST_F(House, APieceHeldOverAnotherStandsOnItOnlyWhereItsTopBearsIt) {
    struct Case {
        const char* piece;
        const char* under;
        Vec3 fromMiddle;
        float standsOver;  // of what is under it
    };
    constexpr float kShelfMetres = 1.18f, kCushionMetres = 0.42f, kFloorMetres = 0;
    for (const auto& [piece, under, fromMiddle, standsOver] :
         {Case{"Mushroom Lamp", "Basic Stool", {}, kFloorMetres},
          {"Lilypad Chair", "Citrus Tree", {}, kFloorMetres},
          {"Basic Chair", "Basic Stool", kRight * 0.08f, kCushionMetres},
          {"Basic Chair", "Basic Stool", -kForward * 0.08f, kCushionMetres},
          {"Succulent Pot", "Basic Shelf", {}, kShelfMetres},
          {"Flower Vase", "Cute Sofa", {}, kCushionMetres},  // over the seam between its cushions
          {"Flower Vase", "Cute Sofa", kRight * 0.45f, kCushionMetres},
          {"Flower Vase", "Cute Sofa", -kRight * 0.45f, kCushionMetres}}) {
        SCOPED_TRACE(std::string(piece) + " over " + under);
        GoTo(kIndoors);
        const PickUpItem& base = Place(under);
        PickUpItem& held = Spawn(piece);
        cursor.Owner().SetPosition(base.Owner().Position() + fromMiddle);
        RunFrames(2);
        cursor.Selection();
        RunFrames(2);
        ASSERT_FALSE(cursor.heldPickup) << "put down";
        EXPECT_NEAR(held.Owner().Position().y - base.Owner().Position().y, standsOver, 0.06f);
        if (standsOver == kFloorMetres) {
            EXPECT_FALSE(Overlap(held, base)) << "beside it, not inside it";
        }
        cursor.CloseCursor();
        Destroy(held.Owner()), Destroy(base.Owner());
        RunFrames(2);
    }
}

// Carried over a seat, a piece rides on the cushion as it is drawn, neither sunk into it nor up on the box round the
// seat's back; and is put down there, where it also comes down to from a save in mid-air.
TEST_F(House, APieceCarriedOverASeatStandsOnItsCushion) {
    constexpr float kSeatMetres = 0.42f;  // where the hips go, on every seat
    constexpr float kBelowSeatMetres = 0.06f, kAboveSeatMetres = 0.04f;
    constexpr float kSavedAboveMetres = 0.5f;
    for (const char* name : {"Basic Stool", "Basic Chair", "Succulent Chair", "Spooky Chair", "Cute Sofa"}) {
        SCOPED_TRACE(name);
        GoTo(kIndoors);
        PickUpItem& seat = Place(name);
        PickUpItem& vase = Spawn("Flower Vase");
        cursor.Owner().SetPosition(seat.Owner().GetInChildren<Chair>()->Owner().Position());
        RunFrames(2);
        cursor.Selection();
        RunFrames(2);
        ASSERT_FALSE(cursor.heldPickup) << "put down";
        const float above = vase.Owner().Position().y - seat.Owner().Position().y;
        EXPECT_GT(above, kSeatMetres - kBelowSeatMetres);
        EXPECT_LT(above, kSeatMetres + kAboveSeatMetres);
        const float putDown = vase.Owner().Position().y;
        vase.Owner().SetPosition(vase.Owner().Position() + kUp * kSavedAboveMetres);
        SettleFloatingPieces({&vase}, cursor.placeMask);
        EXPECT_NEAR(vase.Owner().Position().y, putDown, 0.01f) << "saved in mid-air there, come down to the same place";
        cursor.CloseCursor();
        Destroy(vase.Owner()), Destroy(seat.Owner());
        RunFrames(2);
    }
}

// A piece is stopped short of the stairs as a wall stops it, sliding along beside them where it can.
TEST(StairsWay, APieceInHandStepsOnlyWhereItKeepsOffTheStairs) {
    const Bounds flight{{0, 0, 0}, {4, 3, 1}};
    const Bounds way = StairsWay(flight);
    const Bounds table = Bounds::Around({2, 0.4f, -1}, {1, 0.8f, 1});
    const struct {
        const char* what;
        Vec3 step, allowed;
    } cases[] = {
        {"away from them", {0, 0, -0.1f}, {0, 0, -0.1f}},
        {"towards them, short of the room beside them", {0, 0, 0.1f}, {0, 0, 0.1f}},
        {"past their foot, into the room before it", {3, 0, 0.6f}, {3, 0, 0}},
        {"along beside them", {0.1f, 0, 0}, {0.1f, 0, 0}},
        {"straight at them", {0, 0, 0.3f}, {0, 0, 0}},
        {"at them on a slant: along only", {0.1f, 0, 0.3f}, {0.1f, 0, 0}},
    };
    for (const auto& [what, step, allowed] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(StepOffTheStairs(way, table, step), Near(allowed, 1e-5f));
    }
}

// However the cursor brings a table at the stairs, from the lounge, onto their open side, up from their foot, from the
// gallery or down from their head, where it is put down leaves her way from the café to the bed open.
TEST_F(House, NoTablePutDownByTheStairsCutsHerWayToTheBed) {
    const Bed& bed = *house.TopFurniture->GetInChildren<Bed>();
    const Vec3 besideBed = bed.Owner().LocalToWorld({1.1f, -0.45f, 0.5f});
    const struct {
        const char* what;
        Vec3 from;
        std::vector<Vec3> towards;
    } cases[] = {
        {"into the banister from the lounge", {306, 48.55f, -43}, {{306, 48.55f, -38.5f}}},
        {"onto the open lowest steps", {309.3f, 48.55f, -41.5f}, {{308.5f, 48.55f, -38.5f}}},
        {"up from the foot", {311, 48.55f, -41.5f}, {{310.8f, 48.55f, -39.3f}, {303, 48.55f, -39.3f}}},
        {"into the gallery's rail", {306, 51.85f, -42.5f}, {{306, 51.85f, -38.5f}}},
        {"down from the head", {303, 51.85f, -41.5f}, {{303, 51.85f, -39.3f}, {306, 51.85f, -39.3f}}},
    };
    for (const auto& [what, from, towards] : cases) {
        SCOPED_TRACE(what);
        GoTo(from);
        PickUpItem& table = Spawn("Basic Table");
        for (const Vec3& place : towards) SteerCursor(place, 3);
        cursor.Selection();
        ASSERT_FALSE(cursor.heldPickup) << "put down";
        cursor.CloseCursor();
        RunSeconds(2);
        const NavPath way = Use<Navigation>().FindPath(kIndoors, besideBed, kAllAreas, false);
        EXPECT_EQ(way.status, PathStatus::Complete)
            << fmt::format("the table at {:.2f} {:.2f}", table.Owner().Position().x, table.Owner().Position().z);
        Destroy(table.Owner());
        RunFrames(2);
    }
}

// Empty-handed, the cursor climbs the stairs; a piece taken out of the bag there comes out where it last stood clear of
// them, on that floor.
TEST_F(House, APieceTakenOutOnTheStairsComesOutOffThem) {
    const Vec3 lounge{306, 48.55f, -43}, upTheFlight{306, 48.55f, -39.35f};
    GoTo(lounge);
    cursor.OpenCursor();
    SteerCursor({309.7f, 48.55f, -41.5f}, 3);
    SteerCursor({309.7f, 48.55f, -39.35f}, 3);
    SteerCursor(upTheFlight, 3);
    ASSERT_GT(cursor.Owner().Position().y, lounge.y + 0.5f) << "up the flight";
    PickUpItem& table = Spawn("Basic Table");
    RunFrames(3);
    EXPECT_FALSE(StairsWay(FindComponent<StairsGuide>()->bounds->WorldBounds()).Overlaps(table.col->WorldBounds()));
    EXPECT_NEAR(cursor.Owner().Position().y, lounge.y, 0.1f) << "on the café's floor";
}

// Done leaves her where the cursor is, clear of what she could not stand in; where she could not have walked to
// within the yard, she stays where she began.
TEST_F(House, DoneLeavesHerAtTheCursorClearOfTheFenceOrElseWhereSheBegan) {
    constexpr float kFrontFenceZ = -58;
    const Vec3 byTheFence{313, kLawn.y, kFrontFenceZ + 0.1f};  // between the arch and the gate
    const float radius = player->playerCapsule->radius * player->Owner().WorldScale().x;
    GoTo(kLawn);
    cursor.OpenCursor();
    cursor.Owner().SetPosition(byTheFence);
    RunFrames(2);
    cursor.CloseCursor();
    RunFrames(2);
    EXPECT_GT(player->Owner().Position().z, kFrontFenceZ + radius) << "clear of the fence";
    EXPECT_LT(Distance(Flat(player->Owner().Position()), Flat(byTheFence)), 0.8f) << "by it";

    // Between the café's wall and the hedge round it, where no way leads.
    GoTo(kLawn);
    const Vec3 began = player->Owner().Position();
    cursor.OpenCursor();
    cursor.Owner().SetPosition({301.95f, 48.55f, -44});
    RunFrames(2);
    cursor.CloseCursor();
    RunFrames(2);
    EXPECT_LT(Distance(Flat(player->Owner().Position()), Flat(began)), 0.3f);
}

TEST_F(House, TakingAChairEndsItsUse) {
    GoTo(kIndoors);
    Chair& seat = *Place("Egg Chair").Owner().GetInChildren<Chair>();
    seat.Use(NewObject("Guest", kIndoors));
    cursor.Selection();
    EXPECT_FALSE(seat.inUse);
}

// A chair brought out and put down at once stands where she was. Put beside it barely clear, with the view looking
// over her at it, its back stood across her legs as though she stood in it.
TEST_F(House, LeavingOverAChairJustPutDownSheStandsWellClearOfItWhicheverWayTheViewLooks) {
    constexpr float kLeastGapMetres = 0.14f;
    const auto gap = [](const PickUpItem& piece, const CapsuleCollider& body) {
        const auto& box = piece.Owner().Require<BoxCollider>();
        const Vec3 at = piece.Owner().WorldToLocal(body.Owner().Position());
        const Vec3 out = glm::max(glm::abs(at - box.center) - box.size * 0.5f, Vec3(0));
        return Length(Vec2(out.x, out.z)) - body.radius * body.Owner().WorldScale().x;
    };
    for (const auto& [where, at] : {std::pair{"indoors", kIndoors}, {"on the lawn", kLawn}})
        for (const float yaw : {0.0f, 20.0f, 110.0f, 200.0f, 290.0f}) {
            SCOPED_TRACE(fmt::format("{}, looking {} degrees round", where, yaw));
            GoTo(at);
            PickUpItem& chair = Place("Basic Chair");
            Camera::Main()->Owner().SetRotation(Euler({35, yaw, 0}));
            cursor.CloseCursor();
            RunFrames(2);
            EXPECT_GE(gap(chair, *player->playerCapsule), kLeastGapMetres);
            Destroy(chair.Owner());
            RunFrames(2);
        }
}

TEST_F(House, InFurnitureModeACarpetIsFloorToWalkersYetTheCursorStillTakesIt) {
    GoTo(kIndoors);
    const PickUpItem& carpet = Place("Basic Carpet");
    ASSERT_TRUE(carpet.col->Enabled()) << "on in the mode, for the cursor";
    const Vec3 above = carpet.Owner().Position() + kUp;
    const auto ground = Use<Physics>().Raycast(above, -kUp, 2, layer::kGround);
    ASSERT_TRUE(ground);
    EXPECT_NE(ground->collider, carpet.col.Get());
    EXPECT_NEAR(ground->point.y, kIndoors.y, 0.03f) << "stands on the floor, not on its box";
    for (int walker : {layer::kPlayer, layer::kSmallAnimal, layer::kBigAnimal, layer::kNpc})
        EXPECT_FALSE(MaskHas(Use<Physics>().LayerCollisions(layer::kRug), walker)) << walker;
    TakeByItsEdge(carpet);
}

TEST_F(House, LeavingCombinesThePiecesWhereTheyStandAndReroutesPaths) {
    GoTo(kIndoors);
    const PickUpItem& radio = Place("Radio Speaker");
    const PickUpItem& carpet = Place("Egg Carpet");
    const PickUpItem& table = Place("Basic Table");
    cursor.CloseCursor();
    auto& area = house.BottomFurniture->Require<MeshCombinerRuntime>();
    area.DoCombine();
    RunSeconds(2);

    Bounds pieces;
    std::vector<const Renderer*> drawn;
    for (const Renderer* renderer : area.Owner().GetAllInChildren<Renderer>())
        renderer->Enabled() ? drawn.push_back(renderer) : pieces.Include(renderer->WorldBounds());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->Owner().name, "CombinedMeshes_Ground Floor Furniture");
    EXPECT_THAT(drawn[0]->WorldBounds().Center(), Near(pieces.Center(), 0.1f));
    // From afar it is drawn with the pieces' coarser meshes.
    const auto& combined = dynamic_cast<const MeshRenderer&>(*drawn[0]);
    ASSERT_FALSE(combined.lods.empty());
    EXPECT_LT(combined.lods.back()->indices.size(), combined.mesh->indices.size());
    EXPECT_TRUE(radio.Owner().Require<Renderer>().Enabled());
    EXPECT_FALSE(carpet.col->Enabled());

    const Vec3 at = Flat(table.Owner().Position()) + kUp * kIndoors.y;
    EXPECT_GT(Use<Navigation>().FindPath(at - kRight * 1.5f, at + kRight * 1.5f, kAllAreas, false).corners.size(), 2u);
}

TEST_F(House, GrassLiesFlatOnlyUnderWhatStillStandsThere) {
    GoTo(kLawn);
    const float lush = GrassAt(kLawn);
    ASSERT_GT(lush, 0.5f);
    Place("Water Fountain");
    EXPECT_EQ(GrassAt(kLawn), 0);
    cursor.CloseCursor();

    auto& saver = house.YardFurniture->Require<SaveFurniture>();
    saver.ApplyData(saver.RecordData());
    EXPECT_EQ(GrassAt(kLawn), 0);
    saver.ApplyData("{}");
    EXPECT_EQ(GrassAt(kLawn), lush);
}

TEST_F(House, TheSceneCanToggleTheModeAskForACheckSpeakForAChairAndBareTheYard) {
    GoTo(kIndoors);
    for (const bool on : {true, false}) {
        cursor.ToggleCursor();
        EXPECT_EQ(cursor.m_CursorEnabled, on);
    }
    int checks = 0;
    cursor.OnPlaceFurniture.Listen(cursor, [&checks] { ++checks; });
    cursor.CheckFurniture();
    EXPECT_EQ(checks, 1);
    FindComponent<Chair>()->SitMessage("Comfy!");
    EXPECT_EQ(Alert(), "Comfy!");

    auto& yard = *FindComponent<GrassFlattener>();
    const float lush = GrassAt(kLawn);
    yard.RemoveGrass();
    EXPECT_TRUE(lush > 0 && GrassAt(kLawn) == 0);
    yard.RestoreGrass();
    EXPECT_EQ(GrassAt(kLawn), lush);
}

TEST_F(House, LoadingDoublesNothingAndSkipsWhatItCannotPlace) {
    GoTo(kIndoors);
    Place("Radio Speaker");
    cursor.CloseCursor();
    auto& saver = house.BottomFurniture->Require<SaveFurniture>();
    saver.ApplyData(saver.RecordData());
    RunFrames();
    EXPECT_EQ(Count("Radio Speaker"), 1);
    EXPECT_THROW(saver.ApplyData(Serialize(FurnitureData{{400}, {Vec3(1e9f)}, {Quat()}})), RecordError);
    EXPECT_EQ(Count("Radio Speaker"), 1);

    const int chair = Named("Egg Chair").itemID;
    saver.ApplyData(
        Serialize(FurnitureData{{-7, kPotion, chair, chair}, {kIndoors, kIndoors, kIndoors}, {{}, {}, {0, 0, 0, 0}}}));
    RunFrames();
    EXPECT_EQ(house.BottomFurniture->GetAllInChildren<PickUpItem>().size(), 1u);
    EXPECT_EQ(Count("Radio Speaker"), 0);
}

// Older games kept pieces where they were let go.
TEST_F(House, PiecesSavedInMidAirComeDownOntoTheFloorOrThePieceBeneathAndNoneIsLost) {
    GoTo(kUpstairs);
    const Vec3 open{308, kUpstairs.y, -42.5f}, wall{313.74f, kUpstairs.y + 1.5f, -42};
    const Vec3 sunk = open + kRight * 2.0f - kUp * 0.15f;
    const int table = Named("Basic Table").itemID, vase = Named("Flower Vase").itemID;
    const int carpet = Named("Basic Carpet").itemID, shelf = Named("Succulent Wall Shelf").itemID;
    const int lamp = Named("Basic Lamp").itemID;
    auto& saver = house.TopFurniture->Require<SaveFurniture>();
    saver.ApplyData(
        Serialize(FurnitureData{{vase, table, carpet, shelf, lamp},
                                {open + kUp * 1.4f, open + kUp * 0.4f, open + kRight + kUp * 0.5f, wall, sunk},
                                {{}, {}, {}, {}, {}}}));
    RunFrames();
    const struct {
        const char* name;
        Vec3 at;
    } kLanded[] = {{"Basic Table", open},
                   {"Flower Vase", open + kUp * 0.68f},
                   {"Basic Carpet", open + kRight},
                   {"Succulent Wall Shelf", wall},
                   {"Basic Lamp", sunk}};
    EXPECT_EQ(house.TopFurniture->GetAllInChildren<PickUpItem>().size(), std::size(kLanded));
    for (const auto& [name, at] : kLanded)
        EXPECT_THAT(PieceIn(*house.TopFurniture, name).Owner().Position(), Near(at, 0.02f)) << name;
}

TEST_F(House, ColoursBelongToTheKindAndAResetForgetsThem) {
    GoTo(kIndoors);
    FurnitureColors& colors = *cursor.furnitureColors;
    const auto uvsOf = [](const PickUpItem& piece) { return piece.Owner().Require<MeshRenderer>().mesh->uvs; };
    const PickUpItem& placed = Place("Egg Chair");
    const auto plain = uvsOf(placed);

    colors.SelectObject(Spawn("Egg Chair").Owner());
    colors.SetColor(kBlack, {10, 7});
    EXPECT_EQ(uvsOf(placed), plain);
    colors.CloseFurniture();
    EXPECT_EQ(uvsOf(placed)[0], Vec2(10, 7) / colors.palette.Size());
    EXPECT_EQ(uvsOf(Spawn("Egg Chair")), uvsOf(placed));
    ItemDescriptionUI& panel = *MireloGlobal::inventory()->furnControl->itemDescription;
    const Item chair = Named("Egg Chair");
    panel.SetItem(&chair, false);
    EXPECT_EQ(panel.previewObject->GetInChildren<MeshRenderer>()->mesh->uvs, uvsOf(placed)) << "its picture in the Bag";

    colors.SelectObject(cursor.heldPickup->Owner());
    colors.ResetColors();
    EXPECT_EQ(uvsOf(placed), plain);
    EXPECT_THAT(FindComponent<SaveFurnitureColors>()->RecordData(), testing::Not(testing::HasSubstr("true")));
}

// A list that has fallen behind its model would name the wrong parts, or leave some dots unnamed.
TEST_F(House, EachColourDotIsNamedForWhatItDyesInEveryLanguage) {
    FurnitureColors& colors = *cursor.furnitureColors;
    for (const FurnitureColor& kind : colors.furniture) {
        if (kind.parts.empty()) continue;
        EXPECT_EQ(kind.parts.size(), kind.colorGroups.size()) << kind.name;
        for (const std::string& part : kind.parts)
            for (const std::string_view language : kLanguages)
                EXPECT_TRUE(TextTable::Global().Has("Part " + part, language)) << part << " in " << language;
    }

    GoTo(kIndoors);
    const auto captions = [&colors] {
        std::vector<std::string> texts;
        for (const SceneObject* swatch : colors.SlotContainer->Children())
            if (swatch->ActiveSelf()) texts.push_back(swatch->Require("Caption").Require<UiText>().text);
        return texts;
    };
    colors.SelectObject(Spawn("Cute Chair").Owner());
    EXPECT_THAT(captions(), testing::ElementsAre("Frame", "Cushion", "Heart"));
    colors.Find(cursor.heldPickup->item.itemID)->parts.clear();
    colors.SelectItem(cursor.heldPickup->item.itemID);
    EXPECT_THAT(captions(), testing::ElementsAre("Colour\u00a01", "Colour\u00a02", "Colour\u00a03"))
        << "a kind that names none";
}

TEST_F(House, LeavingTheModeWithTheColoursOpenClosesThemAndThePiecesOfTheKindKeepTheChoice) {
    GoTo(kIndoors);
    FurnitureColors& colors = *cursor.furnitureColors;
    const PickUpItem& placed = Place("Egg Chair");
    colors.SelectObject(Spawn("Egg Chair").Owner());
    colors.OpenColorPicker(0);
    colors.SetColor(kBlack, {10, 7});
    cursor.CloseCursor();
    EXPECT_FALSE(colors.Shown() || colors.PickerShown());
    EXPECT_EQ(placed.Owner().Require<MeshRenderer>().mesh->uvs[0], Vec2(10, 7) / colors.palette.Size());
}

TEST_F(House, WallsAndFloorsAreDressedOnlyFromIndoors) {
    CafeWallpaper& wall = *cursor.wallpaper;
    for (const auto& [place, opens] : {std::pair{kLawn, false}, {kIndoors, true}}) {
        GoTo(place);
        cursor.OpenCursor();
        EXPECT_EQ(cursor.CanDressRooms(), opens);
        cursor.CustomizeColors();
        EXPECT_EQ(wall.DesignerShown(), opens);
        cursor.CloseCursor();
    }
}

TEST_F(House, TheDesignerReopensOnTheFloorAndClosesFromThere) {
    GoTo(kIndoors);
    cursor.OpenCursor();
    CafeWallpaper& wall = *cursor.wallpaper;
    cursor.CustomizeColors();
    wall.SwapFloorWall();
    cursor.CustomizeColors();
    EXPECT_FALSE(wall.DesignerShown());
    cursor.CustomizeColors();
    EXPECT_TRUE(wall.floorDesign->open);
    EXPECT_THAT(Vec3(wall.matCut->GetVector("_Pos")), Near({5, 5, 1.5f}));
    cursor.CloseCursor();
    EXPECT_FALSE(wall.DesignerShown());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(House, TheBedWakesAtTheNextSixAndASidewaysPushLeavesIt) {
    TimeDateManager& clock = *MireloGlobal::timeDate();
    Bed& bed = *house.TopFurniture->GetInChildren<Bed>();
    bed.Use(NewObject("Guest"));
    EXPECT_FALSE(bed.inUse);
    for (const auto& [hour, days, side] : {std::tuple{23.0f, 1, 1.0f}, {3.0f, 0, -1.0f}}) {
        const Vec3 beside = bed.Owner().LocalToWorld({1.1f * side, -0.45f, 0.5f});
        GoTo(beside);
        clock.SetTime(hour);
        const int day = clock.Day;
        bed.Use(player->Owner());
        EXPECT_EQ(bed.sitAnim, side < 0 ? "LieDownL" : "LieDownR");
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, 0.4f);
        RunSeconds(2.1f);
        EXPECT_TRUE(bed.sitting);
        EXPECT_EQ(clock.Day - day, days);
        EXPECT_NEAR(clock.Hour24, 6, 0.1f);
        EXPECT_FALSE(hud::OutOfBed(*player) || hud::CanOpenMenu(*player)) << "menus offered to the sleeper";
        // Once the morning has faded up.
        for (int frame = 0; frame < Time::kFramesPerSecond * 3 && bed.Asleep(); ++frame) RunFrames();
        EXPECT_TRUE(bed.sitting);

        Use<Input>().SetActionValue(InputAction::MoveHorizontal, 0);
        Tap(InputAction::MoveHorizontal);
        RunSeconds(1);
        EXPECT_FALSE(bed.inUse || player->paused || player->rigidbody->isKinematic);
        EXPECT_TRUE(hud::OutOfBed(*player) && hud::CanOpenMenu(*player)) << "menus offered once she is up";
        EXPECT_THAT(player->Owner().Position(), Near(beside, 0.2f));
    }
}

TEST_F(House, InBedTheDayTurnsOnceTheScreenIsDarkAndNothingGetsHerUpUntilItIsLightAgain) {
    TimeDateManager& clock = *MireloGlobal::timeDate();
    ScreenFade& fade = *FindComponent<ScreenFade>();
    Bed& bed = *house.TopFurniture->GetInChildren<Bed>();
    GoTo(bed.Owner().LocalToWorld({1.1f, -0.45f, 0.5f}));
    clock.SetTime(23);
    const int day = clock.Day;
    bed.Use(player->Owner());
    float darknessAtDawn = -1;
    const float lainDown = Time::Now();
    while (bed.Asleep() && Time::Now() - lainDown < 5) {
        if (clock.Day != day && darknessAtDawn < 0) darknessAtDawn = fade.Darkness();
        Tap(InputAction::Jump);
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, 1);
        RunFrames();
        ASSERT_TRUE(bed.sitting) << "got up " << Time::Now() - lainDown << " s after lying down, in the dark";
    }
    Use<Input>().SetActionValue(InputAction::MoveHorizontal, 0);
    EXPECT_EQ(clock.Day, day + 1);
    EXPECT_NEAR(darknessAtDawn, 1, 0.01f) << "the day turned before the screen was dark";
    EXPECT_NEAR(Time::Now() - lainDown, 2 + fade.darkSeconds + fade.inSeconds, 0.1f) << "asleep for that long";
    EXPECT_EQ(fade.Darkness(), 0);
    Tap(InputAction::Jump);
    RunSeconds(1);
    EXPECT_FALSE(bed.inUse) << "up once it is light";
}

TEST_F(House, TheBedOffersTheSameSleepAtEveryHour) {
    TimeDateManager& clock = *MireloGlobal::timeDate();
    Bed& bed = *house.TopFurniture->GetInChildren<Bed>();
    for (const float hour : {23.0f, 3.0f, 6.25f, 17.9f, 18.0f}) {
        clock.SetTime(hour);
        RunFrames();
        EXPECT_EQ(bed.promptLabel, "Save & Sleep") << hour;
    }
}

TEST_F(House, EverySetHasPiecesOnSaleThatTakeColours) {
    for (int set = 0; set < std::ssize(kFurnSetNames); ++set) {
        const auto belongs = [set](const Item& item) {
            return item.InSet(FurnSet(set)) && PaletteMeshOf(item) && item.row["shops"].Size() > 0;
        };
        EXPECT_GE(std::ranges::count_if(ItemDatabase().itemList, belongs), 3) << kFurnSetNames[set];
    }
}

TEST_F(House, NoPieceIsOverItsBudgetOfTriangles) {
    for (const Item& item : ItemDatabase().itemList)
        if (const MeshPtr mesh = PaletteMeshOf(item)) {
            EXPECT_LE(mesh->indices.size() / 3, 800u) << item.itemName;
        }
}

TEST_F(House, TheColourTableIsLoggedOnlyByItsTool) {
    const auto total = testing::Contains(testing::HasSubstr("FINISHED Total Color groups: "));
    EXPECT_THAT(logLines, testing::Not(total));
    cursor.furnitureColors->GetAllFurniture();
    EXPECT_THAT(logLines, total);
}

TEST_F(House, SplitStairsMoveThePlayerOnceForEachCrossing) {
    auto& stairs = NewObject().Add<MultiCafe>();
    stairs.player = NewObject("Walker");
    stairs.bottom = NewObject("Bottom");
    stairs.top = NewObject("Top", kUp * 10.0f);
    stairs.halfway = NewObject("Halfway", kUp * 5.0f);
    stairs.teleTarget = NewObject("Other Half", {100, 5, 0});
    stairs.fadeCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
    for (const auto& [height, moved] : {std::pair{6.0f, false}, {1, false}, {6, true}, {7, false}, {4, true}}) {
        stairs.player->SetPosition(kUp * height);
        stairs.StairLerp();
        EXPECT_EQ(stairs.player->Position().x == 100, moved) << height;
    }
    stairs.ResetFade();
    EXPECT_EQ(Use<Graphics>().globals.GetFloat("_Fade"), 0);
}

using HouseTools = SceneTest;

// Stools across a room, whose finest mesh is the first to be given up.
TEST_F(HouseTools, InFurnitureModeEachPieceKeepsTheLevelOfDetailOfItsAreasWholeMesh) {
    Use<Screen>().size = {1280, 720};
    const auto& eye = NewObject("Eye").Add<Camera>();
    const auto triangle = std::make_shared<Mesh>(Mesh{.positions = {{}, kUp, kRight}, .indices = {0, 1, 2}});
    const auto addStool = [&triangle](SceneObject& area, Vec3 at) -> MeshRenderer& {
        auto& stool = area.AddChild("Stool", at).Add<MeshRenderer>(SphereMesh());
        stool.lods = {CubeMesh(), triangle};
        return stool;
    };
    MeshCombinerRuntime* combiner = nullptr;
    std::vector<MeshRenderer*> stools;
    Build(
        [&](SceneObject& area) {
            combiner = &area.Add<MeshCombinerRuntime>();
            combiner->parentOfObjectsToCombine = area;
            combiner->nonCombine = area.AddChild("Separate");
            for (const float x : {-3, 0, 3})
                for (const float z : {0, 6}) stools.push_back(&addStool(area, {x, 0, z}));
        },
        "Area");
    RunFrames();

    const auto drawnLevel = [&eye](MeshRenderer& renderer, float detail) {
        DrawList list(&eye, detail);
        renderer.Submit(list);
        for (std::size_t level = 0; level <= renderer.lods.size(); ++level)
            if (!list.opaque.empty() && list.opaque[0].mesh == renderer.MeshAtLevel(level)) return int(level);
        return -1;
    };
    const struct { float detail, metres; } kViews[] = {{0.3f, 3}, {0.3f, 9}, {1, 9}, {1, 30}};
    for (const auto& [detail, metres] : kViews) {
        combiner->Owner().SetPosition(kForward * metres);
        combiner->DoCombine();
        const int whole = drawnLevel(combiner->finalResult->Require<MeshRenderer>(), detail);
        ASSERT_GE(whole, 0) << metres;
        combiner->EditMode();
        MeshRenderer& newcomer = addStool(combiner->Owner(), {0, 0, 3});
        combiner->DrawLikeArea(newcomer.Owner());
        stools.push_back(&newcomer);
        for (MeshRenderer* stool : stools)
            EXPECT_EQ(drawnLevel(*stool, detail), whole) << "at detail " << detail << ", " << metres << " m away";
    }
}

TEST_F(HouseTools, VerticesAreGroupedByPaletteCell) {
    const Palette palette{std::make_shared<Image>(64, 64)};
    EXPECT_EQ(palette.UV2Pixel({0.95f, 0.5f}), Vec2(54, 32));
    const auto mesh = std::make_shared<Mesh>(Mesh{.uvs = {Vec2(1, 1) / 64.0f, {0.5f, 0.5f}, Vec2(3, 2) / 64.0f}});
    const auto groups = palette.GetGroups(*mesh);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_THAT(groups[0].vertices, testing::ElementsAre(0, 2));
    EXPECT_EQ(groups[0].pixel, Vec2(3, 2));

    SceneObject& object = NewObject();
    const auto& renderer = object.Add<MeshRenderer>(mesh);
    auto& edit = object.Add<UVEdit>();
    edit.palette = palette;
    RunFrames();
    edit.SetUV(0, {12, 8});
    EXPECT_THAT(renderer.mesh->uvs, testing::ElementsAre(Vec2(13, 9) / 64.0f, Vec2(0.5f), Vec2(15, 10) / 64.0f));
}

TEST_F(HouseTools, AnObliqueNearPlaneClipsWhatIsBeforeIt) {
    SceneObject& eye = NewObject("Eye");
    const auto& camera = eye.Add<Camera>();
    auto& oblique = eye.Add<SetObliqueFrustrum>();
    oblique.plane = NewObject("Plane", kForward * 5.0f);
    oblique.plane->SetRotation(AngleAxis(160, kUp));
    RunFrames();
    const auto kept = [&camera](float metres) {
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(0, 0, metres, 1);
        return clip.z > -clip.w;
    };
    EXPECT_FALSE(kept(4));
    EXPECT_TRUE(kept(6));
    oblique.SetEnabled(false);
    EXPECT_TRUE(kept(4));

    oblique.SetObliqueness(0.5f, -0.25f);
    const Vec4 ahead = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(0, 0, 5, 1);
    EXPECT_THAT(Vec3(ahead.x, ahead.y, 0) / ahead.w, Near({0.5f, -0.25f, 0})) << "the picture's middle has moved";
}

// Out of the front door (which faces out along 180 degrees), the view comes round behind her only on the automatic
// camera, as she walks forward out with it on her face, or on her side going square out through the door.
TEST(DoorSwing, TheViewComesRoundOnlyAsSheWalksForwardOutWithItOnHerFaceOrSide) {
    constexpr float kOut = 180;
    constexpr float kWalkMetresPerSecond = 1.5f;
    const auto velocity = [](float yaw, float speed) { return AngleAxis(yaw, kUp) * kForward * speed; };
    const struct {
        const char* what;
        bool swings;
        float her, way, view;
        float speed = kWalkMetresPerSecond;
        bool automatic = true;
    } kCases[] = {
        {"forward out, the view on her face", true, kOut, kOut, 0},
        {"forward out, the view on her face, on the follow camera", false, kOut, kOut, 0, kWalkMetresPerSecond, false},
        {"forward out, the view on her side, on the follow camera", false, kOut, kOut, 270, kWalkMetresPerSecond,
         false},
        {"forward out at a slant, the view on her face", true, 150, 150, 330},
        {"forward out, the view on her left side", true, kOut, kOut, 270},
        {"forward out, the view on her right side", true, kOut, kOut, 90},
        {"strafing out at a slant across the view", false, 149, 149, 239},
        {"backing out with the view behind her", false, 0, kOut, 0},
        {"still turning round to go out", false, 90, kOut, 0},
        {"forward out with the view behind her already", false, kOut, kOut, 150},
        {"walking in", false, 0, 0, kOut},
        {"put down there, standing", false, kOut, kOut, 0, 0},
    };
    for (const auto& test : kCases) {
        const StepOut step{.herYaw = test.her,
                           .velocity = velocity(test.way, test.speed),
                           .viewYaw = test.view,
                           .doorOutYaw = kOut,
                           .automaticCamera = test.automatic};
        EXPECT_EQ(ViewComesRoundOut(step), test.swings) << test.what;
    }
}

}  // namespace
}  // namespace mirelo
