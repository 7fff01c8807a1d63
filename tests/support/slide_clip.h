#pragma once

#include <memory>
#include <string>

#include "engine/assets/model.h"

namespace mirelo {

/// A looping clip that slides the bones "Arm" and "Leg" along x.
inline std::shared_ptr<Clip> SlideClip(std::string name, float from, float to, float seconds = 1) {
    auto clip = std::make_shared<Clip>(Clip{.name = std::move(name), .duration = seconds, .loops = true});
    for (const char* bone : {"Arm", "Leg"}) clip->tracks.push_back({bone, {{from, 0, 0}, {to, 0, 0}}, {}, {}});
    return clip;
}

}  // namespace mirelo
