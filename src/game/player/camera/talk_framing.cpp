#include "game/player/camera/talk_framing.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/input_action.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kSightMetres = 0.1f;    // radius of the sight line, so that it does not slip through a gap in a fence
constexpr float kLensMetres = 0.2f;     // the camera's own reach, where a wall behind stops it
constexpr float kFaceGapMetres = 0.2f;  // the sight stops short of the face, which may stand against a counter
// How far past their body's collider a bystander's drawing may reach, hair, hat and arms: one sitting beside the
// speaker leans his head into the line to their face though his collider keeps clear of it.
constexpr float kDrawnReachMetres = 0.8f;
// Degrees off the line from the player to the speaker, the best first: round about a right angle, the two faces, which
// turn to each other, both show, the speaker's from three-quarters and the player's in profile. Nearer the line only
// the speaker's does, over the player's shoulder, as a last resort.
constexpr float kAngles[] = {85, 90, 80, 95, 75, 100, 70, 55, 42, 30, 20};
// How far off the way to the lens each face may turn and still read as a face: the speaker's from three-quarters, as
// in profile their hair hides it; hers as far as the talk first looks for, and a little further round still where no
// view shows it so, rather than only the two heads. The two turn to each other, so that the two angles come to a half
// turn less what the lens sees between the heads: with the lens in as near as a talk's, there is room for both.
constexpr float kSpeakerFaceDegrees = 68;
// Where only the two heads show, neither face turned further off the lens than this first: past it, the lens sees the
// speaker in profile and her back.
constexpr float kSpeakerAwayDegrees = 74;
constexpr float kHerBackDegrees = 110;
constexpr float kPlayerFaceDegrees[] = {TalkFraming::kHerFaceDegrees, 104};
// Looking down steeper than this, a face is all fringe and hat, however it is turned.
constexpr float kFacesReadPitch = 45;
// Pitches a talk is framed at, the lowest that shows both first, whatever pitch she had: from about eye level the two
// read as two people talking face to face; from higher up, over a counter or a stall's wares that stand between, the
// view shows more hair and hat the steeper it is. Past the faces' steepest only the two heads are looked for.
constexpr float kTalkPitches[] = {TalkFraming::kEyeLevelPitch, 14, 21, 28, 36, kFacesReadPitch, 55, 65};
constexpr float kNearEyeLevelPitch = 21;  // the steepest of them that still reads as about eye level
constexpr float kLiftDegrees = 15;        // over her own pitch, where the talk keeps the view she had
// The least distance, as a share of her zoom, that counts as room, and the least in metres, nearer than which the
// picture is all hair.
constexpr float kRoomyShare = 0.8f;
constexpr float kLeastMetres = 1.6f;
// A tidy view is looked for first. Nothing such as a counter or an awning stands within this many metres of the lens,
// nor, a passer-by neither, on the near part of the way to the two of them or of sights to the picture's lower corners,
// where it fills the foreground; no post stands within a head's breadth of the line past either head for some metres,
// where it seems to grow out of it. Where no view is tidy, one with only the lens clear is taken, so that it is not
// behind a counter; both with the two faces turned to the lens. Failing that, one that only shows both heads.
constexpr float kClearLensMetres = 1;
constexpr float kKneeMetres = 0.5f;
constexpr float kAwningMetres = 3;  // up or down from the lens
constexpr float kForegroundShare = 0.6f;
constexpr float kCornerTurns[] = {15, 35};  // degrees to either side of the middle of the picture
constexpr float kCornerDips[] = {10, 25};   // and below it
constexpr float kCornerSightMetres = 0.15f;
constexpr float kPostSightMetres = 0.5f;
constexpr float kPastHeadMetres = 5;
// A face nearer the picture's edge than this share of it is cut by the edge, or all but; and it keeps this share of the
// picture off the talk's panels.
constexpr float kPictureMargin = 0.06f;
constexpr float kPanelsMarginShare = 0.04f;

// Her own turn of the view that runs on into a talk's start, such as one towards the speaker, is waited for so long
// before the talk is framed; still turning after that, she is looking round herself. And she has let it be once it has
// been still for a moment, not only between two moves of the mouse.
constexpr float kCarriedTurnSeconds = 1.5f;
constexpr float kStillSeconds = 0.1f;

// A speaker still stepping to a stop as the talk begins, or her own step back from them, leaves the view framed for
// where they stood; once either has gone this far, a view that no longer shows the face is framed afresh.
constexpr float kMovedMetres = 0.3f;
// With the view looking at her face, the tidiest framing may lie on the far side of her, a swing right round past her
// back, where she loses her bearings; a framing on the near side, a little less tidy, is taken first. Any framing
// within this swing, which leaves a right angle's framing on the near side in reach from any view.
constexpr float kShortSwingDegrees = 120;
constexpr float kAnySwingDegrees = 180;
// Of the way from her to the speaker, the point that the view centres on: between the two first.
constexpr float kPairShares[] = {0.5f, 0.25f, 0};

using Care = TalkFraming::Care;

}  // namespace

void TalkFraming::OnFrame() {
    if (LookingAround()) lookedAt = Time::Now();
    WaitOnTurnJustAfterStart();
    FrameOnceStill();
    FrameAgainOnceMoved();
    // Her own view is the one to keep, in a talk or on the swing back from it.
    if (LookingAround()) {
        viewBefore.reset();
        if (!Dialogue().IsConversationActive()) swing.Stop();
    }
    if (Dialogue().IsConversationActive()) {
        HoldTalkView();
    } else {
        heldYaws.reset();
    }
}

// While a talk waits on her, as on its choices, the view stays as it framed the two or as she turned it herself:
// the follow camera's own swing off a wall filling a side of the picture would slide the speaker out of it.
void TalkFraming::HoldTalkView() {
    if (!cam->target || Time::Now() < swungUntil || !LetBe() || !heldYaws) return void(heldYaws = Yaws());
    cam->TellTurn(TurnLog::Cause::TalkFraming, DeltaAngle(cam->x, heldYaws->x));
    cam->x = heldYaws->x;
    if (cam->autoCam) cam->autoCam->orbitAngles.y = heldYaws->y;
}

Vec2 TalkFraming::Yaws() const {
    return {cam->x, cam->autoCam ? cam->autoCam->orbitAngles.y : 0};
}

bool TalkFraming::LetBe() const {
    const Input& input = Use<Input>();
    return !LookingAround() && input.Axis(InputAction::MoveHorizontal) == 0 &&
           input.Axis(InputAction::MoveVertical) == 0;
}

bool TalkFraming::LookingAround() const {
    const Input& input = Use<Input>();
    return input.Axis(InputAction::CameraHorizontal) != 0 || input.Axis(InputAction::CameraVertical) != 0;
}

// A swing begun while she still turns would add to her turn and end wherever that took it, as with the speaker's face
// right behind her head.
void TalkFraming::Frame(const SceneObject& speaker) {
    toFrame = nullptr;
    viewBefore.reset();
    talkBegan = Time::Now();
    if (!StillLooking()) return void(FrameNow(speaker));
    swing.Stop();
    toFrame = &speaker;
    toFrameSince = Time::Now();
}

void TalkFraming::FrameOnceStill() {
    if (!toFrame) return;
    if (!Dialogue().IsConversationActive() || Time::Now() - toFrameSince > kCarriedTurnSeconds)
        return void(toFrame = nullptr);
    if (StillLooking()) return;
    const SceneObject& speaker = *toFrame;
    toFrame = nullptr;
    FrameNow(speaker);
}

// A turn begun as the talk does, such as towards the speaker as she stops to greet her, is no looking round yet: the
// framing waits for it as for one carried into the talk, rather than leave the view where that turn ends.
void TalkFraming::WaitOnTurnJustAfterStart() {
    if (!framed || toFrame || !LookingAround() || Time::Now() - talkBegan > kCarriedTurnSeconds) return;
    swing.Stop();
    toFrame = framed;
    toFrameSince = Time::Now();
    framed = nullptr;
}

// The view she turned herself during the talk stays hers, wherever the two step. Only their own steps frame it afresh:
// a passer-by walking through is let pass, faded where he hides a face, rather than swung away from.
void TalkFraming::FrameAgainOnceMoved() {
    if (!framed) return;
    // Put somewhere afresh meanwhile, as shrunk onto the counter, the view is the one she was given there.
    if (!Dialogue().IsConversationActive() || lookedAt > framedAt || cam->viewsPut != putWhenFramed)
        return void(framed = nullptr);
    if (toFrame || !LetBe() || !cam->target || Time::Now() < swungUntil) return;
    const SceneObject& speaker = *framed;
    const bool moved = Distance(BodyOf(speaker).Position(), speakerWhere) > kMovedMetres ||
                       Distance(cam->target->Position(), playerWhere) > kMovedMetres;
    if (!moved) return;
    mindBystanders = false;
    const bool stillShows = Shows(speaker, YawOf(cam->Owner().Forward()), Pitch(), kLeastMetres, Care::Faces);
    mindBystanders = true;
    if (stillShows) return Remember(speaker);
    FrameNow(speaker);
}

void TalkFraming::Remember(const SceneObject& speaker) {
    putWhenFramed = cam->viewsPut;
    framed = &speaker;
    framedAt = Time::Now();
    speakerWhere = BodyOf(speaker).Position();
    playerWhere = cam->target->Position();
}

bool TalkFraming::StillLooking() const {
    return LookingAround() || Time::Now() - lookedAt < kStillSeconds;
}

bool TalkFraming::FrameNow(const SceneObject& speaker) {
    // A scripted shot is left as it is; a held one, as in a shop, gives way until the talk ends.
    if (!cam->target || cam->fixedCam || cam->swapMoveCam) return false;
    swing.Stop();
    // Tried afresh only once they have moved on, whether or not a view was found here.
    Remember(speaker);
    // Centred on her alone, a speaker a couple of metres off stood at the picture's edge: a view centred on the two is
    // taken first, and one nearer her where no such view is as good, as behind a counter or in a corner with too little
    // room behind the two.
    bool found = false;
    for (const auto frame : {&TalkFraming::FrameNearEyeLevel, &TalkFraming::FrameFaceToFace, &TalkFraming::FrameHeads})
        for (const float share : kPairShares)
            if (!found) {
                pairShare = share;
                found = (this->*frame)(speaker);
            }
    cam->dualFocus = found && pairShare > 0 ? &BodyOf(speaker) : nullptr;
    cam->dualFocusShare = pairShare;
    mindPanels = true;
    return found;
}

// From about eye level, the two heads with neither face turned away read better than both faces turned to the lens from
// high over a counter or a stall's wares between them, which show hair and hats; each clear of the panels.
bool TalkFraming::FrameNearEyeLevel(const SceneObject& speaker) {
    steepest = kNearEyeLevelPitch;
    bool found = FrameFaceToFace(speaker);
    mindPanels = facesNotAway = true;
    found = found || FrameHeadsNow(speaker);
    facesNotAway = false;
    steepest = kInfinity;
    return found;
}

// Lowest first, as a view from high over them shows hair and hats rather than faces; then nearest; then within a short
// swing, then with full room, so that the camera is not pushed onto her head and swung off by the wall behind; the
// tidiest there.
bool TalkFraming::FrameFaceToFace(const SceneObject& speaker) {
    bool found = false;
    for (const bool panels : {true, false})
        for (const float herMost : kPlayerFaceDegrees) {
            mindPanels = panels;
            herFaceMost = herMost;
            if (!found) found = FrameFaceToFaceNow(speaker);
        }
    herFaceMost = kPlayerFaceDegrees[0];
    return found;
}

bool TalkFraming::FrameFaceToFaceNow(const SceneObject& speaker) {
    for (const float pitch : Pitches()) {
        if (pitch > kFacesReadPitch) break;
        for (const float zoom : Zooms())
            for (const float most : {kShortSwingDegrees, kAnySwingDegrees})
                for (const float least : {kRoomyShare * zoom, kLeastMetres})
                    for (const Care care : {Care::Tidy, Care::Lens})
                        if (TurnTo(speaker, {pitch, least, care, most, zoom})) return true;
    }
    return false;
}

bool TalkFraming::FrameHeads(const SceneObject& speaker) {
    bool found = false;
    for (const bool panels : {true, false})
        for (const bool notAway : {true, false}) {
            mindPanels = panels;
            facesNotAway = notAway;
            if (!found) found = FrameHeadsNow(speaker);
        }
    facesNotAway = false;
    return found;
}

bool TalkFraming::FrameHeadsNow(const SceneObject& speaker) {
    for (const float zoom : Zooms())
        for (const float most : {kShortSwingDegrees, kAnySwingDegrees})
            for (const float least : {kRoomyShare * zoom, kLeastMetres})
                for (const float pitch : Pitches())
                    if (TurnTo(speaker, {pitch, least, Care::Faces, most, zoom})) return true;
    return false;
}

// Where no view keeps the two clear of the panels, the view she had, lifted over her head as it must be: framed low
// and near, they stood right where the choices would come.
std::vector<float> TalkFraming::Pitches() const {
    if (!mindPanels) {
        // Lifted so, she looks down on them: no longer about eye level.
        if (steepest < kInfinity) return {};
        const float hers = Pitch();
        return {hers, std::min(hers + kLiftDegrees, cam->yMaxLimit), std::min(hers + 2 * kLiftDegrees, cam->yMaxLimit)};
    }
    std::vector<float> pitches;
    for (const float pitch : kTalkPitches)
        if (pitch <= steepest) pitches.push_back(std::min(pitch, cam->yMaxLimit));
    return pitches;
}

// A talk's own first; failing that, hers and then further off, which show the two smaller and nearer the middle of the
// picture, clear of the panels more easily.
std::vector<float> TalkFraming::Zooms() const {
    constexpr float kFurthestMetres = 6;
    const float hers = zoomBefore.value_or(cam->GetDistance());
    if (!mindPanels) return {hers};
    std::vector<float> zooms{std::min(hers, kTalkMetres)};
    for (const float further : {hers, std::min(kFurthestMetres, cam->maxDistance)})
        if (further > zooms.back()) zooms.push_back(further);
    return zooms;
}

bool TalkFraming::TurnTo(const SceneObject& speaker, Search search) {
    const float line = YawOf(speaker.Position() - cam->target->Position());
    const float off = DeltaAngle(line, YawOf(cam->Owner().Forward()));
    const float side = off == 0 ? 1 : Sign(off);
    // With both faces turned to the lens, the least swing of any that shows them; with only the heads, the best angle.
    const bool leastSwing = search.care != Care::Faces;
    std::optional<float> best;  // degrees of swing
    for (const float degrees : kAngles) {
        for (const float way : {side, -side}) {
            const float turn = DeltaAngle(off, way * degrees);
            if (std::abs(turn) > search.mostTurn || (best && std::abs(turn) >= std::abs(*best))) continue;
            tryZoom = search.zoom;
            const bool shows = Shows(speaker, line + way * degrees, search.pitch, search.leastMetres, search.care);
            tryZoom.reset();
            if (!shows) continue;
            best = turn;
            if (!leastSwing) break;
        }
        if (best && !leastSwing) break;
    }
    if (!best) return false;
    SwingBy(*best, search.pitch, search.zoom);
    return true;
}

void TalkFraming::SwingBy(float turn, float pitch, float zoom) {
    // Framed again as they step, the zoom and the view to give back are still those from before the talk.
    if (!zoomBefore) zoomBefore = cam->GetDistance();
    if (zoom != cam->GetDistance()) cam->SetDistance(zoom);
    talkZoom = zoom;
    if (cam->freezeAngle) return void(cam->talkRotation = Euler(pitch, YawOf(cam->Owner().Forward()) + turn, 0));
    if (!viewBefore) viewBefore = ViewAnglesOf(*cam);
    swing = StartRoutine(Swing(turn, pitch - Pitch(), seconds));
}

void TalkFraming::Release() {
    cam->talkRotation.reset();
    cam->dualFocus = nullptr;
    pairShare = 0;
    // Put somewhere afresh meanwhile, as shrunk onto the counter to cook, she keeps the view she was given there.
    if (cam->viewsPut != putWhenFramed) viewBefore.reset(), zoomBefore.reset();
    // Zoomed herself meanwhile, she keeps her own.
    if (zoomBefore && cam->GetDistance() == talkZoom && talkZoom != *zoomBefore) cam->SetDistance(*zoomBefore);
    zoomBefore.reset();
    if (!viewBefore) return;
    const ViewAngles now = ViewAnglesOf(*cam);
    swing.Stop();
    swing = StartRoutine(Swing(DeltaAngle(now.yaw, viewBefore->yaw), viewBefore->pitch - now.pitch, seconds));
    viewBefore.reset();
}

bool TalkFraming::Shows(const SceneObject& speaker, float yaw, float pitch, float leastMetres, Care care) const {
    const Quat view = Euler(pitch, yaw, 0);
    const Vec3 centre = Orbited(speaker) + view * cam->offset, back = view * -kForward;
    const float zoom = TalkDistance();
    const auto wall = Use<Physics>().SphereCast(centre, kLensMetres, back, zoom, obstacles | walls);
    const float room = wall ? wall->distance : zoom;
    if (room < leastMetres) return false;
    const Vec3 eye = centre + back * room;
    // Pushed into a solid thing, as down the cut stairs behind a seat, the cast from the centre no longer meets it.
    if (!Use<Physics>().OverlapSphere(eye, kLensMetres, obstacles | walls).empty()) return false;
    const Vec3 head = cam->target->Position() + kUp * cam->offset.y;
    const Vec3 face = FaceOf(speaker);
    const bool facesRead =
        pitch <= kFacesReadPitch && FacesTurnedTo(eye, head, face, SpeakerFacing(speaker, head, face));
    if (care != Care::Faces && !(LensClear(eye) && facesRead)) return false;
    if (care == Care::Tidy && !Tidy(yaw, pitch, eye, head, face)) return false;
    if (care == Care::Faces && facesNotAway && !FacesNotAway(eye, head, face, SpeakerFacing(speaker, head, face)))
        return false;
    const bool pastHead = Distance(ClosestPointOnSegment(head, eye, face), head) > headRadius;
    const bool clear = !mindPanels || (ClearOfPanels(view, eye, face) && ClearOfPanels(view, eye, head));
    return pastHead && clear && Seen(eye, face, speaker) && Seen(eye, head, speaker);
}

bool TalkFraming::ClearOfPanels(Quat view, Vec3 eye, Vec3 point) const {
    if (!panelsCover || !cam->cam) return true;
    const Vec3 local = Inverse(view) * (point - eye);
    if (local.z <= 0) return false;
    const float tall = std::tan(Radians(cam->cam->fieldOfView) / 2) * local.z;
    const Vec2 share{0.5f + 0.5f * local.x / (tall * cam->cam->Aspect()), 0.5f + 0.5f * local.y / tall};
    const bool inPicture = share.x > kPictureMargin && share.x < 1 - kPictureMargin && share.y < 1 - kPictureMargin;
    // The view may end a little off the one looked for, as where the follow camera keeps off a wall: a head right at
    // a panel's edge then stands under it.
    const Vec2 size(cam->cam->PixelSize());
    const auto covered = [&](Vec2 shift) { return panelsCover(share + shift, size); };
    const float m = kPanelsMarginShare;
    return inPicture && !covered({}) && !covered({m, 0}) && !covered({-m, 0}) && !covered({0, m}) && !covered({0, -m});
}

// Nothing right by the lens, nor between it and her knees, as a counter is when the camera looks over it at her, and
// no awning over or under it, as when it stands in a stall.
bool TalkFraming::LensClear(Vec3 eye) const {
    Physics& physics = Use<Physics>();
    const Vec3 toKnees = cam->target->Position() + kUp * kKneeMetres - eye;
    const auto awning = [&](Vec3 way) { return physics.SphereCast(eye, kSightMetres, way, kAwningMetres, walls); };
    return physics.OverlapSphere(eye, kClearLensMetres, crowding).empty() &&
           !physics.SphereCast(eye, kSightMetres, Normalized(toKnees), Length(toKnees), crowding) && !awning(kUp) &&
           !awning(-kUp);
}

bool TalkFraming::Tidy(float yaw, float pitch, Vec3 eye, Vec3 head, Vec3 face) const {
    Physics& physics = Use<Physics>();
    const Vec3 toThem = (head + face) / 2.0f - eye;
    const float near = kForegroundShare * Length(toThem);
    if (physics.SphereCast(eye, kClearLensMetres, Normalized(toThem), near, crowding | Bystanders())) return false;
    for (const float turn : kCornerTurns)
        for (const float dip : kCornerDips)
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 corner = Euler(pitch + dip, yaw + side * turn, 0) * kForward;
                if (physics.SphereCast(eye, kCornerSightMetres, corner, near, crowding)) return false;
            }
    return !PostBehind(eye, head) && !PostBehind(eye, face);
}

// The two turn to each other as the talk begins; one seated turns only their head, which is turning already.
Vec3 TalkFraming::SpeakerFacing(const SceneObject& speaker, Vec3 head, Vec3 face) {
    const SceneObject& body = BodyOf(speaker);
    const NPCNav* nav = body.Get<NPCNav>();
    const SceneObject* headBone = body.Find("Head");
    return nav && nav->Seated() && headBone ? headBone->Forward() : head - face;
}

bool TalkFraming::FacesTurnedTo(Vec3 eye, Vec3 head, Vec3 face, Vec3 speakerFacing) const {
    const float speakerOff = std::abs(DeltaAngle(YawOf(speakerFacing), YawOf(eye - face)));
    return speakerOff <= kSpeakerFaceDegrees && HerFaceOff(eye, head, face) <= herFaceMost;
}

bool TalkFraming::FacesNotAway(Vec3 eye, Vec3 head, Vec3 face, Vec3 speakerFacing) {
    const float speakerOff = std::abs(DeltaAngle(YawOf(speakerFacing), YawOf(eye - face)));
    return speakerOff <= kSpeakerAwayDegrees && HerFaceOff(eye, head, face) <= kHerBackDegrees;
}

float TalkFraming::HerFaceOff(Vec3 eye, Vec3 head, Vec3 face) {
    return std::abs(DeltaAngle(YawOf(face - head), YawOf(eye - head)));
}

bool TalkFraming::PostBehind(Vec3 eye, Vec3 head) const {
    return Use<Physics>()
        .SphereCast(head, kPostSightMetres, Normalized(head - eye), kPastHeadMetres, posts)
        .has_value();
}

// The automatic camera stays on her.
Vec3 TalkFraming::Orbited(const SceneObject& speaker) const {
    const Vec3 her = cam->target->Position();
    return cam->updateShadersOnly ? her : my_Cam::Between(her, BodyOf(speaker), pairShare);
}

const SceneObject& TalkFraming::BodyOf(const SceneObject& speaker) {
    return speaker.Parent() ? *speaker.Parent() : speaker;
}

// Where the speaker's head is drawn, lower on a seat; one without a head is taken to stand her own height.
Vec3 TalkFraming::FaceOf(const SceneObject& speaker) const {
    const SceneObject* head = BodyOf(speaker).Find("Head");
    return head ? head->Position() : speaker.Position() + kUp * cam->offset.y;
}

// Nothing stands between but the speaker, whose own body the sight to their face ends in.
bool TalkFraming::Seen(Vec3 eye, Vec3 point, const SceneObject& speaker) const {
    const Vec3 way = point - eye;
    const float reach = Length(way) - kFaceGapMetres;
    if (reach <= 0) return true;
    const SceneObject& body = BodyOf(speaker);
    const auto hits = Use<Physics>().SphereCastAll(eye, kSightMetres, Normalized(way), reach, obstacles | Bystanders());
    const auto theirs = [&](const RaycastHit& hit) {
        return hit.collider->isTrigger || hit.collider->Owner().IsWithin(body);
    };
    return std::ranges::all_of(hits, theirs) && !BystanderDrawnBetween(eye, eye + Normalized(way) * reach, body);
}

// A bystander is drawn broader than the collider that the sight is cast against: what of them is drawn, taken as the
// box round it, must stand off the line too.
bool TalkFraming::BystanderDrawnBetween(Vec3 eye, Vec3 point, const SceneObject& speaker) const {
    const LayerMask bystanders = Bystanders();
    if (!bystanders) return false;
    const Vec3 way = point - eye;
    const auto near = Use<Physics>().SphereCastAll(eye, kDrawnReachMetres, Normalized(way), Length(way), bystanders);
    return std::ranges::any_of(near, [&](const RaycastHit& hit) {
        SceneObject& one = hit.collider->Owner();
        if (hit.collider->isTrigger || one.IsWithin(speaker)) return false;
        Bounds drawn;
        for (const MeshRenderer* renderer : one.GetAllInChildren<MeshRenderer>())
            drawn.Include(renderer->WorldBounds());
        return !drawn.Empty() && SegmentMeetsBox(eye, point, drawn);
    });
}

LayerMask TalkFraming::Bystanders() const {
    return mindBystanders ? people : 0;
}

float TalkFraming::TalkDistance() const {
    if (tryZoom) return *tryZoom;
    return zoomBefore ? cam->GetDistance() : std::min(cam->GetDistance(), kTalkMetres);
}

float TalkFraming::Pitch() const {
    if (cam->freezeAngle) return DeltaAngle(0, EulerAngles(cam->manualRotation).x);
    return cam->updateShadersOnly && cam->autoCam ? cam->autoCam->orbitAngles.x : cam->y;
}

// A view put afresh meanwhile, as by the opening handing her the controls, is the one to keep.
Routine TalkFraming::Swing(float turn, float tilt, float length) {
    swungUntil = cam->talkSwingUntil = Time::Now() + length;
    const int put = cam->viewsPut;
    for (float time = 0, done = 0; time < length && cam->viewsPut == put;) {
        time += Time::Delta();
        const float share = SmoothStep(0, 1, time / length) - done;
        done += share;
        cam->x += turn * share;
        cam->TellTurn(TurnLog::Cause::TalkFraming, turn * share);
        cam->y += tilt * share;
        if (cam->autoCam) cam->autoCam->orbitAngles += Vec2(tilt, turn) * share;
        co_await NextFrame();
    }
}

}  // namespace mirelo
