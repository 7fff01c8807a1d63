#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Flattens its object for a moment and lets it spring back, as a soft thing does when it runs into something.
class Squish : public Component {
public:
    void Play();

    void OnCreate() override;
    void OnDisable() override;

    float seconds = 0.35f;
    float depth = 0.2f;  ///< share of its width given up at the deepest

private:
    Routine Spring();
    /// How far it is squashed, `share` of the way through.
    float SquashAt(float share) const;

    Vec3 rest{1};
};

}  // namespace mirelo
