#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;

/// A box in which the automatic camera looks the way this object faces. It is enabled only while the player is inside.
class CamZone : public Component {
public:
    void EnterZone();
    void ExitZone();

    void OnCreate() override;
    void OnFrame() override;

    bool tinyOnly = false;
    bool bigOnly = false;
    float margin = 0.2f;  ///< metres

private:
    bool FitsPlayer() const;

    Ref<BoxCollider> box;
};

}  // namespace mirelo
