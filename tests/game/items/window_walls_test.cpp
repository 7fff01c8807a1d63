#include "engine/assets/model.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

// Each of the café's walls is a part whose outer face looks along +z; its wallpaper is its inner face.
float WallpaperDepth(const Model& model, int wall) {
    for (const ModelNode& node : model.nodes)
        if (node.parent == wall && node.name == "Wallpaper") return node.mesh->positions.at(0).z + node.position.z;
    ADD_FAILURE() << model.nodes[wall].name << " has no wallpaper";
    return 0;
}

// How far anything of the wall, its windows and their panes included, reaches into the room past the wallpaper.
float ReachIntoRoom(const Model& model, int wall) {
    const float face = WallpaperDepth(model, wall);
    float reach = 0;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        if ((static_cast<int>(i) != wall && node.parent != wall) || !node.mesh) continue;
        for (const Vec3& point : node.mesh->positions) reach = std::max(reach, face - (point.z + node.position.z));
    }
    return reach;
}

// Windows through the café's walls stand out of them outside, and lie flush inside: an arched one has nothing but
// its frame's edge, and the square ones a sill she can walk along under.
TEST(WindowWallsTest, TheCafesWindowsLieFlushWithItsWallsInside) {
    constexpr float kFrameEdge = 0.04f;  // metres
    constexpr float kSill = 0.075f;
    const auto cafe = LoadModel("village/cafe");
    int walls = 0;
    for (size_t i = 0; i < cafe->nodes.size(); ++i) {
        const std::string& name = cafe->nodes[i].name;
        const bool upper = name.starts_with("Upper") && name != "UpperFloor";
        if (name == "Wallpaper" || (!upper && !name.starts_with("Wall"))) continue;
        ++walls;
        EXPECT_LE(ReachIntoRoom(*cafe, static_cast<int>(i)), upper ? kFrameEdge : kSill) << name;
    }
    EXPECT_EQ(walls, 8);
}

}  // namespace
}  // namespace mirelo
