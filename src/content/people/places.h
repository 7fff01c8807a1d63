#pragma once

#include "engine/math/math.h"

namespace mirelo {

class Data;
class LocationsManager;
class Scene;

struct Stance {
    Vec3 position;
    Quat rotation;
};

/// A row's `spot` of the village, moved by its `offset` and `turn`.
Stance ReadStance(const Data& row);

/// The places that townsfolk go to, with the things to do there.
LocationsManager& AddPlaces(Scene& scene, const Data& places);

}  // namespace mirelo
