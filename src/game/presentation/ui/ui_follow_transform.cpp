#include "game/presentation/ui/ui_follow_transform.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "game/items/house/enter_house.h"
#include "game/player/parts/target_marker.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

const Vec2 kOffScreen{0, 10000};
// Something that fills more of the screen than this is plain to see with the element over it.
constexpr float kLargestClearedShare = 0.4f;
// Moved up or down, it soon leaves the height of what it names, or lands on the next thing behind.
const Vec2 kShiftEffort{1, 1.5f};
// Standing in over her head, moved aside it lands beside the next thing: up or down it stays hers.
const Vec2 kStandInEffort{3, 1};
// Canvas units it may go from over her head, standing in, to keep off the heads of others.
constexpr float kStandInReachUnits = 120;
// Metres beyond whom it follows that others stand too far behind them to seem named by it.
constexpr float kFarBehindMetres = 3;
// Canvas units a move the way it went last frame is let off, so that it keeps still between two almost equal places.
constexpr float kHabitUnits = 24;
// How fast the top and sides of what it names are followed, in canvas units a second, while they move only a little.
constexpr float kSettleUnitsPerSecond = 4;
// Metres a second its target's place may drift, as a body settling, and still count as keeping still.
constexpr float kStillMetresPerSecond = 0.2f;
// The fastest it eases, in canvas units a second: a long way, as to over her from someone gone out of sight, it
// glides the whole of.
constexpr float kFastestEaseUnitsPerSecond = 2400;
// Canvas units the point it follows may move on the screen in a frame as the view turns or the target walks; further,
// the view has leapt.
constexpr float kViewLeapUnits = 60;
// Canvas units that what creeps into its place may push it before it looks for another place.
constexpr float kNudgeUnits = 8;
// How fast a shown element moves to a better place close by, in canvas units a second.
constexpr float kRelaxUnitsPerSecond = 16;
// A figure drawn less opaque than this is fading out of the way of the camera.
constexpr float kSolidAlpha = 0.99f;
constexpr float kGhostAlpha = 0.05f;  // fainter, a figure faded out of the camera's way is as good as gone
// A figure this much of whose box on the screen lies within a nearer body's is hidden by it.
constexpr float kHiddenShare = 0.8f;
// Once hidden it stays so until plainly less is covered: her breathing and her hair would else move the prompt to and
// fro between over her and beside the thing.
constexpr float kStillHiddenShare = 0.65f;
// Canvas units off its target beyond which it no longer reads as by it: the bodies it keeps clear of give way.
constexpr float kByTargetUnits = 32;
// The share of whom it stands over, from the top down, that it may cover: the crown of their head, not their face.
constexpr float kCrownShare = 0.04f;
// Canvas units the top of whom it stands over may rise or fall, as with a breath, before it follows.
constexpr float kBreathUnits = 3;
// Within this many of her heights of what it names, hidden behind her, other things lie close to it on the screen.
constexpr float kAboutHeights = 2;

/// Turns from one vector to the other about the origin while blending their lengths.
Vec2 SlerpVectors(Vec2 from, Vec2 to, float t) {
    if (from == Vec2(0) || to == Vec2(0)) return Lerp(from, to, t);
    const auto heading = [](Vec2 v) { return Degrees(std::atan2(v.y, v.x)); };
    const float angle = Radians(LerpAngle(heading(from), heading(to), t));
    return Vec2(std::cos(angle), std::sin(angle)) * Lerp(Length(from), Length(to), t);
}

/// What the camera sees of a box, or nothing when part of it is behind the camera.
std::optional<Rect> ScreenBoxOf(const Camera& camera, const Bounds& box) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 seen = camera.WorldToScreen(box.Corner(corner));
        if (seen.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return Rect{low, high - low};
}

Bounds BodyBounds(const UIFollowTransform::Body& body) {
    const float scale = body.object->WorldScale().y;
    const Vec3 foot = body.object->Position();
    const Vec3 reach(body.radius * scale, 0, body.radius * scale);
    return {foot - reach, foot + reach + kUp * (body.height * scale)};
}

/// Pixels between two boxes, or none when they meet.
float GapBetween(const Rect& a, const Rect& b) {
    return Length(glm::max(glm::max(a.min - b.Max(), b.min - a.Max()), Vec2(0)));
}

/// Round the boxes of all that the thing draws, seen by the camera; none when part of them is behind it.
std::optional<Rect> BoxesOnScreen(const Camera& camera, SceneObject& thing) {
    Bounds drawn;
    for (const Renderer* renderer : thing.GetAllInChildren<Renderer>())
        if (renderer->ActiveAndEnabled()) drawn.Include(renderer->WorldBounds());
    return drawn.Empty() ? std::nullopt : ScreenBoxOf(camera, drawn);
}

}  // namespace

bool InSight(const Camera& camera, SceneObject& figure, bool ghosts) {
    if (!figure.ActiveInHierarchy()) return false;
    // What draws there is still drawn, but under a floor or behind a wall.
    if (const EnterHouse* house = MireloGlobal::house().Get(); house && house->HidesFromView(figure)) return false;
    const Rect screen{{}, Vec2(Use<Screen>().size)};
    const auto onScreen = [&](Vec3 point) {
        const Vec3 seen = camera.WorldToScreen(point);
        return seen.z > 0 && screen.Contains(Vec2(seen));
    };
    const std::vector<Renderer*> drawn = figure.GetAllInChildren<Renderer>(Inactive::Include);
    if (drawn.empty()) return onScreen(figure.Position());
    const auto shown = [](const Renderer* renderer) { return renderer->ActiveAndEnabled(); };
    const auto faded = [&](const Renderer* renderer) {
        const float least = ghosts ? kGhostAlpha : kSolidAlpha;
        return shown(renderer) && renderer->material && renderer->material->Opacity() < least;
    };
    // Hidden, as indoors, or fading out of the camera's way, which a figure does whole: a jar's glass is see-through
    // of itself, its lid is not.
    const auto solid = [&](const Renderer* renderer) {
        return shown(renderer) && renderer->shadows != ShadowCasting::ShadowsOnly && !faded(renderer);
    };
    if (std::ranges::none_of(drawn, solid)) return false;
    // What it draws lies within its boxes: wholly on the screen or wholly off, its vertices need not be looked at.
    if (const std::optional<Rect> boxes = BoxesOnScreen(camera, figure)) {
        const bool within = glm::all(glm::greaterThanEqual(boxes->min, screen.min)) &&
                            glm::all(glm::lessThanEqual(boxes->Max(), screen.Max()));
        if (within && glm::all(glm::greaterThan(boxes->size, Vec2(0)))) return true;
        if (!glm::all(glm::greaterThan(Overlap(*boxes, screen).size, Vec2(0)))) return false;
    }
    // Partly behind the camera, it is as near as it can be: its feet tell.
    const std::optional<Rect> box = DrawnOnScreen(camera, figure);
    return box ? glm::all(glm::greaterThan(Overlap(*box, screen).size, Vec2(0))) : onScreen(figure.Position());
}

bool InPlainSight(const Camera& camera, SceneObject& figure, LayerMask hiders) {
    // Metres up a standing figure, at its scale: the waist, and the face under the hair.
    constexpr std::array kSightedHeights{0.9f, 1.4f};
    if (!InSight(camera, figure)) return false;
    const Vec3 eye = camera.Owner().Position();
    const SceneObject* head = figure.Find("Head");
    const float scale = figure.WorldScale().y;
    const auto seen = [&](Vec3 point) { return !Use<Physics>().Linecast(eye, point, hiders).has_value(); };
    if (head && seen(head->Position())) return true;
    return std::ranges::any_of(kSightedHeights,
                               [&](float height) { return seen(figure.Position() + kUp * (height * scale)); });
}

SceneObject& FigureOf(SceneObject& part) {
    const auto* animator = part.GetInParents<Animator>();
    return animator ? animator->Owner() : part;
}

std::optional<ShapeOnScreen> ShapeSeen(const Camera& camera, SceneObject& thing, bool meshesOnly) {
    const Mat4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix();
    const Rect pixels = camera.PixelRect();
    MeshRenderer::Seen all;
    bool any = false;
    const auto take = [&](const MeshRenderer::Seen& part) {
        all.low = glm::min(all.low, part.low), all.high = glm::max(all.high, part.high);
        all.ahead = all.ahead && part.ahead;
        any = any || part.low.x <= part.high.x;
    };
    for (const Renderer* renderer : thing.GetAllInChildren<Renderer>()) {
        // What only casts a shadow, as hair hidden from a lens close by, is not in the picture.
        if (!renderer->ActiveAndEnabled() || renderer->shadows == ShadowCasting::ShadowsOnly) continue;
        // A mesh by its vertices; what draws no mesh, as sparks or a line, by its box.
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer); mesh && mesh->mesh) {
            take(mesh->SeenThrough(view, projection, pixels));
        } else if (const Bounds box = renderer->WorldBounds(); !meshesOnly && !box.Empty()) {
            MeshRenderer::Seen corners;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 seen = camera.WorldToScreen(box.Corner(corner));
                corners.low = glm::min(corners.low, Vec2(seen)), corners.high = glm::max(corners.high, Vec2(seen));
                corners.ahead = corners.ahead && seen.z > 0;
            }
            take(corners);
        }
    }
    if (!any) return std::nullopt;
    return ShapeOnScreen{{all.low, all.high - all.low}, all.ahead};
}

std::optional<Rect> DrawnOnScreen(const Camera& camera, SceneObject& thing, bool meshesOnly) {
    const std::optional<ShapeOnScreen> seen = ShapeSeen(camera, thing, meshesOnly);
    return seen && seen->ahead ? std::optional(seen->rect) : std::nullopt;
}

void UIFollowTransform::OnCreate() {
    graphic = Owner().Get<UiGraphic>();
    canvas = Owner().GetInParents<Canvas>();
    if (const auto* rect = Owner().Get<UiRect>()) {
        // Nothing has been laid out yet when a scene opens.
        const Vec2 anchored =
            rect->anchorMin * Vec2(Use<Screen>().size) + rect->anchoredPosition * (canvas ? canvas->Scale() : 1);
        ScreenCenter = Vec3(rect->GetCanvas() ? rect->ScreenPosition() : anchored, 0);
    }
}

void UIFollowTransform::OnEnable() {
    if (Camera* main = Camera::Main()) MainCamera = main;
    eased.reset();
    Align();
}

void UIFollowTransform::OnFirstFrame() {
    if (!MainCamera) MainCamera = Camera::Main();
    if (StartOff && graphic) graphic->CrossFade(FadeOut, 0);
    Align();
}

void UIFollowTransform::SetTransform(SceneObject* target) {
    usePos = false;
    if (selfEnable) Owner().SetActive(target != nullptr);
    if (selfEnable && !target) return;
    if (target != WorldTransform.Get()) {
        ForgetHeldPlace();
        // Shown afresh, or for something else, it may read differently: its place is found for its size now.
        if (Owner().Get<UiRect>() && Owner().ActiveInHierarchy()) Use<UiSystem>().UpdateLayout();
    }
    WorldTransform = target;
    Align();
}

void UIFollowTransform::SetPos(Vec3 point) {
    targetPos = point;
    usePos = true;
}

void UIFollowTransform::SetScreenCenter(Vec3 center) {
    ScreenCenter = center;
    Align();
}

void UIFollowTransform::Fade_In_Out(bool in) {
    in ? Fade_In(time) : Fade_Out(time);
}
void UIFollowTransform::Fade_In(float seconds) {
    graphic->CrossFade(FadeIn, seconds);
}
void UIFollowTransform::Fade_Out(float seconds) {
    graphic->CrossFade(FadeOut, seconds);
}

Vec3 UIFollowTransform::ScreenPointEdgeClamp(Vec2 point, float edgeBuffer, float& angle) {
    const Vec2 center = Vec2(Use<Screen>().size) / 2.0f;
    const Vec2 direction = Normalized(point - center);
    angle = Degrees(std::atan2(direction.y, direction.x));
    if (direction == Vec2(0)) return Vec3(center, 0);
    const Vec2 reach = glm::abs((center - edgeBuffer) / direction);
    return Vec3(center + direction * std::fmin(reach.x, reach.y), 0);
}

void UIFollowTransform::MoveTo(Vec2 pixel) {
    if (pixel == kOffScreen) eased.reset();
    Owner().Require<UiRect>().screenPosition = pixel;
}

// Eased off the point it follows, not across the screen, so that it keeps up with a turning view and a walking target,
// and only the changes of its place by them are gentle. Aligned again within a frame, it eases from the frame's start.
Vec2 UIFollowTransform::EaseTo(Vec2 goal) {
    if (easeSeconds <= 0) return goal;
    const Vec2 anchor(screenPos);
    const Vec2 wanted = goal - anchor;
    // A view that leapt, as when put straight behind her, finds it at once where it belongs in the new one.
    const float leap = kViewLeapUnits * (canvas ? canvas->Scale() : 1);
    if (eased && eased->standingIn == standingIn && eased->frame != Time::Frame() &&
        Distance(anchor, eased->anchor) > leap)
        eased.reset();
    if (!eased) eased = Eased{wanted, wanted, anchor, Time::Frame(), standingIn};
    eased->anchor = anchor;
    // Over her instead of them, or back, it sets off from where it was drawn.
    if (eased->standingIn != standingIn) {
        const Vec2 drawn = Vec2(Owner().Require<UiRect>().ScreenPosition());
        eased->from = eased->offset = drawn - anchor;
        eased->standingIn = standingIn;
    }
    if (eased->frame != Time::Frame()) {
        eased->from = eased->offset;
        eased->frame = Time::Frame();
    }
    const float fastest = kFastestEaseUnitsPerSecond * (canvas ? canvas->Scale() : 1) * Time::Delta();
    // Bound for a place clear of the panels, it never passes over one on its way: it hurries on past them, as little as
    // it must.
    const bool placeClear = ClearOfPanelsAt(anchor + wanted);
    for (const float share : {1 - std::exp(-Time::Delta() / easeSeconds), 0.5f, 1.0f}) {
        eased->offset = eased->from + ClampLength((wanted - eased->from) * share, share < 1 ? fastest : kInfinity);
        if (!placeClear || ClearOfPanelsAt(anchor + eased->offset)) break;
    }
    return anchor + eased->offset;
}

bool UIFollowTransform::ClearOfPanelsAt(Vec2 pixel) const {
    const UiRect& rect = Owner().Require<UiRect>();
    const Vec2 size = rect.ScreenRect().size;
    const Rect box{pixel - rect.pivot * size, size};
    // The panels as drawn, not the gap it keeps from them, which its place may shave.
    const std::vector<Rect> panels = VisibleAreas(keepClearOfPanels, 0);
    return std::ranges::none_of(panels, [&box](const Rect& panel) {
        const Vec2 shared = Overlap(box, panel).size;
        return shared.x > 0 && shared.y > 0;
    });
}

void UIFollowTransform::Align() {
    if (worldCanvas) {
        if (WorldTransform) Owner().SetPose(WorldTransform->Position(), WorldTransform->Rotation());
        return;
    }
    if (const auto* animator = WorldTransform ? nullptr : Owner().GetInParents<Animator>())
        WorldTransform = animator->Owner();
    if (!MainCamera || (!usePos && !WorldTransform)) return;
    // A camera that draws nothing, as while the wardrobe's stage is shown, has no world for the element to be over.
    if (MainCamera->cullingMask == 0 || UnderAScreen()) return MoveTo(kOffScreen);
    bool unseen = onlyInSight && !usePos && !InSight(*MainCamera, FigureOf(*WorldTransform), ghostsInSight);
    behindBody = onlyInSight && !usePos && !unseen && HiddenByBody(FigureOf(*WorldTransform));
    hiding = behindBody ? WhatHidesIt() : std::nullopt;
    if (unseen && !unseenStandIn) return MoveTo(kOffScreen);
    const auto projected = [&] {
        const Vec3 followed = usePos ? targetPos : unseen ? unseenStandIn->Position() : FollowedPoint();
        return MainCamera->WorldToScreen(followed + worldOffset);
    };
    screenPos = projected();
    // A ghost by the lens may have the point over its head behind it: over the stand-in then, as out of sight.
    if (screenPos.z <= 0 && !unseen && onlyInSight && unseenStandIn && !usePos) {
        unseen = true;
        behindBody = false;
        hiding.reset();
        screenPos = projected();
    }
    standingIn = unseen;
    if (screenPos.z <= 0) return MoveTo(kOffScreen);
    if (maxDistance > 0 && !relativeDistance && canvas) canvas->SetEnabled(screenPos.z <= maxDistance);
    // A rising pop is placed where it has risen to, and kept clear there.
    if (anim && wiggle) return;
    Vec2 pixel = Vec2(screenPos + screenOffset);
    figureShown =
        overDrawnTop && !usePos && !standingIn ? DrawnOnScreen(*MainCamera, FigureOf(*WorldTransform)) : std::nullopt;
    if (figureShown) pixel.y = JustOver(HoldTop(*figureShown, pixel.y));
    const Vec2 shift = ClearingShiftAt(pixel);
    if (Length(shift) > farthestShift * (canvas ? canvas->Scale() : 1)) return MoveTo(kOffScreen);
    MoveTo(EaseTo(pixel + shift));
}

bool UIFollowTransform::UnderAScreen() const {
    if (!underScreensFrom) return false;
    const UiFocusScope* front = Use<UiSystem>().FrontScope();
    const Canvas* layer = front ? front->Owner().GetInParents<Canvas>() : nullptr;
    return layer && layer->sortOrder >= *underScreensFrom;
}

Vec3 UIFollowTransform::FollowedPoint() {
    if (overPart.empty()) return WorldTransform->Position();
    if (partOf != WorldTransform) {
        partOf = WorldTransform;
        part = FigureOf(*WorldTransform).Find(overPart);
    }
    return (part ? part : WorldTransform)->Position();
}

// A breath lifts and lowers the top of a head by a pixel: over it, or held off it by the panels, it keeps still.
Rect& UIFollowTransform::HoldTop(Rect& figure, float place) {
    const float band = kBreathUnits * (canvas ? canvas->Scale() : 1);
    const float top = figure.Max().y - place;
    heldTop = heldTop ? std::clamp(*heldTop, top - band, top + band) : top;
    figure.size.y = std::max(place + *heldTop - figure.min.y, 0.0f);
    return figure;
}

float UIFollowTransform::JustOver(const Rect& figure) const {
    const auto* rect = Owner().Get<UiRect>();
    const float gap = clearGap * (canvas ? canvas->Scale() : 1);
    return figure.Max().y + gap + (rect ? rect->pivot.y * rect->ScreenRect().size.y : 0);
}

// Pushed along the top of the screen by the panels, it went on to where one move cleared it, by nobody, where two
// short ones kept it by them: it looks for its place by them.
std::optional<Vec2> UIFollowTransform::ByFigure(const Clearing& clearing, float scale) const {
    const float reach = kByTargetUnits * scale;
    const Rect& box = clearing.box;
    const Rect near{figureShown->min - reach - box.size, figureShown->size + 2.0f * (reach + box.size)};
    const Rect room = Overlap(near, {{}, clearing.screen});
    const Vec2 habit = Normalized(sideTaken) * clearing.habitUnits;
    const Vec2 by = ClearingShift(box, clearing.obstacles, room, clearing.effort, habit, clearing.panels);
    if (!ClearIn({box.min + by, box.size}, clearing.obstacles, room)) return std::nullopt;
    return by;
}

// An animal raising its head, breathing or swishing its tail must not shake what floats over or beside it: the top
// and sides it keeps clear of follow gently, and only what it names coming into the gap round it hurries them.
Rect UIFollowTransform::HeldTarget(const Rect& target, Vec2 pixel, float gap) {
    const Edges now{target.min.x - pixel.x, target.Max().x - pixel.x, target.Max().y - pixel.y};
    if (!held) held = now;
    const float scale = canvas ? canvas->Scale() : 1;
    const float step = kSettleUnitsPerSecond * scale * Time::Delta();
    held->left = std::min(MoveTowards(held->left, now.left, step), now.left + gap);
    held->right = std::max(MoveTowards(held->right, now.right, step), now.right - gap);
    held->top = std::max(MoveTowards(held->top, now.top, step), now.top - gap);
    const Vec2 min(pixel.x + held->left, target.min.y);
    return {min, Vec2(pixel.x + held->right, pixel.y + held->top) - min};
}

bool UIFollowTransform::TargetMoving() {
    const Vec3 at = WorldTransform->Position();
    const bool moving = targetWas && Distance(at, *targetWas) > kStillMetresPerSecond * Time::Delta();
    targetWas = at;
    return moving;
}

void UIFollowTransform::ForgetHeldPlace() {
    eased.reset();
    sideTaken = {};
    heldTop.reset();
    besideTarget.reset();
    held.reset();
    shownAt.reset();
    targetWas.reset();
}

void UIFollowTransform::ForgetHeldPlaceOnResize(Vec2 size, Vec2 screen) {
    constexpr float kSamePixels = 0.5f;  // layout rounding, not a new size
    const bool resized =
        glm::any(glm::greaterThan(glm::abs(size - heldSize), Vec2(kSamePixels))) || screen != heldScreen;
    // The side it went to is kept, at the new size, so that it shows on the same side of what it names.
    if (resized && heldSize.y > 0) sideTaken *= size.y / heldSize.y;
    heldSize = size;
    heldScreen = screen;
    if (!resized) return;
    held.reset();
    shownAt.reset();
}

bool UIFollowTransform::HiddenByBody(SceneObject& figure) const {
    const auto seen = DrawnOnScreen(*MainCamera, figure);
    if (!seen) return false;
    const float depth = MainCamera->WorldToScreen(figure.Position()).z;
    const float area = seen->size.x * seen->size.y;
    return std::ranges::any_of(keepClearOf, [&](const Body& body) {
        if (!body.object || body.object == &figure || !body.object->ActiveInHierarchy()) return false;
        auto front = BodyOnScreen(*MainCamera, body);
        if (!front || MainCamera->WorldToScreen(body.object->Position()).z >= depth) return false;
        // Her hair and arms hide what is behind them too.
        if (const auto drawn = DrawnOnScreen(*MainCamera, *body.object)) front = Around(*front, *drawn);
        const Vec2 shared = Overlap(*seen, *front).size;
        return shared.x * shared.y >= (behindBody ? kStillHiddenShare : kHiddenShare) * area;
    });
}

std::vector<const UIFollowTransform::Body*> UIFollowTransform::OthersNear() const {
    const SceneObject* own = WorldTransform && !usePos ? &FigureOf(*WorldTransform) : nullptr;
    const auto isOwn = [own](const SceneObject& other) {
        return own && (own == &other || own->IsWithin(other) || other.IsWithin(*own));
    };
    // Over its own, one far off behind them is plainly not the one named: over her, standing in, even they are.
    const float farthest =
        own && !standingIn ? MainCamera->WorldToScreen(own->Position()).z + kFarBehindMetres : kInfinity;
    std::vector<const Body*> near;
    for (const Body& other : keepOffOthers)
        if (other.object && other.object->ActiveInHierarchy() && !isOwn(*other.object) &&
            MainCamera->WorldToScreen(other.object->Position()).z <= farthest)
            near.push_back(&other);
    return near;
}

std::vector<SceneObject*> UIFollowTransform::NamedByOthers() const {
    const SceneObject* own = WorldTransform && !usePos ? &FigureOf(*WorldTransform) : nullptr;
    std::vector<SceneObject*> named;
    for (const UIFollowTransform* other : clearOfNamedBy) {
        if (!other || !other->Owner().ActiveInHierarchy() || other->usePos || !other->WorldTransform) continue;
        if (SceneObject& figure = FigureOf(*other->WorldTransform); &figure != own) named.push_back(&figure);
    }
    return named;
}

bool UIFollowTransform::NamesAnother(const Rect& placed, const Rect& named) const {
    const Vec2 middle = placed.Center();
    const float own = named.GapTo(middle);
    const auto nearer = [&](SceneObject* other) {
        const auto seen = DrawnOnScreen(*MainCamera, *other);
        return seen && seen->GapTo(middle) < own;
    };
    return std::ranges::any_of(OthersNear(), [&](const Body* other) { return nearer(&*other->object); }) ||
           std::ranges::any_of(NamedByOthers(), nearer);
}

std::vector<Rect> UIFollowTransform::ObstaclesOnScreen(float scale, bool withBodies, bool withOthers) const {
    const float gap = clearGap * scale;
    std::vector<Rect> obstacles = VisibleAreas(keepClearOfPanels, (panelGap ? *panelGap : clearGap) * scale);
    const auto keepOff = [&](const Body& body, float overHead, bool asDrawn) {
        if (!body.object || !body.object->ActiveInHierarchy()) return;
        if (const auto seen = asDrawn ? FigureShownOn(*MainCamera, body) : BodyOnScreen(*MainCamera, body))
            obstacles.push_back({seen->min - gap, seen->size + 2 * gap + Vec2(0, overHead)});
    };
    // Her upright box, seen close, stands a head over her hair and wide of her: what it kept clear of was not her.
    if (withBodies)
        for (const Body& body : keepClearOf) keepOff(body, 0, true);
    // Resting on someone's head it would read as naming them: it keeps its own height clear over each.
    const float ownHeight = Owner().Get<UiRect>() ? Owner().Get<UiRect>()->ScreenRect().size.y : 0;
    if (withOthers)
        for (const Body* other : OthersNear()) keepOff(*other, ownHeight, false);
    for (SceneObject* named : NamedByOthers())
        if (const auto seen = DrawnOnScreen(*MainCamera, *named))
            obstacles.push_back({seen->min - gap, seen->size + 2 * gap});
    if (hiding && !withBodies) {
        if (hiding->face) obstacles.push_back({hiding->face->min - gap, hiding->face->size + 2 * gap});
        for (const Rect& thing : hiding->things) obstacles.push_back({thing.min - gap, thing.size + 2 * gap});
    }
    if (clearOfMarkers)
        for (const Rect& marker : Use<TargetMarkers>().drawnAt)
            obstacles.push_back({marker.min - gap, marker.size + 2 * gap});
    return obstacles;
}

std::optional<UIFollowTransform::Hiding> UIFollowTransform::WhatHidesIt() const {
    SceneObject& named = FigureOf(*WorldTransform);
    const float depth = MainCamera->WorldToScreen(named.Position()).z;
    for (const Body& body : keepClearOf) {
        if (!body.object || !body.object->ActiveInHierarchy()) continue;
        const auto figure = FigureShownOn(*MainCamera, body);
        if (!figure || MainCamera->WorldToScreen(body.object->Position()).z >= depth) continue;
        Hiding hiding{*figure};
        // From her neck to the top of her hair.
        const SceneObject* head = body.object->Find("Head");
        const Vec3 neck = head ? MainCamera->WorldToScreen(head->Position()) : Vec3();
        if (neck.z > 0 && neck.y < figure->Max().y)
            hiding.face = Rect{{figure->min.x, neck.y}, {figure->size.x, figure->Max().y - neck.y}};
        const float about = kAboutHeights * body.height * body.object->WorldScale().y;
        for (Collider* collider : Use<Physics>().OverlapSphere(named.Position(), about)) {
            SceneObject& thing = FigureOf(collider->Owner());
            const bool tagged = std::ranges::find(keepOffTagged, collider->Owner().tag) != keepOffTagged.end();
            if (!tagged || &thing == &named || thing.IsWithin(*body.object)) continue;
            if (const auto seen = DrawnOnScreen(*MainCamera, thing)) hiding.things.push_back(*seen);
        }
        return hiding;
    }
    return std::nullopt;
}

bool UIFollowTransform::Hiding::ReadsAsHers(Vec2 middle) const {
    const float own = figure.GapTo(middle);
    return std::ranges::none_of(things, [&](const Rect& thing) { return thing.GapTo(middle) <= own; });
}

// Over her hair, at either side of her, or under her feet, sliding along her to a clear place there: its middle
// nearer her than anything else about, so that it names what she hides and nothing else.
std::optional<Vec2> UIFollowTransform::ByHidingBody(const Clearing& clearing, const Hiding& hiding, float scale) const {
    const float gap = clearGap * scale, reach = kByTargetUnits * scale;
    const Rect& box = clearing.box;
    const Rect& her = hiding.figure;
    const Vec2 size = box.size;
    // Where it starts on each side, and the band along that side that it may slide in.
    const struct {
        Vec2 start;
        Rect band;
    } sides[] = {
        {{0, her.Max().y + gap - box.min.y},
         {{her.min.x - size.x, her.Max().y + gap}, {her.size.x + 2 * size.x, size.y + reach}}},
        {{her.min.x - gap - box.Max().x, 0},
         {{her.min.x - gap - size.x - reach, her.min.y - size.y / 2}, {size.x + reach, her.size.y + size.y}}},
        {{her.Max().x + gap - box.min.x, 0},
         {{her.Max().x + gap, her.min.y - size.y / 2}, {size.x + reach, her.size.y + size.y}}},
        {{0, her.min.y - gap - box.Max().y},
         {{her.min.x - size.x, her.min.y - gap - size.y - reach}, {her.size.x + 2 * size.x, size.y + reach}}},
    };
    const auto readsAsHers = [&](Vec2 shift) { return hiding.ReadsAsHers(box.Center() + shift); };
    std::optional<Vec2> best;
    for (const auto& [start, band] : sides) {
        const Rect room = Overlap(band, {{}, clearing.screen});
        const Vec2 shift = start + ClearingShift({box.min + start, size}, clearing.obstacles, room);
        if (!ClearIn({box.min + shift, size}, clearing.obstacles, room) || !readsAsHers(shift)) continue;
        if (!best || Length(shift) < Length(*best)) best = shift;
    }
    return best;
}

std::size_t UIFollowTransform::PanelsShown() const {
    return std::ranges::count_if(keepClearOfPanels, [](const Ref<UiRect>& part) { return part && part->Visible(); });
}

std::optional<Rect> UIFollowTransform::TargetOnScreen(float gap, Vec2 screen) const {
    // Hidden behind her, it has nothing of itself to be left in sight.
    if (!clearOfTarget || !WorldTransform || usePos || behindBody) return std::nullopt;
    const std::optional<Rect> seen = DrawnOnScreen(*MainCamera, *WorldTransform);
    if (!seen) return std::nullopt;
    const Rect spaced{seen->min - gap, seen->size + 2 * gap};
    // What fills most of the screen is not to be kept clear of: there would be nowhere left.
    if (glm::any(glm::greaterThan(spaced.size, screen * kLargestClearedShare))) return std::nullopt;
    return spaced;
}

Vec2 UIFollowTransform::Clearing::From(Vec2 start, Vec2 taken) const {
    const Rect moved{box.min + start, box.size};
    return start + ClearingShift(moved, obstacles, {{}, screen}, effort, Normalized(taken) * habitUnits, panels);
}

Vec2 UIFollowTransform::Clearing::OnScreen(Vec2 shift) const {
    const Vec2 min = box.min + shift;
    const Vec2 in = glm::clamp(min, Vec2(0), glm::max(screen - box.size, Vec2(0))) - min;
    return in == Vec2() ? shift : From(shift + in, {});
}

Vec2 UIFollowTransform::ClearingShiftAt(Vec2 pixel) {
    const auto* rect = Owner().Get<UiRect>();
    if (!rect || (keepClearOf.empty() && keepOffOthers.empty() && keepClearOfPanels.empty() && clearOfNamedBy.empty() &&
                  !clearOfTarget && !clearOfMarkers))
        return {};
    const float scale = canvas ? canvas->Scale() : 1;
    // The size is the last layout's; the place is this frame's.
    const Vec2 size = rect->ScreenRect().size;
    const Vec2 screen(Use<Screen>().size);
    ForgetHeldPlaceOnResize(size, screen);
    const Rect box{pixel - rect->pivot * size, size};
    // Where what it names is hidden behind her, it stands on her where that is, not off beside something else.
    // Under a panel it would hide what the panel shows, and itself: the panels never give way.
    Clearing clearing{box,
                      ObstaclesOnScreen(scale, !behindBody),
                      screen,
                      kHabitUnits * scale,
                      standingIn ? kStandInEffort : kShiftEffort,
                      PanelsShown()};
    const float gap = clearGap * scale;
    const auto target = TargetOnScreen(gap, screen);
    if (!target || standingIn) {
        // Over her, it still leaves what it names to be seen where that shows past her.
        if (target) clearing.obstacles.push_back(*target);
        // Over whom it names it may touch their hair, but not slip down over their face.
        const bool byFigure = figureShown && !behindBody;
        if (byFigure) clearing.obstacles.push_back({figureShown->min, figureShown->size * Vec2(1, 1 - kCrownShare)});
        shownAt.reset();
        Vec2 shift = clearing.From({}, sideTaken);
        if (byFigure && GapBetween(*figureShown, {box.min + shift, box.size}) > kByTargetUnits * scale)
            shift = ByFigure(clearing, scale).value_or(shift);
        // Over her where what it names is hidden, but kept off her face and the things about, it may come to lie
        // nearer one of them: it goes round her to where it reads as naming what she hides.
        if (hiding && !standingIn && !hiding->ReadsAsHers(box.Center() + shift))
            shift = ByHidingBody(clearing, *hiding, scale).value_or(shift);
        // Kept off the heads of those far off behind her, it would float off over the rooftops, by nobody: it stays
        // over hers.
        if (standingIn && !keepOffOthers.empty() && Length(shift) > kStandInReachUnits * scale) {
            clearing.obstacles = ObstaclesOnScreen(scale, !behindBody, false);
            if (target) clearing.obstacles.push_back(*target);
            shift = clearing.From({}, sideTaken);
        }
        return clearing.OnScreen(sideTaken = shift);
    }
    // Its target on the move, as a cat let down from her arms, settles into another shape: the old one held, and the
    // place taken by it, would leave it standing off by the room the cat no longer takes.
    if (TargetMoving()) {
        held.reset();
        shownAt.reset();
    }
    const Rect named = HeldTarget(*target, pixel, gap);
    const auto before = std::tuple(sideTaken, besideTarget, shownAt);
    Vec2 shift = ShiftByTarget(clearing, named, pixel, scale);
    const auto off = [&](Vec2 at) { return GapBetween(named, Rect{box.min + at, box.size}); };
    const Vec2 kept = clearing.OnScreen(shift);
    const auto readsAsOwn = [&](Vec2 at) {
        return off(at) <= kByTargetUnits * scale && !NamesAnother({box.min + at, box.size}, *target);
    };
    if (keepClearOf.empty() || behindBody || readsAsOwn(kept)) return kept;
    // Kept off her, it would name something else, or stand by its own at a corner nearer someone else: it stands by
    // its own over her rather, where that is nearer or reads as its own.
    const auto chosen = std::tuple(sideTaken, besideTarget, shownAt);
    std::tie(sideTaken, besideTarget, shownAt) = before;
    Clearing yielding{
        box, ObstaclesOnScreen(scale, false), screen, clearing.habitUnits, clearing.effort, clearing.panels};
    const Vec2 over = yielding.OnScreen(ShiftByTarget(yielding, named, pixel, scale));
    if (off(over) < off(kept) || (readsAsOwn(over) && !readsAsOwn(kept))) return over;
    std::tie(sideTaken, besideTarget, shownAt) = chosen;
    return kept;
}

Vec2 UIFollowTransform::ShiftByTarget(Clearing& clearing, const Rect& named, Vec2 pixel, float scale) {
    clearing.obstacles.push_back(named);
    const bool wasBeside = besideTarget.value_or(false);
    const Vec2 lift = LiftOver(clearing);
    Vec2 shift = BestPlaceByTarget(clearing, pixel, lift, wasBeside);
    shift = KeepShownPlace(clearing, shift, wasBeside, scale);
    sideTaken = *besideTarget ? shift : shift - lift;
    return *(shownAt = shift);
}

Vec2 UIFollowTransform::LiftOver(const Clearing& clearing) {
    const Rect& target = clearing.obstacles.back();
    const Vec2 shared = Overlap(clearing.box, target).size;
    return {0, shared.x > 0 && shared.y > 0 ? target.Max().y - clearing.box.min.y : 0};
}

Vec2 UIFollowTransform::BestPlaceByTarget(const Clearing& clearing, Vec2 pixel, Vec2 lift, bool wasBeside) {
    // Over what it names, so that a move to the side keeps it there; but where that is taken, as by the player
    // standing behind it, beside it instead when that is nearer its place. Each is kept while about as near.
    const Vec2 over = clearing.From(lift, wasBeside ? Vec2() : sideTaken);
    const Vec2 beside = clearing.From({}, wasBeside ? sideTaken : Vec2());
    const float habit = besideTarget ? clearing.habitUnits : 0;
    const float toBeside = Rect{clearing.box.min + beside, clearing.box.size}.GapTo(pixel) - (wasBeside ? habit : 0);
    const float toOver = Rect{clearing.box.min + over, clearing.box.size}.GapTo(pixel) - (wasBeside ? 0 : habit);
    besideTarget = over != lift && toBeside < toOver;
    return *besideTarget ? beside : over;
}

Vec2 UIFollowTransform::KeepShownPlace(const Clearing& clearing, Vec2 shift, bool wasBeside, float scale) {
    // Once shown, it stays, nudged off what creeps into its place, unless its best place now is as near: another
    // place opening up, as a card going round to the other side, is no reason to jump.
    if (!shownAt) return shift;
    const float nudge = kNudgeUnits * scale;
    const Rect screen{{}, clearing.screen};
    const auto kept = NudgeClear({clearing.box.min + *shownAt, clearing.box.size}, clearing.obstacles, screen, nudge);
    if (!kept) return shift;
    const Vec2 stay = *shownAt + *kept;
    // Left off by what it names, as by the view swinging round, it no longer reads as its.
    const Rect& named = clearing.obstacles.back();
    if (GapBetween(named, Rect{clearing.box.min + stay, clearing.box.size}) > kByTargetUnits * scale) return shift;
    if (Length(stay - shift) > nudge) {
        besideTarget = wasBeside;
        return stay;
    }
    // A better place close by is taken gently, so that it goes along with its thing meanwhile.
    const Vec2 toward = MoveTowards(stay, shift, kRelaxUnitsPerSecond * scale * Time::Delta());
    const bool clear =
        NudgeClear({clearing.box.min + toward, clearing.box.size}, clearing.obstacles, screen, 0).has_value();
    return clear ? toward : shift;
}

void UIFollowTransform::Glide() {
    const Vec2 goal =
        WorldTransform && MainCamera ? MainCamera->WorldToScreen(WorldTransform->Position()) : ScreenCenter;
    MoveTo(SlerpVectors(Owner().Require<UiRect>().ScreenPosition(), goal, Time::Delta() * Smoothness));
}

void UIFollowTransform::OnLateFrame() {
    Lerp ? Glide() : Align();
    if (relativeDistance && WorldTransform && relativeTarget &&
        Distance(WorldTransform->Position(), relativeTarget->Position()) > maxDistance)
        MoveTo(kOffScreen);
    if (anim) StepPop();
}

void UIFollowTransform::StartPop(bool rises) {
    wiggle = rises;
    rando = Rng().Value();
    anim = true;
    animTime = 0;
    Owner().SetActive(true);
    if (graphic) graphic->color.a = 1;
}

void UIFollowTransform::StepPop() {
    animTime += Time::Delta();
    if (wiggle && screenPos.z > 0) {
        const float sway = wiggleAmplitude * std::sin(2 * kPi * (Time::Now() + wiggleFrequency + rando));
        const Vec2 risen = Vec2(screenPos + screenOffset) + Vec2(sway, animTime * riseSpeed);
        MoveTo(risen + ClearingShiftAt(risen));
    }
    const float progress = animTime / animLength;
    if (graphic && progress > 0.5f) graphic->color.a = 1 - Clamp01((progress - 0.5f) * 2);
    if (progress < 1) return;
    anim = false;
    Owner().SetActive(false);
}

std::optional<Rect> BodyOnScreen(const Camera& camera, const UIFollowTransform::Body& body) {
    return ScreenBoxOf(camera, BodyBounds(body));
}

std::optional<Rect> FigureShownOn(const Camera& camera, const UIFollowTransform::Body& body) {
    if (const std::optional<ShapeOnScreen> seen = ShapeSeen(camera, *body.object))
        return seen->ahead ? std::optional(seen->rect) : std::nullopt;
    return BodyOnScreen(camera, body);
}

}  // namespace mirelo
