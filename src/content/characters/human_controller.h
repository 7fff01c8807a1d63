#pragma once

#include <memory>

namespace mirelo {

struct AnimatorController;

/// The model that holds every person's clips.
inline constexpr const char* kHumanMotions = "human/motion";

/// The state machine that every person shares.
std::shared_ptr<const AnimatorController> HumanController();

}  // namespace mirelo
