/*
 * Hides a door leaf while its wall is cut below the leaf's top and it stands open.
 */
#include "game/items/house/cutaway/cut_door.h"

namespace mirelo {

void CutDoor::OnLateFrame() {
    if (wall->height >= top || OpenDegrees() < shutDegrees)
        hidden.LetGo();
    else
        hidden.HoldOff(Owner());
}

float CutDoor::OpenDegrees() const {
    return Angle(Flat(Owner().Forward()), Flat(hinge->Forward()));
}

}  // namespace mirelo
