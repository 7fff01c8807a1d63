#include <algorithm>
#include <cctype>
#include <set>

#include "content/characters/human.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/items/house/bed.h"
#include "game/items/house/chair.h"
#include "game/items/house/my_cursor.h"
#include "game/items/items_fixture.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/player/movement/walk_round.h"

namespace mirelo {
namespace {

constexpr float kSkinMetres = 0.02f;  // of give, where a bone lies against the piece
constexpr float kCushionMetres = 0.12f;
constexpr float kHerRadiusMetres = 0.24f;
constexpr float kAsideMetres = 0.4f;
constexpr float kFrontEdgeMetres = 0.15f;
const LayerMask kSolid = MaskOf(layer::kDefault, layer::kPole, layer::kFurniture, layer::kCombinedFurniture);

class Seats : public ItemsTest {
protected:
    /// One seat of each place on each kind of piece: the village's benches are all alike.
    static std::vector<Chair*> SeatsOfEachKind() {
        std::vector<Chair*> seats;
        std::set<std::pair<std::string, std::string>> kinds;
        for (Chair* seat : FindComponents<Chair>()) {
            if (dynamic_cast<Bed*>(seat) || seat->inUse || !seat->Owner().Parent()) continue;
            std::string kind = seat->Owner().Parent()->name;
            while (!kind.empty() && (std::isdigit(kind.back()) || kind.back() == ' ')) kind.pop_back();
            const Vec3 at = seat->Owner().LocalPosition();
            if (kinds.emplace(kind, fmt::format("{:.2f} {:.2f}", at.x, at.z)).second) seats.push_back(seat);
        }
        return seats;
    }

    static std::vector<const BoxCollider*> SolidsOf(const Chair& seat) {
        std::vector<const BoxCollider*> solids;
        for (const BoxCollider* box : seat.Owner().Parent()->GetAllInChildren<BoxCollider>())
            if (!box->isTrigger && MaskHas(kSolid, box->Owner().layer)) solids.push_back(box);
        return solids;
    }

    /// The piece's box in the seat's space, grown by `metres` on the ground.
    static Bounds Around(const Chair& seat, float metres) {
        Bounds piece;
        for (const BoxCollider* box : SolidsOf(seat))
            for (const float x : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f})
                    piece.Include(
                        seat.Owner().WorldToLocal(box->Owner().LocalToWorld(box->center + box->size * Vec3(x, 0, z))));
        piece.min -= Vec3(metres, 0, metres);
        piece.max += Vec3(metres, 0, metres);
        return piece;
    }

    static bool ClearToStand(Vec3 place) {
        return Use<Physics>().OverlapBox(place + kUp * 0.45f, {0.15f, 0.3f, 0.15f}, {}, {kSolid}).empty();
    }

    /// The hips, knees, ankles and the middles of the bones between.
    std::vector<std::pair<std::string, Vec3>> LegPoints() const {
        std::vector<std::pair<std::string, Vec3>> points;
        for (const char* side : {"L", "R"}) {
            const Vec3 hip = player->Owner().Require(std::string("Thigh") + side).Position();
            const Vec3 knee = player->Owner().Require(std::string("Shin") + side).Position();
            const Vec3 ankle = player->Owner().Require(std::string("Foot") + side).Position();
            points.insert(points.end(), {{std::string("hip") + side, hip},
                                         {std::string("thigh") + side, Lerp(hip, knee, 0.5f)},
                                         {std::string("knee") + side, knee},
                                         {std::string("shin") + side, Lerp(knee, ankle, 0.5f)},
                                         {std::string("ankle") + side, ankle}});
        }
        return points;
    }

    /// The first leg point in the seat, if any: at the height of the cushion, anywhere over the piece's footprint, so
    /// also in whatever stands behind or beside the cushion at that height. Below it, seats are open or solid as they
    /// are made, and the feet may swing.
    std::string LegInside(const Chair& seat) const {
        Bounds block = Around(seat, -kSkinMetres);
        block.max.y = seat.sitPos.y + kHumanSeatHeight - kSkinMetres;
        block.min.y = block.max.y - kCushionMetres;
        for (const auto& [bone, point] : LegPoints())
            if (block.Contains(seat.Owner().WorldToLocal(point))) return bone;
        return {};
    }

    /// Runs `seconds` of the motion and tells the first time a leg went into the piece.
    std::string WatchLegs(const Chair& seat, float seconds) {
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            RunFrames();
            if (std::string inside = LegInside(seat); !inside.empty()) {
                const Vec3 at = seat.Owner().WorldToLocal(player->Owner().Position());
                const char* doing = seat.sitting ? "sitting" : "getting up";
                return fmt::format("{} inside after {} frames, {} at {:.2f} {:.2f}", inside, frame, doing, at.x, at.z);
            }
        }
        return {};
    }

    static bool HasSeat(const Item& item) {
        const auto model = LoadModel(item.modelName);
        return model && std::ranges::any_of(model->nodes, [](const ModelNode& node) { return node.name == "Seat"; });
    }

    int satOn = 0;

    /// A new piece from the bag, put down where the cursor opens.
    SceneObject& PutDown(const char* name) {
        my_cursor& cursor = *MireloGlobal::furniture();
        cursor.OpenCursor();
        cursor.item_Spawn(ItemDatabase().getItemByName(name).value());
        RunSeconds(0.3f);
        EXPECT_TRUE(cursor.heldPickup);
        SceneObject& piece = cursor.heldPickup->Owner();
        cursor.Selection();
        cursor.CloseCursor();
        return piece;
    }

    void StandAt(const SceneObject& seat, Vec3 place) {
        player->Owner().SetPose(place, LookRotation(Flat(seat.Position() - place)));
        RunFrames(3);
    }

    /// Sits down facing the seat's way, then gets up, watching her legs all the way.
    void SitDownAndGetUp(Chair& seat, float seconds) {
        const SceneObject& place = seat.Owner();
        EXPECT_EQ(WatchLegs(seat, seconds), "") << "sitting down";
        ASSERT_TRUE(seat.sitting);
        const Vec3 stood = seat.preSitPos;
        EXPECT_THAT(Flat(player->Owner().Position()), Near(Flat(place.LocalToWorld(seat.sitPos)), 0.02f));
        EXPECT_LT(Angle(player->Owner().Forward(), place.Rotation() * seat.chairForward), 5.0f);

        seat.Stop(player->Owner());
        EXPECT_EQ(WatchLegs(seat, 1), "") << "getting up";
        EXPECT_FALSE(seat.inUse || player->sitting);
        EXPECT_THAT(Flat(player->Owner().Position()), Near(Flat(stood), 0.05f)) << "back where she sat down from";
        EXPECT_THAT(seat.WayToUse(player->Owner().Position()), testing::Optional(testing::IsEmpty()))
            << "before the seat";
    }

    /// Sits down and gets up from `local`, in the seat's space, straight from there.
    void SitOnFrom(Chair& seat, Vec3 local) {
        StandAt(seat.Owner(), seat.Owner().LocalToWorld(local));
        ASSERT_THAT(seat.WayToUse(player->Owner().Position()), testing::Optional(testing::IsEmpty()));
        const Vec3 stood = player->Owner().Position();
        seat.Use(player->Owner());
        ++satOn;
        SitDownAndGetUp(seat, 3);
        EXPECT_THAT(Flat(player->Owner().Position()), Near(Flat(stood), 0.05f)) << "back where she stood";
    }

    /// From `local`, in the seat's space, she walks round the piece on her own legs before sitting down.
    void WalkRoundAndSitOnFrom(Chair& seat, Vec3 local) {
        constexpr float kLongestWalkSeconds = 5;
        StandAt(seat.Owner(), seat.Owner().LocalToWorld(local));
        std::optional<std::vector<Vec3>> way = seat.WayToUse(player->Owner().Position());
        ASSERT_TRUE(way && !way->empty());
        player->Owner().Require<WalkRound>().Begin(seat, std::move(*way));
        SitDownAndGetUp(seat, kLongestWalkSeconds);
    }

    /// From before it, straight out and off to one side, she sits and stands clear of the piece; from beside or behind,
    /// where there is room to stand, she walks round to before it first.
    void SitOnFromAllRound(Chair& seat) {
        const SceneObject& place = seat.Owner();
        const Bounds around = Around(seat, kHerRadiusMetres + kSkinMetres);
        const Vec3 middle = seat.sitPos;
        const Vec3 before{middle.x, 0, around.max.z + kSkinMetres};
        // Straight before it, off to either side, and beside its front edge, where a stool at a table is sat on from.
        const Vec3 starts[] = {before,
                               before - kRight * kAsideMetres,
                               before + kRight * kAsideMetres,
                               {around.min.x, 0, middle.z + kFrontEdgeMetres},
                               {around.max.x, 0, middle.z + kFrontEdgeMetres}};
        for (const Vec3& local : starts) {
            const float aside = local.x - middle.x;
            const Vec3 start = place.LocalToWorld(local);
            // A stool pushed up to a table has no room before it.
            if (!ClearToStand(start) || (aside != 0 && seat.WayToUse(start) != std::vector<Vec3>{})) continue;
            SCOPED_TRACE(
                fmt::format("{}, come up to from {:.2f} aside, {:.2f} out", place.Path(), aside, local.z - middle.z));
            SitOnFrom(seat, local);
        }
        const std::pair<const char*, Vec3> roundAbout[] = {{"beside", {around.max.x, 0, middle.z}},
                                                           {"beside", {around.min.x, 0, middle.z}},
                                                           {"behind", {middle.x, 0, around.min.z}}};
        for (const auto& [side, local] : roundAbout) {
            if (!ClearToStand(place.LocalToWorld(local))) continue;
            SCOPED_TRACE(fmt::format("{}, from {}", place.Path(), side));
            WalkRoundAndSitOnFrom(seat, local);
        }
    }
};

// Each of these sits her down many times over, so each is run in shares that go side by side.
constexpr int kShares = 6;

class SeatShare : public Seats, public testing::WithParamInterface<int> {
protected:
    /// Whether the `index`th of a list falls to this share.
    bool Mine(int index) const { return index % kShares == GetParam(); }
};

// Every seat of the world: the village's benches, the sofa, the stools at the table and the garden bench. Each is sat
// on from somewhere a player can stand.
TEST_P(SeatShare, HerLegsStayOutOfEverySeatOfTheWorldSatOnFromAllRound) {
    const std::vector<Chair*> seats = SeatsOfEachKind();
    ASSERT_GE(seats.size(), 5u) << "benches, the sofa, stools and the garden bench";
    for (int index = 0; index < static_cast<int>(seats.size()); ++index) {
        if (!Mine(index)) continue;
        Chair& seat = *seats[index];
        const int before = satOn;
        SitOnFromAllRound(seat);
        EXPECT_GT(satOn, before) << seat.Owner().Path() << " has room before it to sit down from";
    }
}

// Every piece there is to buy and sit on, set down in the open middle of the café.
TEST_P(SeatShare, HerLegsStayOutOfEveryPieceToSitOn) {
    const Vec3 kOpenFloor{308, 48.55f, -44};
    my_cursor& cursor = *MireloGlobal::furniture();
    std::vector<const Item*> pieces;
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemType == ItemType::Furniture && HasSeat(item)) pieces.push_back(&item);
    EXPECT_GE(pieces.size(), 8u);
    for (int index = 0; index < static_cast<int>(pieces.size()); ++index) {
        if (!Mine(index)) continue;
        const Item& item = *pieces[index];
        SCOPED_TRACE(item.itemName);
        player->Owner().SetPosition(kOpenFloor);
        RunFrames(3);
        cursor.OpenCursor();
        cursor.item_Spawn(item);
        RunSeconds(0.3f);
        ASSERT_TRUE(cursor.heldPickup);
        SceneObject& piece = cursor.heldPickup->Owner();
        cursor.Selection();
        cursor.CloseCursor();
        RunFrames(3);
        for (Chair* seat : piece.GetAllInChildren<Chair>()) SitOnFromAllRound(*seat);
        Destroy(piece);
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, SeatShare, testing::Range(0, kShares));

// A chair turned to the café's table, with no room before it, asked for from beside it: on one side she is led to
// its front edge, nearer its side than she fits, and sits from as near as she comes; on the other, where the table's
// stool leaves no way in, she crosses behind the chair to its far side rather than walking into it.
TEST_F(Seats, FromBesideAChairTurnedToTheTableSheWalksRoundAndSits) {
    constexpr float kFloor = 48.55f;
    constexpr float kTurnedToTheTable = -90;  // degrees: facing the table's side, along -x
    constexpr float kLongestWalkSeconds = 3;
    const struct {
        const char* side;
        Vec3 chair, her;
    } kCases[] = {
        {"the stairs' side", {305.78f, kFloor, -46.04f}, {305.69f, kFloor, -45.15f}},
        {"the door's side", {305.79f, kFloor, -46.12f}, {305.83f, kFloor, -46.80f}},
    };
    SceneObject& piece = PutDown("Basic Chair");
    Chair& seat = *piece.GetInChildren<Chair>();
    for (const auto& [side, chair, her] : kCases) {
        SCOPED_TRACE(side);
        piece.SetPose(chair, AngleAxis(kTurnedToTheTable, kUp));
        RunFrames(3);
        StandAt(seat.Owner(), her);
        std::optional<std::vector<Vec3>> way = seat.WayToUse(player->Owner().Position());
        ASSERT_TRUE(way && !way->empty()) << "beside it, she walks round";
        player->Owner().Require<WalkRound>().Begin(seat, std::move(*way));
        RunSeconds(kLongestWalkSeconds);
        EXPECT_TRUE(seat.sitting && player->sitting);
        seat.Stop(player->Owner());
        RunSeconds(1);
    }
}

// A chair hemmed in, with no room before it: turned to the table's side between its stool and another chair, or set
// behind the stool at the table's far end. From beside it she slides in sideways and sits, rather than being offered
// nothing or sent into its side to stand pressed there; from behind its back she is offered nothing.
TEST_F(Seats, HemmedInBesideAChairSheSlidesOntoItButNotThroughItsBack) {
    constexpr float kFloor = 48.55f;
    constexpr float kLongestWalkSeconds = 3;
    const struct {
        const char* where;
        Vec3 chair;
        float yaw;  // degrees
        Vec3 her;
        bool sits;
    } kCases[] = {
        {"beside, turned to the table", {305.79f, kFloor, -46.05f}, -90, {305.79f, kFloor, -46.81f}, true},
        {"beside, behind the stool", {303.5f, kFloor, -45.8f}, 180, {304.06f, kFloor, -45.56f}, true},
        {"behind its back, behind the stool", {303.5f, kFloor, -45.8f}, 180, {303.5f, kFloor, -45.1f}, false},
    };
    SceneObject& piece = PutDown("Basic Chair");
    SceneObject& other = PutDown("Basic Chair");
    other.SetPose({306.55f, kFloor, -45.35f}, AngleAxis(-90, kUp));
    Chair& seat = *piece.GetInChildren<Chair>();
    for (const auto& [where, chair, yaw, her, sits] : kCases) {
        SCOPED_TRACE(where);
        piece.SetPose(chair, AngleAxis(yaw, kUp));
        RunFrames(3);
        StandAt(seat.Owner(), her);
        std::optional<std::vector<Vec3>> way = seat.WayToUse(player->Owner().Position());
        ASSERT_EQ(way.has_value(), sits);
        if (!sits) continue;
        if (way->empty())
            seat.Use(player->Owner());
        else
            player->Owner().Require<WalkRound>().Begin(seat, std::move(*way));
        RunSeconds(kLongestWalkSeconds);
        EXPECT_TRUE(seat.sitting && player->sitting);
        EXPECT_THAT(Flat(player->Owner().Position()), Near(Flat(seat.Owner().LocalToWorld(seat.sitPos)), 0.02f));
        seat.Stop(player->Owner());
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace mirelo
