#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;

/// Stairs that run along a wall up into a corner, with an open side to the room. A push roughly towards them takes her
/// onto them where she would otherwise pass them by or be stopped:
/// - at the foot, from in front or beside the lowest steps, she is led onto the first step, and climbing she is kept
///   from stepping off the open side;
/// - beside the flight, a push into its side takes her along it to the foot and onto the first step, and held on, up;
/// - upstairs, a push into the gallery's rail takes her along it to the way down, and by the way down one that leans
///   back along the flight takes her in past the newel and down; one into the guard at the far end of the stairwell
///   takes her out of the nook behind it;
/// - high on the flight, a push into the banister, towards the room above, takes her on up to the head, where the way
///   into the room is;
/// - at the head, a push into the walls, where they stop her, takes her along the stairs, as a player means who pushes
///   towards the way down from the landing while the stairs run across the view. The corner at their head is no place
///   to stand; a push straight back from it is left alone.
/// - climbing on up past the head, the push she climbed with turns her into the room beside the landing, rather than
///   into the corner beyond it;
/// - upstairs, any other push into the wall beyond the head, from the landing or the room beside it up to the bed's
/// head,
///   takes her onto the landing and down, and held on, on past the foot the way the stairs go down; one heading on
///   along that wall towards the bed is left alone.
class StairsGuide : public Component {
public:
    /// After the player's input.
    static constexpr int kPriority = 10;

    void OnFrame() override;

    Ref<BoxCollider> bounds;  ///< the flight and the landing beyond its head
    Ref<SceneObject> foot;
    Ref<SceneObject> head;
    Vec3 wayUp;     ///< level, one long; beyond the head it runs into the wall
    Vec3 wallSide;  ///< level, one long, from the flight into the wall beside it
    /// From the flight's middle line at its head, to the faces of the wall beside and of the wall beyond.
    float sideWallMetres = 0;
    float endWallMetres = 0;
    /// Along the flight from its foot: where the banister on the open side begins, and the newel at its top.
    float openMetres = 0;
    float newelMetres = 0;

private:
    /// Where her feet are: along the flight from its foot, across from its middle line towards the room, and over the
    /// foot's floor.
    struct Spot {
        float along = 0, across = 0, height = 0;
    };
    Spot SpotOf(Vec3 feet) const;
    bool OnTheFlight(const Spot& at) const;
    std::optional<Vec3> AtTheFoot(const Spot& at, Vec3 feet, Vec3 push) const;
    std::optional<Vec3> BesideTheFlight(const Spot& at, Vec3 feet, Vec3 push);
    std::optional<Vec3> UpTheFlight(const Spot& at, Vec3 push);
    std::optional<Vec3> AtTheGallery(const Spot& at, Vec3 feet, Vec3 push) const;
    std::optional<Vec3> AlongTheBanister(const Spot& at, Vec3 push) const;
    std::optional<Vec3> AtTheWalls(Vec3 feet, Vec3 push);
    void NoteClimb(const Spot& at, Vec3 push);
    std::optional<Vec3> IntoTheRoom(const Spot& at, Vec3 push) const;
    void NoteEndWallPush(const Spot& at, Vec3 push);
    std::optional<Vec3> LedDown(const Spot& at, Vec3 feet, Vec3 push);
    float HeadHeight() const;
    float HeadAlong() const;

    enum class Guiding { No, Up, Down };
    Guiding guiding = Guiding::No;
    std::optional<Vec3> ledOnBy;      ///< the push that led her onto the flight from beside it, while she holds it
    std::optional<Vec3> climbedWith;  ///< the push that took her up the flight, while she holds it
    std::optional<Vec3> ledDownBy;    ///< the push into the wall beyond the head that took her down, while she holds it
};

}  // namespace mirelo
