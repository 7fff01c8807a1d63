#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

class Camera;
class TargetMarker;
class UiRect;

/// Where a bubble on its way from the screen's `middle` to `rest` at the edge stops, for `reach`, the pixels it takes
/// round its middle, to stay off the panels: as far along as they leave it.
Vec2 RestShortOfPanels(Vec2 middle, Vec2 rest, const Rect& reach, std::span<const Rect> panels);

/// Draws a bubble for each target marker: bobbing over its object, or at the screen's edge and pointing to it.
class OffScreenIndicator : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kPriority = 900;
    /// Up and down over its thing, or in and out at the screen's edge: how often, and how far each way in canvas units.
    static constexpr float kBobsPerSecond = 1.3f;
    static constexpr float kBobUnits = 9;

    void OnLateFrame() override;
    void OnDisable() override;

    /// The child of a bubble that writes its marker's label, if the bubble has one.
    static constexpr const char* kLabel = "Label";
    /// The child of a bubble with a "Picture" of its own, small on the rim: on the way, whom or what it leads to.
    static constexpr const char* kBadge = "Badge";

    /// A rectangle with a "Picture", and a "Pointer" that rests pointing down, its picture the one child of it.
    Template bubbleTemplate;
    float pointerLength = 80;  ///< canvas units from a bubble's middle to its tip
    /// Parts of the screen that bubbles move aside for, such as the menu buttons; a bubble moved aside still points
    /// to its thing.
    std::vector<Ref<UiRect>> keepClearOf;
    /// Of those, ones a bubble beside its thing may stand closer to where their full margin leaves it room only below
    /// its thing, as the paper over the table.
    std::vector<Ref<UiRect>> mayStandCloseTo;
    /// Whom a bubble over its thing moves aside off, such as her, so that she is seen at what it marks.
    std::vector<UIFollowTransform::Body> keepClearOfFigures;
    /// What may stand between the camera and a marker's point, such as an awning, for it to point under; none looked
    /// for if empty.
    LayerMask hiders = 0;
    /// On the way, what its bubble shows in the middle, by what it leads through: the stairs, a door, a gate and a
    /// shop's open front, in that order. The face it leads to goes on the badge, so that a corner of the way is never
    /// read as where they stand.
    std::array<Sprite, 4> waySigns;

    /// A thing as it shows on the screen: the pixels of the point over it and of its foot.
    struct Shown {
        Vec2 top, bottom;
        std::optional<Rect> drawn;  // what it draws, when it draws of itself
    };

private:
    /// Where a bubble is drawn: the pixels it may take as it bobs, pointer and all, and where its pointer ends.
    struct Placed {
        Rect reach;
        Vec2 pointerEnd;
    };
    /// Places the bubble, moved aside off those drawn before it. On the way, it points at the stairs, door or gate
    /// rather than at its thing.
    Placed Point(SceneObject& bubble, TargetMarker& marker, bool onTheWay, const Camera& camera,
                 const std::vector<Rect>& drawnBefore) const;
    /// What a bubble keeps clear of besides the screen's edges: `keepClearOf`, and `mayStandCloseTo` less far if
    /// `close`, those drawn before it and, over its thing, the other marked things in sight.
    std::vector<Rect> ObstaclesFor(const TargetMarker& marker, bool onTheWay, const std::vector<Rect>& drawnBefore,
                                   float scale, bool close = false) const;
    /// Where `keepClearOfFigures` show on the screen, with a gap.
    std::vector<Rect> FiguresOnScreen(const Camera& camera, float scale) const;
    /// Where every other marked thing in sight shows, which a bubble keeps off so as not to seem to point at it.
    std::vector<Rect> OtherThingsOnScreen(const TargetMarker& marker, float reach, float scale) const;
    /// Where the other marked things in sight show, and the pieces laid out round it that are not marked now, as a
    /// cheese beside the egg it marks.
    std::vector<Shown> OthersOnScreen(const TargetMarker& marker, const Camera& camera) const;

    std::vector<Ref<SceneObject>> bubbles;
    /// The markers pointing this frame, and where their things show on the screen.
    std::vector<std::pair<const TargetMarker*, Vec3>> thingsPointedAt;
};

}  // namespace mirelo
