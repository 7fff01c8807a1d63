#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class EnterHouse;

/// Opens the house while the player is in it, and lets the camera look in from above. For a tiny player it stays whole.
class IndoorView : public Component {
public:
    void OnFrame() override;

    Ref<EnterHouse> house;
    float leastPitch = 30;
    float leastDistance = 6;  ///< metres, on coming in; the player may zoom in again
    bool open = false;

private:
    void Open();
    void Close(bool restoreZoom);
    void SetPitchLimit(float degrees);

    LayerMask outdoorBlockers = kAllLayers;
    float outdoorPitchLimit = 0;
    float outdoorPitch = 0;
    float outdoorDistance = 0;
    float pitchToLower = 0;
};

}  // namespace mirelo
