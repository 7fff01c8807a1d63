#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// On its object's prompt, shown while a jar in hand would pour where nothing wants it, names the vessel that does,
/// so that the pour the button still starts there does not look like a slip.
class PourPrompt : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace mirelo
