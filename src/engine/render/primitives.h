#pragma once

#include <memory>

#include "engine/assets/mesh.h"

// Shared white meshes, one metre across, centred on the origin.
namespace mirelo {

/// Upright, facing -z.
const std::shared_ptr<const Mesh>& QuadMesh();
/// Level, facing up.
const std::shared_ptr<const Mesh>& PlaneMesh();
const std::shared_ptr<const Mesh>& CubeMesh();
const std::shared_ptr<const Mesh>& SphereMesh();

}  // namespace mirelo
