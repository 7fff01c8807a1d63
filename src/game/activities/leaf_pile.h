#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class ParticleSystem;
class ReactiveAudio;

/// A pile of leaves, or a puddle, that bursts once when the player jumps into it.
class LeafPile : public Component {
public:
    /// Makes it whole again, where it now is.
    void ResetPile();
    void PlayerEnter();
    void PlayerExit();
    void OnLand();

    void OnFrame() override;

    bool used = false;
    bool falling = false;
    bool playerInside = false;
    float spawnTime = 0;
    Ref<ParticleSystem> particle;  ///< the burst
    Ref<ReactiveAudio> audio;      ///< optional
    float bigVolume = 2;

private:
    Ref<char_controller> player;
};

}  // namespace mirelo
