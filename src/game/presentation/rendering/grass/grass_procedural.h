#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Retired shell grass: it switches its own object off, so it draws nothing.
class GrassProcedural : public Component {
public:
    void OnFrame() override { Owner().SetActive(false); }
};

}  // namespace mirelo
