#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class DialogueTrigger;

/// On the player: picks the nearest dialogue trigger in range. It keeps its pick while it is disabled and during a
/// conversation, so that whoever is talking is not told that the player has left.
class ProximitySelector : public Component {
public:
    Ref<DialogueTrigger> Current() const { return current; }
    /// Forgets the pick without telling it.
    void ClearCurrent() { current = nullptr; }

    void OnFrame() override;

private:
    DialogueTrigger* Nearest() const;

    Ref<DialogueTrigger> current;
};

}  // namespace mirelo
