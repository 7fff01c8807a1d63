#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Antialiasing;
class GrassDepth;
class GrassFollowPlayer;
class GrassProcedural;
class PPComputeMultipass;

/// Fits the camera's resolution, its outlines, its smoothing and the grass to the quality level and the screen.
class QualityFollower : public Component {
public:
    /// Before the outline effect builds its passes.
    static constexpr int kPriority = -1;

    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    Ref<PPComputeMultipass> outline;
    /// For a camera other than the main one, whose smoothing the options choose.
    Ref<Antialiasing> antialiasing;
    Ref<GrassFollowPlayer> grass;
    /// Only the finest levels have them.
    Ref<GrassProcedural> shells;
    /// The creator's lawn, which is thinner at the lowest level.
    Ref<GrassDepth> lawn;
};

}  // namespace mirelo
