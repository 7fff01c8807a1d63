#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class ParticleSystem;
class RecipeManager;
class UiText;

/// Grades a run on its time and points, and holds the player under the results until they are dismissed.
class RecipeResults : public Component {
public:
    /// One object for each medal.
    using Stars = std::array<Ref<SceneObject>, 3>;
    /// What a row asks for gold and for silver, such as "under 2:00".
    using Goals = std::array<Ref<UiText>, 2>;

    void GetResults(SceneObject& recipe, bool skipped);
    void GradeTime(float seconds);
    void GradePoints(int points);
    void GradeTotal();
    void SetModel();
    void Hide();

    void OnFrame() override;

    Ref<RecipeManager> manager;
    Ref<SceneObject> skipHide;
    Ref<UiText> recipeName, time, score;
    Ref<ParticleSystem> sparkle;
    Stars timeStars, pointStars, qualityStars;
    /// Under the dish's medal, how it is made: the time's medal and the score's, and the one between them that they
    /// make, so that a silver beside a gold score is never unexplained.
    struct Sum {
        Stars time, points, total;
    } sum;
    Goals timeGoals, pointGoals;
    std::vector<Ref<SceneObject>> foodObjects;  ///< named like the recipes' finished dishes
    Ref<SceneObject> EscButton;
    Event<bool> OnShow;  ///< with whether the run was skipped
    Event<> OnHide;

    int timeGrade = -1;
    int pointGrade = -1;
    /// All three are -1 after a skipped run.
    int resultTime = 0, resultScore = 0, resultGrade = 0;

private:
    void ShowGoals();

    Ref<SceneObject> model;
    bool openFrame = false;
};

}  // namespace mirelo
