#include "engine/input/input.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/ingredient_plant.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

class Garden : public GameTest {
protected:
    Garden() { EnterWorld(); }

    static SceneObject& Player() { return MireloGlobal::player()->Owner(); }
};

// Hurrying through the garden, she was held up by the fruit on the bushes, and once penned in among it.
TEST_F(Garden, SheSprintsStraightThroughARowOfBushesAndTheirFruitStillHangs) {
    const auto& plant = Player().GetScene().Require("Harvest/Strawberry Plant").Require<IngredientPlant>();
    const Vec3 bush = plant.Owner().Position();
    ASSERT_FALSE(plant.spawnObjects.empty());
    const Vec3 fruitAt = plant.spawnObjects.front()->Owner().Position();

    // A sprint along the row, from between its last two bushes right across the rest.
    Player().SetPosition(bush + kRight * 5.0f);
    RunSeconds(0.3f);
    Tap(InputAction::Speed);
    for (int frame = 0; Player().Position().x > bush.x - 1.5f; ++frame) {
        ASSERT_LT(frame, 12 * 60) << "held up at " << Player().Position().x - bush.x << " m from the bush";
        Steer(Normalized(Flat(bush - kRight * 3.0f - Player().Position())));
        RunFrames();
    }
    EXPECT_NEAR(Player().Position().z, bush.z, 0.3f);
    EXPECT_EQ(plant.spawnObjects.front()->Owner().Position(), fruitAt);
}

}  // namespace
}  // namespace mirelo
