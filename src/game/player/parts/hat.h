#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// How a head item sits, added to its wearer's own head offsets.
class Hat : public Component {
public:
    Vec3 localPos;
    Vec3 localEuler;
    Vec3 localPosAnimal;
    Vec3 localEulerAnimal;
};

}  // namespace mirelo
