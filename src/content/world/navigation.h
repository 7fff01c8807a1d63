#pragma once

namespace mirelo {

struct Bounds;
struct World;

/// The box in which there are paths.
Bounds NavigationBounds();

/// The village's navigation mesh. It knows the water, the café and its yard as areas, and keeps walkers off the
/// footprints that props mark.
void AddNavigation(World& world);

}  // namespace mirelo
