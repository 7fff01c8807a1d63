#pragma once

#include "engine/scene/runtime.h"

namespace mirelo {

/// Gives `Input` its bindings, the player's own if there are any, and switches the menu bindings with what is on
/// screen.
class Controls : public Service {
public:
    Controls();

    /// Keeps the present bindings for later runs.
    void Save();
};

}  // namespace mirelo
