#include "game/shell/records/save_player.h"

#include <cmath>

#include "engine/core/date.h"
#include "engine/core/index.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "game/animals/riding/rider.h"
#include "game/creator/blend_shape_sync.h"
#include "game/items/house/enter_house.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/saved_place.h"

namespace mirelo {
namespace {

constexpr int kInHouse = 1;
constexpr int kInYard = 3;

std::optional<int> WhereAtHome(const EnterHouse& cafe) {
    if (cafe.upstairs || cafe.insideHouse) return kInHouse;
    return cafe.insideYard ? std::optional(kInYard) : std::nullopt;
}

// In a seat, in bed or on a mount she is kept where getting up or off leaves her, so that a continued game finds her
// free to walk, beside the animal rather than within it.
Vec3 StandingPlace(const char_controller& player) {
    const SceneObject& her = player.Owner();
    if (const Rider* rider = player.m_Rider.Get())
        if (const std::optional<Vec3> landing = rider->PlaceOnLeaving()) return *landing;
    const UseObject* use = player.lastUse;
    return (use ? use->PlaceOnLeaving(her) : std::nullopt).value_or(her.Position());
}

// The way she or the view faced, when the record holds one: a zero rotation, as an older game saved, holds none.
std::optional<float> SavedHeading(Quat rotation) {
    constexpr float kLeastLength = 1e-3f;
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < kLeastLength) return std::nullopt;
    return YawOf(Flat((rotation / length) * kForward));
}

}  // namespace

void PlayerData::Describe(RecordFields& field) {
    field("playerName", playerName);
    field("inCafe", inCafe);
    field("blendShapes", blendShapes);
    field("position", position);
    field("rotation", rotation);
    field("view", view);
    field("idle", idle);
    field("run", run);
    field("saveDate", saveDate);
    field("saveSlot", saveSlot);
    field("gleamMenuOpened", gleamMenuOpened);
}

std::string SavePlayer::RecordData() {
    const auto& player = Owner().Require<char_controller>();
    m_data.inCafe = player.m_House ? WhereAtHome(*MireloGlobal::house()).value_or(m_data.inCafe) : 0;
    m_data.blendShapes = playerBlends->GetAllShapes();
    m_data.position = StandingPlace(player);
    m_data.rotation = Owner().Rotation();
    // Only a view she turns herself is hers to keep: the automatic one comes back behind her, and in a room turns to
    // look in. Shrunk at the counter, the view is the close one of the kitchen, which a continued game does not begin
    // in.
    const Ref<my_Cam> cam = MireloGlobal::cam();
    const bool ownView = cam && !cam->updateShadersOnly && !player.tiny;
    m_data.view = ownView ? cam->Owner().Rotation() : Quat{0, 0, 0, 0};
    m_data.idle = playerAnim->playerIdle;
    m_data.run = playerAnim->playerRun;
    m_data.playerName = player.playerName;
    m_data.saveDate = FormatIsoDate(Time::WallClock());
    m_data.saveSlot = pauseManager->saveSlot;
    return Serialize(m_data);
}

void SavePlayer::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty() || pauseManager->saveSlot == kNoSlot) {
        LogDebug("[SavePlayer] New Game detected — skipping load.");
        LogDebug("[SavePlayer] SKIPPING LOAD because saveSlot={} and s='{}'", pauseManager->saveSlot,
                 data.value_or(""));
        return;
    }
    m_data.position = Owner().Position();
    DeserializeInto(*data, m_data);
    if (!IsInsideWorld(m_data.position)) throw RecordError("the player is outside the world");
    if (!withinReach || withinReach(m_data.position))
        StartRoutine(PlaceAt(m_data.position, {SavedHeading(m_data.rotation), SavedHeading(m_data.view)},
                             Use<Graphics>().HoldPicture()));
    playerBlends->SetAllShapes(m_data.blendShapes);
    creatorPreview->SetAllShapes(m_data.blendShapes);
    ApplyStyles(playerAnim);
    ApplyStyles(creatorAnim);
    Owner().Require<char_controller>().playerName = m_data.playerName;
    if (IsManualSlot(m_data.saveSlot)) pauseManager->saveSlot = m_data.saveSlot;
}

void SavePlayer::ApplyStyles(SimpleAnim* anim) const {
    if (anim && HasIndex(styles.idles, m_data.idle) && HasIndex(styles.runs, m_data.run))
        anim->Load(m_data.idle, m_data.run, styles);
}

Routine SavePlayer::PlaceAt(Vec3 position, Facing facing, std::shared_ptr<void> hold) {
    // The world's first frames settle the player at its start; the saved place comes after them. Until the view has
    // followed her there, the loading picture stays, so that the first she sees of the world is where she left it.
    co_await NextFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    Owner().SetPosition(position);
    FaceAlong(facing);
    // The automatic camera, which takes the view once she has the controls, would read the put as a walk and turn
    // the view after her.
    if (const Ref<my_Cam> cam = MireloGlobal::cam(); cam && cam->autoCam) cam->autoCam->Recentre();
    co_await NextFrame();
    co_await EndOfFrame();
    hold.reset();
}

// She faces the way she did, and the view looks the way it did: turned after her heading instead, in the café it could
// look at the front wall from within rather than into the room. An older game has only her heading, which the view
// then takes, looking over her shoulder as it most often did as she played.
void SavePlayer::FaceAlong(Facing facing) {
    if (facing.her) Owner().SetRotation(AngleAxis(*facing.her, kUp));
    const std::optional<float> view = facing.view ? facing.view : facing.her;
    if (const Ref<my_Cam> cam = MireloGlobal::cam(); cam && view) cam->LookAlong(*view);
}

}  // namespace mirelo
