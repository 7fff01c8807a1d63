/*
 * Loads baked models and checks what the rest of the engine relies on: winding, materials, coarser
 * levels, skinning, clips and the refusal of bad files. The tests find nodes by name through
 * IndexOf and then compare raw vertex and track data. Indices are followed the way a renderer
 * would: a vertex names a joint, the joint names a node, and the node has the name and pose.
 */
#include "engine/assets/model.h"

#include "engine/assets/asset_cache.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

// A name that is not there gives `nodes.size()`, which `at` turns into an exception; a look-up
// with plain brackets needs the name to exist.
int IndexOf(const Model& model, std::string_view name) {
    return static_cast<int>(std::ranges::find(model.nodes, name, &ModelNode::name) - model.nodes.begin());
}

TEST(ModelTest, ShapesKeepTheirSideColourAndWinding) {
    const auto model = LoadModel("example_shapes");
    const ModelNode& flag = model->nodes.at(IndexOf(*model, "Flag"));
    EXPECT_THAT(flag.position, Near({0.4f, 0.3f, 0}));
    EXPECT_EQ(flag.material.name, "Cloth");
    EXPECT_THAT(Vec3(flag.mesh->colors.at(0).Rgba()), Near(Color::Hex(0x6fbf7f).Rgba()));
    EXPECT_EQ(model->nodes.at(IndexOf(*model, "Glow")).material.glow, 1);

    for (const ModelNode& node : model->nodes) {
        const Mesh& mesh = *node.mesh;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
            // The cross product of two edges points to the side from which the corners run
            // anticlockwise, and that must be the normal's side. For (0,0,0), (1,0,0), (0,1,0) it
            // is (0,0,1); with two corners swapped it would be (0,0,-1). The small tolerance lets
            // triangles of almost no area pass.
            ASSERT_GE(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[i]]), -1e-7f)
                << node.name;
        }
    }
}

TEST(ModelTest, FartherLevelsAreCoarser) {
    const ModelNode& node = LoadModel("example_mushroom")->nodes.at(0);
    // Multiplying comes first because these are integers: 6 / 10 on its own would be 0.
    EXPECT_LT(node.lods.at(0)->indices.size(), node.mesh->indices.size() * 6 / 10);
}

// A person's coarser levels drop triangles but keep points as they were, so they bend and pull faces alike.
TEST(ModelTest, APersonsFartherLevelsKeepBonesAndBlendShapes) {
    const auto person = LoadModel("people/kiva");
    for (const char* slot : {"Skin", "Cloth", "Hair"}) {
        SCOPED_TRACE(slot);
        const ModelNode& node = person->nodes.at(IndexOf(*person, slot));
        const Mesh& fine = *node.mesh;
        ASSERT_FALSE(node.lods.empty());
        const Mesh& coarse = *node.lods.back();
        EXPECT_LT(coarse.indices.size(), fine.indices.size() * 7 / 10);
        ASSERT_EQ(coarse.blendShapes.size(), fine.blendShapes.size());
        ASSERT_EQ(coarse.weights.size(), coarse.positions.size());
        for (size_t i = 0; i < coarse.positions.size(); ++i) {
            const auto same = [&](size_t k) {
                return fine.positions[k] == coarse.positions[i] && fine.joints[k] == coarse.joints[i] &&
                       fine.weights[k] == coarse.weights[i];
            };
            // Several fine vertices may share a place, so bones and weights must match too. The
            // first match is taken, and its blend shape offsets are the ones compared below.
            size_t k = 0;
            while (k < fine.positions.size() && !same(k)) ++k;
            ASSERT_LT(k, fine.positions.size()) << "point " << i << " is not one of the fine mesh's";
            for (size_t shape = 0; shape < fine.blendShapes.size(); ++shape) {
                const auto &coarseOffsets = coarse.blendShapes[shape].positions,
                           &fineOffsets = fine.blendShapes[shape].positions;
                // A shape may have no offsets in this mesh, but then both levels must lack them;
                // the check after this one skips `at` in that case.
                ASSERT_EQ(coarseOffsets.empty(), fineOffsets.empty());
                ASSERT_TRUE(fineOffsets.empty() || coarseOffsets.at(i) == fineOffsets.at(k))
                    << fine.blendShapes[shape].name;
            }
        }
    }
}

TEST(ModelTest, MirroredLimbsFollowTheirOwnBones) {
    const auto cat = LoadModel("example_cat");
    const Mesh& mesh = *cat->nodes.at(IndexOf(*cat, "Mesh")).mesh;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 point = mesh.positions[i];
        ASSERT_NEAR(glm::dot(mesh.weights[i], Vec4(1)), 1, 1e-4f);
        // Only the lowest part of the legs is looked at, as higher points may belong to other
        // bones.
        if (point.y > 0.08f) continue;
        // The side and end come from the point itself: one at x = -0.1 and z = 0.2 must follow
        // "LeftFrontKnee". A limb mirrored without swapping its bones would name the other side.
        const std::string leg = std::string(point.x < 0 ? "Left" : "Right") + (point.z > 0 ? "Front" : "Back");
        // A vertex's joint is an index into the model's joint list, which in turn holds the index
        // of the node.
        ASSERT_EQ(cat->nodes[cat->joints[mesh.joints[i][0]]].name, leg + "Knee");
    }
    EXPECT_EQ(mesh.blendShapes.at(0).name, "Plump");
}

TEST(ModelTest, APlantedFootStaysPutWhileTheClipTravels) {
    const auto cat = LoadModel("example_cat");
    const Clip& trot = *cat->clips.at(0);
    EXPECT_TRUE(trot.loops);
    EXPECT_EQ(trot.events.at(0).name, "Step");
    // Poses a copy of the nodes at one sample, takes the paw's place from the translation column
    // of its matrix and adds how far the body has travelled by then. With 30 samples a second,
    // sample 3 is 0.1 s of travel.
    const auto pawAt = [&](size_t sample) {
        std::vector<ModelNode> nodes = cat->nodes;
        for (const ClipTrack& track : trot.tracks) {
            ModelNode& node = nodes.at(IndexOf(*cat, track.node));
            // A track without positions leaves the node where the model has it, and one with fewer
            // samples holds its last. Rotations have no such way out, so a track needs at least
            // one.
            if (!track.positions.empty()) node.position = track.positions[std::min(sample, track.positions.size() - 1)];
            node.rotation = track.rotations[std::min(sample, track.rotations.size() - 1)];
        }
        return Vec3(NodeMatrices(nodes)[IndexOf(*cat, "LeftFrontPaw")][3]) + trot.velocity * (sample / 30.0f);
    };
    // While the paw is planted it slides back in the clip just as fast as the body goes forward,
    // so the sum must not change.
    for (size_t sample = 1; sample < 9; ++sample) EXPECT_THAT(pawAt(sample), Near(pawAt(0)));
}

TEST(ModelTest, MissingAndDamagedFilesThrow) {
    EXPECT_ANY_THROW(LoadModel("no_such_model"));
    EXPECT_ANY_THROW(LoadModels({"example_cat", "no_such_model"}));
    // The failed loads just before must not keep a good model from loading.
    EXPECT_EQ(LoadModel("example_cat")->name, "example_cat");
    const std::string bytes = ReadBakedFile("models/example_cat.glb");
    EXPECT_ANY_THROW(DecodeModel(bytes.substr(0, bytes.size() / 2)));
    // This file has its full length and only its second half is rubbish, so a check of the size
    // alone would not catch it.
    EXPECT_ANY_THROW(
        DecodeModel(bytes.substr(0, bytes.size() / 2) + std::string(bytes.size() - bytes.size() / 2, '\x7f')));
}

}  // namespace
}  // namespace mirelo
