#pragma once

#include "engine/scene/runtime.h"

namespace mirelo {

/// Gives `Input` the default bindings, and switches the menu bindings with what is on screen.
class Controls : public Service {
public:
    Controls();
};

}  // namespace mirelo
