#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirelo {

class BoxCollider;
class CamZone;
class Chair;
class PlayerZoneTrigger;
class UseObject;

/// A box that stops nothing, standing on the object's origin.
BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size);

/// Makes `object` something that the player's prompt offers under a text field's name, from within a box.
UseObject& AddUsable(SceneObject& object, std::string label, Vec3 size);

/// One place to sit, facing the parent's front. `seatTop` is the middle of the cushion, in the parent's space.
Chair& AddSeat(SceneObject& parent, Vec3 seatTop);

/// A leaf that swings both ways and closes by itself. It hangs from `hinge` along +x, as its model does, the hinge
/// standing halfway through a wall `wallDepth` thick.
SceneObject& AddSwingDoor(SceneObject& hinge, std::string_view model, Vec2 size, float wallDepth);

/// What stands along the wall on both sides of a doorway, on the face that the hinge's +z looks out of, such as the
/// potted shrubs that end a hedge there.
struct DoorwayFlanks {
    float standOut = 0;  ///< metres out of the wall's face, to its front; none: nothing stands there
    float along = 0;     ///< metres from the jamb to its middle
};

/// Unseen slopes at the jambs of a doorway hung from `hinge`, in a wall `wallDepth` thick, so that the player who walks
/// at the wall just beside the opening, slides along it towards the opening or crosses the opening at a slant, slides
/// in rather than stopping. Towards `flanks` they run on out to their front, solid back to the wall, leaving no nook
/// and no hollow.
void AddDoorwayGuides(SceneObject& hinge, Vec2 size, float wallDepth, DoorwayFlanks flanks = {});

/// Makes `object` a box, standing on its origin, that tells when the player comes and goes.
PlayerZoneTrigger& AddPlayerZone(SceneObject& object, Vec3 size);

/// Makes `object` a zone in which the automatic camera looks the way the object faces.
CamZone& AddCameraZone(SceneObject& object, Vec3 size);

}  // namespace mirelo
