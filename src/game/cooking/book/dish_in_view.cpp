/*
 * Joins two events that come at different times: OnShelved sets a flag while the player is tiny,
 * and the next OnResized to full size uses it up and turns the camera.
 */
#include "game/cooking/book/dish_in_view.h"

#include <array>
#include <utility>

#include "engine/render/camera.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/items/tools/icon_maker.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/view_angles.h"
#include "game/player/char_controller.h"
#include "game/player/tiny_player.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void DishInView::OnCreate() {
    cookbook->OnShelved.Listen(*this, [this](const Recipe&) {
        // Only a dish cooked at her tiny size: she grows back to see it.
        if (const char_controller* player = MireloGlobal::player(); player && player->tiny) shelved = true;
    });
    tiny->OnResized.Listen(*this, [this](bool small) {
        // Shrinking leaves the flag alone, because the test stops at `small`; growing clears it,
        // so the view turns once, however many dishes were shelved.
        if (!small && std::exchange(shelved, false)) ShowCaseAndHer();
    });
}

void DishInView::ShowCaseAndHer() {
    my_Cam* cam = MireloGlobal::cam();
    if (!cam || !cam->cam) return;
    const Bounds drawn = IconMaker::DrawnBounds(Owner());
    // Without drawn bounds there are no corners to aim at, so the view stays.
    if (drawn.Empty()) return;
    const Vec3 feet = tiny->Owner().Position();
    std::array<Vec3, 10> points{feet, feet + kUp * herHeight};
    for (int corner = 0; corner < 8; ++corner) points[2 + corner] = drawn.Corner(corner);
    const Vec3 centre = feet + kUp * cam->offset.y;
    TurnViewTo(*cam, NearestViewShowing(ViewAnglesOf(*cam), centre, cam->GetDistance(), *cam->cam, points));
}

}  // namespace mirelo
