#include "game/items/house/enter_house.h"

#include "engine/physics/collider.h"

namespace mirelo {

bool EnterHouse::AnimalUpstairs(const SceneObject& animal) const {
    const Vec3 place = animal.Position();
    return !upstairs && place.y > upstairsHeight->Position().y && houseBounds->ClosestPoint(place) == place;
}

}  // namespace mirelo
