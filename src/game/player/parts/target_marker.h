#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "engine/ui/sprite.h"
#include "game/people/quests/open_front.h"

namespace mirelo {

class Camera;
class FoodStep;
struct HouseWay;

/// While enabled, marks its object as something to point the player to.
class TargetMarker : public Component {
public:
    /// Leaves the marker alone while it belongs to a cooking step that is not under way.
    void Toggle(bool on);
    /// Lets the step switch it with its own arrows.
    void SetStep(FoodStep* newStep);
    /// Where its one bubble points: on the way to the thing while that is shut, whether or not the thing is in view,
    /// else at the thing.
    Vec3 Point() const;
    /// The point over the thing itself.
    Vec3 ThingPoint() const;
    /// How many times its own size `sizedBy` stands, by which its offsets and heights grow; 1 without it.
    float Size() const;
    /// Where it points on the way, by the stairs, the door or a yard gate, rather than at the thing.
    std::optional<Vec3> WayPoint() const;
    /// The stairs, door or gate on the way to it while the way is not open.
    std::optional<HouseWay> Way() const;
    /// On the screen and not kept from view by the house, as on the other floor; while the way to it is shut, not
    /// behind a wall either.
    bool InView(const Camera& camera) const;
    /// Enabled, and relevant now: its bubble is drawn.
    bool PointsNow() const;
    /// A building, a wall or a shut door hides it from the camera, down as far as it stands.
    bool WalledOff(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 worldOffset;
    Sprite icon;
    /// Written under or over the bubble, so that a face is read as whom it leads to; empty for none.
    std::string label;
    /// When set, it is drawn only while this holds.
    std::function<bool()> relevant;
    /// While this holds, as for the way home after dark that nothing asks for, its bubble gives way to another's that
    /// stands at the same door, gate or stairs.
    std::function<bool()> givesWay;
    Ref<FoodStep> step;
    /// Pixels its bubble last moved aside off what it keeps clear of; it keeps to that way while it can.
    Vec2 bubbleMovedAside;
    /// The same, for the bubble on the way.
    Vec2 wayBubbleMovedAside;
    /// When, in seconds of frames, each bubble last turned a new way aside: it keeps to that way only a while.
    float bubbleTurnedAsideAt = -1e9f, wayBubbleTurnedAsideAt = -1e9f;
    /// Which way, in degrees on the screen, its bubble at the screen's edge pointed, and in which frame: from there it
    /// turns at a steady pace rather than jump from one edge to another.
    struct EdgeHeading {
        float degrees = 0;
        std::int64_t frame = -2;
    };
    EdgeHeading edgeHeading;
    /// The same, for the bubble on the way.
    EdgeHeading wayEdgeHeading;
    /// Where on the screen its bubble rested when last drawn off the edge, over its thing or on the way, and in which
    /// frame: come to the edge from there, it turns on from that side rather than leap to the far one.
    struct Rested {
        Vec2 at{0};
        std::int64_t frame = -2;
    };
    Rested restedInside;
    /// It leads by the stairs, the door and the yard's gates to a thing on the other floor, indoors or out, or
    /// beyond the yard's fence.
    bool showsTheWay = false;
    /// Rooms open only at the front, as the walk-in shops, and the garden by each of its gates: with the thing inside
    /// one and her outside, off its front, it leads her round by the front.
    std::vector<OpenFront> openFronts;
    /// Its icon tells no one from another of the kind, as the paw every animal has: on the way, where the bubble shows
    /// the gate or the door, it writes the name too, so that two such ways read as leading to two.
    bool namedOnTheWay = false;
    /// The one of them it led into last, kept while the ways by the others are not clearly shorter.
    mutable std::size_t frontLedBy = 0;
    /// Metres that its point stands over the top of the one it marks, as over a villager's hair; under a roof or an
    /// awning its bubble points that much lower.
    float overHeadMetres = 0;
    /// Metres below its point that are still the one it marks, as down to a villager's waist: where the camera sees
    /// its point only through something, its bubble points at the highest of them that it sees.
    float figureMetres = 0;
    /// Marks one of things laid out side by side, as a piece on the kitchen's cloth: marked or not, the bubbles over
    /// the others keep off its top, which they would seem to mark. Call once.
    void LayOutWithOthers();
    /// Whether the one it marks is faded out of the camera's way, as a villager standing between the lens and her: a
    /// bubble over them would hang over nobody, lifted off her, up the path beyond, so it points from the screen's
    /// edge, as at one behind the lens. Unset, never.
    std::function<bool()> fadedFromView;
    /// Whose size its offsets and heights are given at, as an animal's that a potion grows or shrinks: over a cat
    /// shrunk small, a bubble pointing as high as over a big one would seem to mark what is behind it.
    Ref<SceneObject> sizedBy;
};

/// The markers that are enabled.
class TargetMarkers : public Service {
public:
    std::vector<Ref<TargetMarker>> all;
    /// The pixels their bubbles take, pointer and bob included, as last drawn.
    std::vector<Rect> drawnAt;
    /// Whose bubble each of those is, and whether it stands on the way rather than over the thing.
    struct Drawn {
        Ref<TargetMarker> marker;
        bool onTheWay = false;
        Vec2 pointerEnd;  ///< the pixel its pointer reaches as it rests, as last drawn
    };
    std::vector<Drawn> drawnFor;
    /// Those laid out side by side with others, enabled or not.
    std::vector<Ref<TargetMarker>> laidOut;
};

/// Of the markers, those whose bubbles are drawn now, in their order: those that point now, but one to a way, a door, a
/// gate or the stairs, since two bubbles at one door read as two places. Of those that stand at one way, the first that
/// does not give way keeps it.
std::vector<TargetMarker*> OneBubbleAWay(const std::vector<Ref<TargetMarker>>& markers);

/// Whether the player's prompt offers the thing now: its label marks it then, and a bubble as well would only crowd
/// the bubbles of what lies round it.
bool OfferedByPrompt(const SceneObject& thing);

}  // namespace mirelo
