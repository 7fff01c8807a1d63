#pragma once

namespace mirelo {

struct World;

/// The village's navigation mesh. It knows the water, the café and its yard as areas.
void AddNavigation(World& world);

}  // namespace mirelo
