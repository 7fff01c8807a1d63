#pragma once

namespace mirelo {

struct World;

/// Ears on the main camera, the sound of each ground, running water, and the "Cafe Music Trigger".
void AddVillageSounds(World& world);

}  // namespace mirelo
