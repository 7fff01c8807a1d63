#pragma once

#include "assembler.h"
#include "engine/assets/mesh.h"

namespace mirelo::bake {

/// Turns pieces into the vertex lists of a mesh: colours, texture coordinates, bones and blend shapes.
class MeshBuilder {
public:
    MeshBuilder(const Skeleton& skeleton, const Value& blendShapes);

    /// `toNode` leads from the model's space to that of the node that holds the mesh.
    Mesh Build(const std::vector<const Piece*>& pieces, const Mat4& toNode) const;

private:
    void AddWeights(Mesh& mesh, const Piece& piece) const;
    void AddOffsets(BlendShape& shape, const Value& commonMove, const Piece& piece, const Mat3& toNode) const;

    const Skeleton& skeleton;
    std::vector<Value> blendShapes;
};

}  // namespace mirelo::bake
