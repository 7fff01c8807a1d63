#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;
class CutPlanesControl;
class MeshRenderer;

/// A wall, a floor or a roof that is drawn only up to the cut planes.
class CutawayPart : public Component {
public:
    /// After the cameras.
    static constexpr int kPriority = 60;

    /// A renderer with its two materials; the one that can cut is slower to draw.
    struct Piece {
        Ref<MeshRenderer> renderer;
        MaterialPtr whole;
        MaterialPtr cut;
    };
    /// A lid on the cut, for as long as that is between two heights.
    struct Cap {
        Ref<SceneObject> lid;
        float bottom = 0;
        float top = 0;
    };

    void OnLateFrame() override;

    Ref<CutPlanesControl> planes;
    std::vector<Piece> pieces;
    std::vector<Cap> caps;
    /// Of a wall: a point of its inner face, and the way out. It sinks while the camera, the player or the one she
    /// talks to is on that side.
    std::optional<Ray> outwards;
    float aboveTopPlane = 0;  ///< metres
    /// It does not sink while the player is higher than this: stairs.
    float standsAbove = kInfinity;
    /// World height that it sinks to at most, whatever the bottom plane's: a lower wall, seen from upstairs.
    float sinksTo = kInfinity;
    /// Of a wall: in the way, it comes lower while she stands near it.
    bool lowBesideHer = false;
    /// Of a wall the stairs run along: where she counts as on them. While she is, the camera behind her looks along
    /// the wall, and over its cut it would see the lawn outside rather than the way up; so it stands up to the lens.
    Ref<BoxCollider> flight;
    /// Of a floor with the stairs climbing through it: the box of the opening, the floor's height, and the height
    /// from which she counts as upstairs. While she is below that and the camera above, it is in the way unless the
    /// camera sees her feet through the opening. From there on it shows, in the blink that parts the storeys: with
    /// her head through it, dropped, it left the upper walls standing on nothing round her.
    struct Opening {
        Ref<BoxCollider> box;
        float level = 0;
        float upstairsFrom = 0;
    };
    std::optional<Opening> opening;
    /// World height of the cut.
    float height = kInfinity;
    /// Of a wall: its slot in the cut-away material's "_WallCuts", by which the furniture against it is cut with it.
    std::optional<int> furnitureSlot;
    /// Of a wall: what holds it up. Cut below the camera while she is tiny, as at the kitchen's end, it lets the
    /// camera through while it still stops her: the wall is gone from where the lens is, and held by it the camera
    /// pressed onto her head.
    std::vector<Ref<SceneObject>> solids;

    /// It stands between the camera or her and what it walls in: a wall then sinks to the bottom plane.
    bool InTheWay() const;

private:
    bool HidesHerBelow() const;
    /// Where its cut stands while it is not in the way.
    float StandingHeight() const;
    /// The highest it may stand in the way and still show her feet.
    float ClearOfHer() const;
    void CutAt(float newHeight);
    /// Puts the solids on the layer that stops bodies but no look or cast, as the camera's, or back on their own.
    void LetCameraThrough(bool through);

    std::vector<int> solidLayers;  // their own, while the camera passes
};

}  // namespace mirelo
