/*
 * Stands a table with its own collider across a link, then a crate near the link's start, and
 * checks that only the crate switches the link off and that a delayed check brings it back.
 */
#include "game/people/npcs/off_mesh_link_check.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using OffMeshLinkCheckTest = SceneTest;

TEST_F(OffMeshLinkCheckTest, OnlyOtherThingsBlockALink) {
    SceneObject& table = Build([](SceneObject& root) {
        root.Add<BoxCollider>();
        auto& link = root.AddChild("Link").Add<OffMeshLink>();
        link.start = root.AddChild("Start", {0, -1, -2});
        link.end = root.AddChild("End", {0, 0.2f, 2});
        root.Add<OffMeshLinkCheck>();
    });
    RunFrames();
    EXPECT_TRUE(table.Require("Link").ActiveSelf());
    // Built at y -1, the start has been moved up to 0.05.
    EXPECT_NEAR(table.Require("Start").Position().y, 0.05f, 1e-4f);

    SceneObject& crate = NewObject("Crate", {0, 0, -1.2f});
    crate.Add<BoxCollider>();
    table.Require<OffMeshLinkCheck>().CheckLinks();
    EXPECT_FALSE(table.Require("Link").ActiveSelf());

    // Called while the crate still stands, so the link's return comes from the later look.
    table.Require<OffMeshLinkCheck>().CheckLinksDelay();
    Destroy(crate);
    RunSeconds(3.1f);
    EXPECT_TRUE(table.Require("Link").ActiveSelf());
}

}  // namespace
}  // namespace mirelo
