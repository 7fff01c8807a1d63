#pragma once

#include <memory>

namespace mirelo {

struct AnimatorController;

/// The state machine that every person shares.
std::shared_ptr<const AnimatorController> HumanController();

}  // namespace mirelo
