#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

class CookingTimer;
class FoodCookbook;
class FoodStep;
class IngredientObject;
class IngredientSpawner;
class ReactiveAudio;
class RecipeResults;
class RecipeRoot;
struct SceneLoad;
class TinyPlayer;
class UiImage;
class UiRect;
class UiText;
class VegetationSystem;

/// A text played differently on each device may have a field for each: its own followed by " (keys)", " (pad)" or
/// " (touch)". This translates the one for the device the player last used, or else the field itself.
std::string TranslateForDevice(const std::string& field);

/// Stops the day clock and sets the kitchen's own light while the player cooks, or lets the day go on again.
void StopClock(bool stopped);

/// Runs one recipe at a time: shrinks the player, loads the recipe's scene, and grades, books and clears up afterwards.
class RecipeManager : public Component {
public:
    struct RecipeTracker {
        std::string name;
        const Recipe* recipe = nullptr;
        std::string sceneName;
        Vec2 timeGoals{120, 200};   ///< gold and silver: fewer seconds than these
        Vec2 pointGoals{400, 300};  ///< gold and silver: more points than these
        Event<> OnStart;
        Event<> OnStop;
    };

    /// False, with nothing changed, during another run or for a recipe without a tracker.
    bool StartRecipe(const Recipe& newRecipe);
    void FinishRecipe() { Grade(false); }
    /// These two wait for a scene that is still loading.
    void SkipRecipe();
    void ExitRecipe();
    void LoadRecipe();
    void UnloadRecipe();
    void RecipeLoaded(RecipeRoot& root);

    /// Makes it the current step and shows its instructions.
    void ShowStep(FoodStep& step);
    /// The paper follows the device the player last used (see `TranslateForDevice`).
    void SetInstructions(const std::string& instructions);
    void ToggleInstructions();
    /// Shows the paper as the player asked. Once the last step's work is done it says so: what is left then is the dish
    /// coming out, which an order still on the paper would read as work still to do, and a bare screen as nothing.
    void ShowInstructionsAsAsked();
    void Score(int newPoints) { currentPoints += newPoints; }

    // The pantry
    void ResetIngredients();
    void SetupHints(const FoodStep& step);
    void UpdateHints();

    /// Spares the work of far regions' plants during a run.
    void ToggleVegUpdate(bool tog);
    /// Appends a tracker for each recipe of `recipeFile`.
    void FetchRecipes();

    void OnCreate() override;
    void OnFrame() override;

    Ref<ScriptableRecipes> recipeFile;
    std::vector<RecipeTracker> recipes;
    Ref<SceneObject> catapults;  ///< what stands in the kitchen only during a run
    Ref<SceneObject> cookingCanvas;
    Ref<ReactiveAudio> uiAudio;
    Ref<SceneObject> sharedIngredients;  ///< the pantry
    Ref<IngredientSpawner> ingredientSpawner;
    Ref<RecipeResults> results;
    Ref<CookingTimer> timer;
    Ref<SceneObject> instructionsParent;
    Ref<UiText> instructionsText;
    Ref<UiImage> instructPaperLong;
    /// The paper above its tear, with all its text: what floats over the kitchen keeps off it.
    Ref<UiRect> paperShown;
    bool showInstructions = true;
    Ref<VegetationSystem> heartVeg;
    Ref<VegetationSystem> witchVeg;
    Event<> OnRecipeStart;
    Event<> OnRecipeStop;

    bool playingGame = false;
    bool loading = false;
    int currentPoints = 0;
    const Recipe* recipe = nullptr;
    RecipeTracker* currentRecipe = nullptr;
    Ref<RecipeRoot> currentScene;
    Ref<FoodStep> currentStep;

private:
    /// Tears the paper's foot off below `cutoff`, a share of its length from the bottom.
    void TearPaper(float cutoff);
    void AddArrow(IngredientObject& piece);
    /// Says so when a piece thrown for the step came down outside the vessel.
    void TellMissedThrow(IngredientObject& piece);
    void Grade(bool skipped);
    void FreePlayer();
    bool AwaitsScene() const { return playingGame && !currentScene; }
    bool LastWorkDone() const;
    Routine Await(std::shared_ptr<SceneLoad> load);

    std::vector<Ref<IngredientObject>> ingredients;
    std::string instructionsField;
    Ref<TinyPlayer> tiny;
    Ref<FoodCookbook> cookbook;
    /// A skip or an exit that came before the scene did.
    std::function<void()> heldEnding;
};

}  // namespace mirelo
