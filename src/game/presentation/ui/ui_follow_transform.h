#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace mirelo {

class Camera;
class Canvas;
class UiGraphic;
class UiRect;

/// Keeps an interface element over a point of the world, and can make it pop: rise, wiggle and fade.
class UIFollowTransform : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kPriority = 900;

    void SetTransform(SceneObject* target);
    void SetPos(Vec3 point);
    void SetScreenCenter(Vec3 center);
    void StartWiggle(SceneObject* target) { SetTransform(target), StartPop(true); }
    void StartWiggle(Vec3 point) { SetPos(point), StartPop(true); }
    void StartFade(SceneObject* target) { SetTransform(target), StartPop(false); }
    void StartFade(Vec3 point) { SetPos(point), StartPop(false); }
    virtual void Fade_In_Out(bool in);
    virtual void Fade_In(float seconds);
    virtual void Fade_Out(float seconds);
    /// Where the line from the screen's centre through `point` meets the edge, `edgeBuffer` pixels in; `angle` is the
    /// line's, in degrees.
    static Vec3 ScreenPointEdgeClamp(Vec2 point, float edgeBuffer, float& angle);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// `SetTransform` shows the element for a target and hides it for none.
    bool selfEnable = false;
    Ref<Camera> MainCamera;
    Ref<SceneObject> WorldTransform;
    /// Glide instead of jumping.
    bool Lerp = false;
    /// Take the target's pose in the world.
    bool worldCanvas = false;
    bool StartOff = false;
    float Smoothness = 20;
    Color FadeOut = kClear;
    Color FadeIn = kWhite;
    float time = 0.3f;  // seconds of a fade
    Ref<UiGraphic> graphic;
    Vec3 worldOffset;
    Vec3 screenOffset;  // pixels
    /// Someone the element must never cover: an upright body from its object's origin, at its scale.
    struct Body {
        Ref<SceneObject> object;
        float height = 0;  // metres
        float radius = 0;  // metres
    };
    std::vector<Body> keepClearOf;
    /// Others it must not seem to name, such as the villagers round whom the talk prompt offers: it keeps clear of each
    /// but the one it follows, near or far off behind.
    std::vector<Body> keepOffOthers;
    /// Where what it names is hidden behind one of the bodies, it stands over that body, off its face, and off the
    /// things of these tags about it, such as the other pieces on the counter, which it would seem to name.
    std::vector<std::string> keepOffTagged;
    /// Parts of the screen it moves aside for, such as the panels round the edges, while they show.
    std::vector<Ref<UiRect>> keepClearOfPanels;
    /// The target too, as far as what it draws reaches, unless it fills much of the screen.
    bool clearOfTarget = false;
    /// And the bubbles that point to things.
    bool clearOfMarkers = false;
    /// And what these others name while they show, such as whom the talk prompt offers: two side by side must not
    /// seem to name each other's. Where the bodies above leave no room by its own target, they give way to this.
    std::vector<Ref<UIFollowTransform>> clearOfNamedBy;
    float clearGap = 6;  // pixels at the canvas's scale
    /// From the panels, when it is to be more than `clearGap`.
    std::optional<float> panelGap;
    /// Shown only while the figure the target belongs to is in sight, so as never to float over where it is hidden;
    /// behind one of the bodies it keeps clear of, it stands over that body where the figure is.
    bool onlyInSight = false;
    /// With `onlyInSight`, a figure faded out of the camera's way is still over, while it shows at all: the talk
    /// prompt stays over whom it offers, faint beside her, rather than stand over her as if she were them.
    bool ghostsInSight = false;
    /// Canvas units that it may be moved off its place, onto the screen and clear of what it keeps clear of; moved
    /// further, as over someone at the screen's edge behind the hints, it would stand by nobody, and hides.
    float farthestShift = kInfinity;
    /// With `onlyInSight`, over this instead while that figure is out of sight, rather than hidden.
    Ref<SceneObject> unseenStandIn;
    /// Hidden while a screen drawn at this canvas order or above holds the focus, such as the wardrobe or a shop, over
    /// whose backdrop it would float.
    std::optional<int> underScreensFrom;
    /// Over the part of that name of the target's figure, such as its head, when it has one: it comes down with a
    /// figure that sits.
    std::string overPart;
    /// Just over the top of what its target's figure draws, as that shows this frame, rather than at `worldOffset`
    /// over it: over a short keeper or a bowed head, close by or far off, it stands just over their hair.
    bool overDrawnTop = false;
    /// Above 0, the seconds in which it goes most of the way to a new place by its target, as when they sit down or
    /// rise, or to over her, standing in, rather than leap there; it follows the camera and the target's own moves at
    /// once. A new target, or shown afresh, it starts at its place.
    float easeSeconds = 0;
    /// Above 0, the camera depth (or with `relativeDistance`, the distance from `relativeTarget`) at which it hides.
    float maxDistance = 0;
    Ref<Canvas> canvas;
    bool relativeDistance = false;
    Ref<SceneObject> relativeTarget;
    /// Where a gliding element rests without a target.
    Vec3 ScreenCenter;
    Vec3 screenPos;  // pixels, and the camera depth
    float rando = 0;
    bool usePos = false;
    Vec3 targetPos;
    float wiggleAmplitude = 10;  // pixels
    float wiggleFrequency = 0.5f;
    float riseSpeed = 50;  // pixels a second
    bool anim = false;
    bool wiggle = false;
    float animLength = 2;  // seconds
    float animTime = 0;

private:
    bool UnderAScreen() const;
    void Align();
    void Glide();
    void StartPop(bool rises);
    void StepPop();
    void MoveTo(Vec2 pixel);
    /// With `easeSeconds`, the way to `goal` from where it was shown, off the point it follows on the screen.
    Vec2 EaseTo(Vec2 goal);
    bool ClearOfPanelsAt(Vec2 pixel) const;
    /// The point it floats over, before its offsets.
    Vec3 FollowedPoint();
    /// The height on the screen of its place just over `figure`, as drawn.
    float JustOver(const Rect& figure) const;
    /// `figure` with its top held as it was, over `place`, through the least moves.
    Rect& HoldTop(Rect& figure, float place);
    /// The least shift that takes the element off the bodies, the panels and the target, and keeps it on the screen;
    /// the way it went last frame a little before the rest.
    Vec2 ClearingShiftAt(Vec2 pixel);
    /// Where it may be shifted to, and what it must keep clear of there, in pixels.
    struct Clearing {
        Rect box;
        std::vector<Rect> obstacles;  ///< its target's box last, when it keeps clear of one
        Vec2 screen;
        float habitUnits = 0;    ///< how much the way it went last counts, in pixels
        Vec2 effort{1};          ///< what a pixel's move costs across and up
        std::size_t panels = 0;  ///< the first obstacles, which never give way
        /// The least shift from `start` that clears the obstacles and keeps it on the screen, `taken` a little first.
        Vec2 From(Vec2 start, Vec2 taken) const;
        /// The shift, or where its place is off the screen, as over a head at the top, the nearest clear one on it.
        Vec2 OnScreen(Vec2 shift) const;
    };
    /// With `overDrawnTop`, the least shift that clears it by its figure; none where nothing by it is clear.
    std::optional<Vec2> ByFigure(const Clearing& clearing, float scale) const;
    /// The panels first, as many as `PanelsShown`.
    std::vector<Rect> ObstaclesOnScreen(float scale, bool withBodies, bool withOthers = true) const;
    /// What hides what it names, in pixels: the body as it shows, its face, and the things of `keepOffTagged` about.
    struct Hiding {
        Rect figure;
        std::optional<Rect> face;
        std::vector<Rect> things;
        /// Its middle there is nearer her than any of the things.
        bool ReadsAsHers(Vec2 middle) const;
    };
    std::optional<Hiding> WhatHidesIt() const;
    /// Where what it names is hidden, the nearest clear place over, beside or under the body that reads as naming
    /// what is behind it rather than another thing; none where nothing there is clear.
    std::optional<Vec2> ByHidingBody(const Clearing& clearing, const Hiding& hiding, float scale) const;
    std::size_t PanelsShown() const;
    /// Of those it keeps off, the ones near enough to seem named by it.
    std::vector<const Body*> OthersNear() const;
    /// Whom the elements it keeps clear of name, but for its own target.
    std::vector<SceneObject*> NamedByOthers() const;
    /// Its middle, placed there, lies nearer another it might seem to name than what it does.
    bool NamesAnother(const Rect& placed, const Rect& named) const;
    /// Its target's figure lies behind one of the bodies it keeps clear of, as a cat at her feet seen past her.
    bool HiddenByBody(SceneObject& figure) const;
    /// The shift by its target, off the other obstacles; it remembers the place it chose.
    Vec2 ShiftByTarget(Clearing& clearing, const Rect& named, Vec2 pixel, float scale);
    std::optional<Rect> TargetOnScreen(float gap, Vec2 screen) const;
    /// How far up it goes to stand over its target, where it overlaps it.
    static Vec2 LiftOver(const Clearing& clearing);
    Vec2 BestPlaceByTarget(const Clearing& clearing, Vec2 pixel, Vec2 lift, bool wasBeside);
    Vec2 KeepShownPlace(const Clearing& clearing, Vec2 shift, bool wasBeside, float scale);
    /// Forgets where it was held when its label or the window changes size: the old place is no guide to the new.
    void ForgetHeldPlaceOnResize(Vec2 size, Vec2 screen);
    void ForgetHeldPlace();
    /// Its target has moved since the last frame faster than a body settling in place.
    bool TargetMoving();
    /// The target's box with its top and sides held as they settle.
    Rect HeldTarget(const Rect& target, Vec2 pixel, float gap);

    bool standingIn = false;           // over `unseenStandIn`, its target out of sight
    std::optional<Rect> figureShown;   // with `overDrawnTop`, what shows of its target's figure this frame, pixels
    std::optional<float> heldTop;      // of its target's figure, in pixels over its place before it is moved
    bool behindBody = false;           // its target's figure is hidden behind one of the bodies
    std::optional<Hiding> hiding;      // and what hides it, this frame
    Vec2 sideTaken;                    // the last shift off what it keeps clear of, from where it began, pixels
    std::optional<bool> besideTarget;  // it went to the side of its target, and not over it, last frame
    std::optional<Vec2> shownAt;       // the shift it was shown at last frame, off its target, pixels
    std::optional<Vec3> targetWas;     // where its target stood last frame, in the world
    /// Of its target's box that it keeps clear of, in pixels from its place.
    struct Edges {
        float left = 0, right = 0, top = 0;
    };
    std::optional<Edges> held;
    Vec2 heldSize, heldScreen;  // pixels, of the element and the window while it was held
    /// With `easeSeconds`: where it was shown off the point it follows, at this frame's start and now, in pixels.
    struct Eased {
        Vec2 from, offset;
        Vec2 anchor;  ///< the point it follows, on the screen, when last eased
        std::int64_t frame = -1;
        bool standingIn = false;
    };
    std::optional<Eased> eased;
    Ref<SceneObject> partOf, part;  // the target whose `overPart` was last looked for, and what was found
};

/// The pixels round what a thing draws, its meshes measured by their vertices, so that seen close and turned it is no
/// wider than it shows; and whether all of it lies before the camera, without which the pixels mean little.
struct ShapeOnScreen {
    Rect rect;
    bool ahead = true;
};
/// None when it draws nothing. With `meshesOnly`, of what draws a mesh alone: not a line or sparks about it, such as
/// the arc of her throw.
std::optional<ShapeOnScreen> ShapeSeen(const Camera& camera, SceneObject& thing, bool meshesOnly = false);
/// Where what the thing draws shows on the screen, or none when part of it is behind the camera.
std::optional<Rect> DrawnOnScreen(const Camera& camera, SceneObject& thing, bool meshesOnly = false);
/// Whether a figure can be seen: it is about, the house does not hide it, what it draws reaches the screen before the
/// camera, and none of it is faded. One that draws nothing is seen when its origin is.
/// With `ghosts`, one faded out of the camera's way counts as seen while it shows at all.
bool InSight(const Camera& camera, SceneObject& figure, bool ghosts = false);
/// In sight, and some of its head or waist not behind what stands between it and the camera of `hiders`, as a keeper
/// behind the counter of her stall is.
bool InPlainSight(const Camera& camera, SceneObject& figure, LayerMask hiders);
/// The figure that `part` belongs to, such as a villager for the trigger one talks to her by.
SceneObject& FigureOf(SceneObject& part);
/// Where an upright body shows on the screen, or none when part of it is behind the camera.
std::optional<Rect> BodyOnScreen(const Camera& camera, const UIFollowTransform::Body& body);
/// What shows of a body on the screen: what it draws, closer to it than its upright box; that box where it draws
/// nothing. None when part of it is behind the camera.
std::optional<Rect> FigureShownOn(const Camera& camera, const UIFollowTransform::Body& body);

}  // namespace mirelo
