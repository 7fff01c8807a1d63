/*
 * Turns a run into medals and shows them while the player is paused. GetResults reads the points
 * and the current tracker from the RecipeManager, grades time and points, combines the two, then
 * fills in the texts and the dish's model. Grades count up from the best, gold 0 to bronze 2, so
 * they also index the star and goal arrays. Hide lifts the pause again.
 */
#include "game/cooking/run/recipe_results.h"

#include <algorithm>

#include "engine/dialogue/localization.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/cookbook_details.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using namespace RecipeGrade;

// The goals are met by strict comparison, so "under" and "over" say it whole.
constexpr const char* kUnderGoal = "Under Goal";
constexpr const char* kOverGoal = "Over Goal";

// Reaching a goal exactly is not enough: with goals of 400 and 300, 400 points earn silver and 300
// bronze.
int GradeAbove(float value, Vec2 goals) {
    return value > goals.x ? kGold : value > goals.y ? kSilver : kBronze;
}

void ShowStar(const RecipeResults::Stars& stars, int grade) {
    for (int medal = kGold; medal <= kBronze; ++medal) stars[medal]->SetActive(medal == grade);
}

}  // namespace

void RecipeResults::GetResults(SceneObject& recipe, bool skipped) {
    MireloGlobal::player()->Pause();
    Owner().SetActive(true);
    EscButton->SetActive(true);

    GradeTime(CookedSeconds(recipe.GetAllInChildren<FoodStep>()));
    GradePoints(manager->currentPoints);
    GradeTotal();
    recipeName->text = Translate(manager->currentRecipe->recipe->name);
    time->text = CookbookDetails::FormatTime(resultTime);
    score->text = std::to_string(resultScore);
    ShowGoals();
    // Comes after the grading, which would overwrite it, and before OnShow, so that listeners find
    // the skipped values. timeGrade and pointGrade keep their medals.
    if (skipped) resultTime = resultScore = resultGrade = kSkipped;
    skipHide->SetActive(!skipped);

    OnShow.Raise(skipped);
    SetModel();
    MireloGlobal::cam()->WorldUI(true);
    openFrame = true;
}

void RecipeResults::GradeTime(float seconds) {
    const RecipeManager::RecipeTracker& tracker = *manager->currentRecipe;
    // Negating both sides makes less time the larger value: 150 seconds against 120 and 200
    // compares -150 with -120 and -200, which is silver. The endurance recipe keeps the sign, as
    // longer is better there.
    const float better = tracker.name == kEnduranceRecipe ? 1 : -1;
    timeGrade = GradeAbove(seconds * better, tracker.timeGoals * better);
    resultTime = static_cast<int>(seconds);
    ShowStar(timeStars, timeGrade);
    ShowStar(sum.time, timeGrade);
}

void RecipeResults::GradePoints(int points) {
    pointGrade = GradeAbove(static_cast<float>(points), manager->currentRecipe->pointGoals);
    resultScore = points;
    ShowStar(pointStars, pointGrade);
    ShowStar(sum.points, pointGrade);
}

void RecipeResults::GradeTotal() {
    // Adding 1 before halving rounds towards the worse medal: gold and silver give (0 + 1 + 1) / 2
    // = 1, silver, and silver and bronze give 2, bronze. Gold needs both golds.
    resultGrade = (timeGrade + pointGrade + 1) / 2;
    ShowStar(qualityStars, resultGrade);
    ShowStar(sum.total, resultGrade);
}

void RecipeResults::ShowGoals() {
    const RecipeManager::RecipeTracker& tracker = *manager->currentRecipe;
    const char* timeWay = tracker.name == kEnduranceRecipe ? kOverGoal : kUnderGoal;
    for (int medal = kGold; medal <= kSilver; ++medal) {
        const int seconds = static_cast<int>(tracker.timeGoals[medal]);
        const int points = static_cast<int>(tracker.pointGoals[medal]);
        timeGoals[medal]->text = TranslateFilled(timeWay, "{goal}", CookbookDetails::FormatTime(seconds));
        pointGoals[medal]->text = TranslateFilled(kOverGoal, "{goal}", std::to_string(points));
    }
}

void RecipeResults::SetModel() {
    sparkle->Stop();
    if (model) model->SetActive(false);
    const std::string& name = manager->currentRecipe->recipe->finishedPrefab.name;
    // A dish without a namesake shows the first object instead, so foodObjects must not be empty:
    // at(0) would throw.
    const auto match =
        std::ranges::find_if(foodObjects, [&name](const SceneObject* dish) { return dish->name == name; });
    model = match == foodObjects.end() ? foodObjects.at(0) : *match;
    model->SetActive(true);
    model->SetLayerRecursively(layer::kUi);

    sparkle->shape.kind = EmitterShape::Kind::Mesh;
    sparkle->shape.mesh = model->GetInChildren<MeshRenderer>(Inactive::Include);
    sparkle->Play();
    sparkle->Emit(static_cast<int>(sparkle->rate));
}

void RecipeResults::OnFrame() {
    // The first frame after opening takes no cancel, so that a press from the moment of opening
    // does not close the results at once.
    if (!std::exchange(openFrame, false) && Use<UiSystem>().TakeCancel()) Hide();
}

void RecipeResults::Hide() {
    EscButton->SetActive(false);
    Owner().SetActive(false);
    MireloGlobal::player()->UnPause();
    MireloGlobal::cam()->WorldUI(false);
    OnHide.Raise();
}

}  // namespace mirelo
