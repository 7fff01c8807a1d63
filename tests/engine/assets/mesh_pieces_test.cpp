#include "engine/assets/mesh_pieces.h"

#include <gtest/gtest.h>

#include "engine/render/meshes/primitives.h"

namespace mirelo {
namespace {

// A post and a ball beside it in one mesh, as a model's crisp shapes of one material come.
Mesh PostAndBall() {
    Mesh mesh;
    AppendMesh(mesh, *CubeMesh(), PoseMatrix({0, 1, 0}, Quat(1, 0, 0, 0), {0.1f, 2, 0.1f}));
    AppendMesh(mesh, *SphereMesh(), PoseMatrix({2, 1, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    mesh.RecalculateBounds();
    return mesh;
}

TEST(MeshPiecesTest, ShapesThatDoNotTouchArePiecesAndHardEdgesDoNotSplitOne) {
    const Mesh mesh = PostAndBall();
    const auto pieces = SplitIntoPieces(mesh);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].indices.size(), CubeMesh()->indices.size());
    EXPECT_EQ(pieces[1].indices.size(), SphereMesh()->indices.size());
    EXPECT_FLOAT_EQ(pieces[0].bounds.Size().y, 2);
    EXPECT_FLOAT_EQ(pieces[1].bounds.Center().x, 2);
}

TEST(MeshPiecesTest, APieceMadeIntoAMeshKeepsOnlyItsOwnVertices) {
    const Mesh mesh = PostAndBall();
    const Mesh post = MeshOfTriangles(mesh, SplitIntoPieces(mesh)[0].indices);
    EXPECT_EQ(post.positions.size(), CubeMesh()->positions.size());
    EXPECT_EQ(post.normals.size(), post.positions.size());
    EXPECT_EQ(post.indices.size(), CubeMesh()->indices.size());
    EXPECT_FLOAT_EQ(post.bounds.max.x, 0.05f);
    for (std::size_t i = 0; i < post.indices.size(); ++i)
        EXPECT_EQ(post.positions[post.indices[i]], mesh.positions[mesh.indices[i]]);
}

// A shape with no colours of its own, with a coloured one added, as a lamp's head and its pole.
TEST(MeshPiecesTest, APieceOfAShapeWithoutColoursStillGetsAColourPerVertex) {
    Mesh mesh = *SphereMesh();
    ASSERT_TRUE(mesh.colors.empty());
    AppendMesh(mesh, *CubeMesh(), PoseMatrix({0, -2, 0}, Quat(1, 0, 0, 0), Vec3(0.1f)), kBlack);
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    EXPECT_EQ(mesh.colors.front(), kWhite);
    EXPECT_EQ(mesh.colors.back(), kBlack);
    const Mesh ball = MeshOfTriangles(mesh, SplitIntoPieces(mesh)[0].indices);
    EXPECT_EQ(ball.colors.size(), ball.positions.size());
}

}  // namespace
}  // namespace mirelo
