#include "play/driver/touch.h"

#include <stdexcept>

namespace mirelo {

void HoldByTouch(Play&, const std::string& action, bool) {
    throw std::runtime_error("no on-screen control shows for " + action);
}

void SteerByTouch(Play& play, const std::map<std::string, float>& axes) {
    for (const auto& [action, value] : axes)
        if (value != 0) HoldByTouch(play, action, true);
}

}  // namespace mirelo
