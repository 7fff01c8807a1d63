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

/// Joins the last `columns` x `rows` vertices, which run to the right and then up as seen from the front.
void JoinGrid(Mesh& mesh, std::uint32_t columns, std::uint32_t rows);

/// Adds a placed and tinted copy of `piece`, without its bones and blend shapes. The bounds are the caller's to update.
void AppendMesh(Mesh& mesh, const Mesh& piece, const Mat4& placement, Color tint = kWhite);

}  // namespace mirelo
