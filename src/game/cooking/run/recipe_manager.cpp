/*
 * Runs one cook at a time, from loading its scene beside the running one to grading and unloading
 * it. StartRecipe picks the entry and begins the load, RecipeLoaded takes the scene's root and
 * starts the timer, ShowStep puts up a step's words and arrows, and ExitRecipe takes everything
 * down, also for Grade. While `loading` is set, during a load or an unload, no new cook can start.
 * An ending that comes before the scene waits in `heldEnding` until OnFrame finds `currentScene`
 * set. The pantry pieces are gathered once in OnCreate and shared by the recipes, so ExitRecipe
 * resets them.
 */
#include "game/cooking/run/recipe_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/ingredient_stock.h"
#include "game/cooking/run/cooking_timer.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_results.h"
#include "game/cooking/run/recipe_root.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/player/use_object.h"
#include "game/presentation/rendering/vegetation_system.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kArrowReturnMetres = 0.5f;
// Shares of the paper's length that are torn off.
constexpr float kPlainCutoff = 0.65f;
// What the paper says once the last work is done.
constexpr const char* kAllDoneField = "Dish Done";
constexpr float kListCutoff = 0.75f;
// Each hint on the list lowers the cut-off and so leaves more paper: three hints give 0.75 - 0.3 =
// 0.45.
constexpr float kCutoffPerHint = 0.1f;
constexpr float kTearWaves = 0.011f;  // how far the torn edge waves about its cut-off, as a share of the length

// The endings are part of the text table's keys, so they must match it to the letter, leading
// space included.
std::string_view DeviceSuffix(Device device) {
    switch (device) {
        case Device::Pad: return " (pad)";
        case Device::Touch: return " (touch)";
        case Device::Keyboard: break;
    }
    return " (keys)";
}

}  // namespace

void StopClock(bool stopped) {
    constexpr float kKitchenSunPitch = 100;  // degrees: the midday light every cook has, whatever the hour
    TimeDateManager* clock = MireloGlobal::timeDate();
    if (!clock) return;
    clock->SetEnabled(!stopped);
    // The sun is turned by hand only on stopping; starting again just enables the clock.
    if (stopped && clock->Sun) clock->Sun->SetLocalRotation(Euler(kKitchenSunPitch, 0, 0));
}

// Prefers the wording for the device last used and falls back to the plain field: on a pad, "Dish
// Done" is looked up as "Dish Done (pad)" first.
std::string TranslateForDevice(const std::string& field) {
    const std::string onDevice = field + std::string(DeviceSuffix(Use<Input>().LastDevice()));
    return Translate(TextTable::Global().Has(onDevice) ? onDevice : field);
}

void RecipeManager::OnCreate() {
    tiny = MireloGlobal::player()->Owner().Require<TinyPlayer>();
    cookbook = MireloGlobal::food()->cookBook;
    // Inactive pieces count too, or one that starts hidden would get neither an arrow nor a
    // missed-throw listener.
    for (IngredientObject* piece : sharedIngredients->GetAllInChildren<IngredientObject>(Inactive::Include)) {
        AddArrow(*ingredients.emplace_back(piece));
        piece->OnMissedThrow.Listen(*this, [this, piece = Ref(piece)] { TellMissedThrow(*piece); });
    }
    for (SceneObject* hidden : {sharedIngredients, catapults, cookingCanvas}) hidden->SetActive(false);
    // A copy of its own, so that TearPaper's changes don't show on whatever else uses the
    // material.
    instructPaperLong->material = instructPaperLong->material->Clone();
    // The text box holds words already translated, so a change of device or language has to
    // translate the kept field anew.
    Use<Input>().OnDeviceChanged.Listen(*this, [this] { SetInstructions(instructionsField); });
    Use<Localization>().OnLanguageChanged.Listen(*this, [this] { SetInstructions(instructionsField); });
}

void RecipeManager::OnFrame() {
    // Emptied before the call, not after: the ending may put itself back into `heldEnding`, and
    // clearing it afterwards would lose that.
    if (heldEnding && currentScene) std::exchange(heldEnding, nullptr)();
    if (playingGame && Use<Input>().Pressed(InputAction::Inventory)) ToggleInstructions();
}

void RecipeManager::FetchRecipes() {
    // Entries keep the address of the listed recipe, so the file's list must outlive them and not
    // move its elements.
    for (const Recipe& listed : recipeFile->recipes) recipes.push_back({.name = listed.name, .recipe = &listed});
}

// Starting

bool RecipeManager::StartRecipe(const Recipe& newRecipe) {
    if (playingGame || loading) return false;
    // Searched from the back: of two entries with the same name, the one added last is started.
    const auto tracker = std::find_if(recipes.rbegin(), recipes.rend(),
                                      [&newRecipe](const auto& listed) { return listed.name == newRecipe.name; });
    if (tracker == recipes.rend() || !Use<Scenes>().IsDefined(tracker->sceneName)) {
        LogError("[RecipeManager] The recipe \"{}\" has no scene.", newRecipe.name);
        return false;
    }
    recipe = &newRecipe;
    currentRecipe = &*tracker;
    currentPoints = 0;
    StopClock(true);
    catapults->SetActive(true);
    // Set before the scene is there, so a second start is refused and an ending is accepted from
    // here on.
    playingGame = true;
    OnRecipeStart.Raise();
    LoadRecipe();
    tiny->Smol();
    currentRecipe->OnStart.Raise();
    cookingCanvas->SetActive(true);
    instructionsParent->SetActive(showInstructions);
    return true;
}

void RecipeManager::LoadRecipe() {
    StartRoutine(Await(Use<Scenes>().LoadInBackground(currentRecipe->sceneName, LoadMode::Additive)));
}

Routine RecipeManager::Await(std::shared_ptr<SceneLoad> load) {
    loading = true;
    while (!load->done) co_await NextFrame();
    loading = false;
}

void RecipeManager::RecipeLoaded(RecipeRoot& root) {
    currentScene = root;
    // Started here rather than in StartRecipe, so that loading costs the cook no time.
    timer->StartTimer();
}

// Ending

void RecipeManager::SkipRecipe() {
    if (AwaitsScene()) return void(heldEnding = [this] { SkipRecipe(); });
    Grade(true);
}

// Results are read from the scene's root, so they come before ExitRecipe unloads it. A second call
// does nothing, as ExitRecipe has cleared `playingGame`.
void RecipeManager::Grade(bool skipped) {
    if (!playingGame) return;
    instructionsParent->SetActive(false);
    results->GetResults(currentScene->Owner(), skipped);
    cookbook->AddFinishedFood(*recipe);
    ExitRecipe();
    // Must follow ExitRecipe, whose FreePlayer unpauses the player.
    MireloGlobal::player()->Pause();
}

void RecipeManager::ExitRecipe() {
    if (AwaitsScene()) return void(heldEnding = [this] { ExitRecipe(); });
    if (!playingGame) return;
    FreePlayer();
    StopClock(false);
    currentRecipe->OnStop.Raise();
    tiny->Big();
    cookbook->cookbookObject->Owner().SetActive(true);
    playingGame = false;
    ResetIngredients();
    for (SceneObject* hidden : {sharedIngredients, catapults, cookingCanvas}) hidden->SetActive(false);
    OnRecipeStop.Raise();
    UnloadRecipe();
    timer->StopTimer();
}

// Lets go of the player and camera whatever state the cook left them in: each hold is cleared
// without asking whether it was set.
void RecipeManager::FreePlayer() {
    char_controller& player = *MireloGlobal::player();
    my_Cam& cam = *MireloGlobal::cam();
    player.ClearUseObject();
    cam.StopFixed();
    cam.swapMoveCam = cam.freezeAngle = false;
    cam.SetTarget(&player.Owner());
    player.Owner().SetParent(nullptr);
    player.UnPause();
    player.Owner().SetRotation(Euler(0, 180, 0));
    player.rigidbody->isKinematic = false;
}

void RecipeManager::UnloadRecipe() {
    if (!currentScene) return;
    // The player is moved to this manager's scene first, or would be unloaded with the recipe's.
    Owner().GetScene().Adopt(MireloGlobal::player()->Owner());
    // At once, or a station could still pull the player back before the scene is gone.
    currentScene->Owner().SetActive(false);
    StartRoutine(Await(Use<Scenes>().Unload(currentScene->Owner().GetScene().Name())));
}

// Instructions

void RecipeManager::ShowStep(FoodStep& step) {
    currentStep = step;
    SetInstructions(step.stepInstructions);
    // After SetInstructions, since it replaces the step's words if this is the last step and
    // already met.
    ShowInstructionsAsAsked();
    if (step.sharedIngredients) {
        sharedIngredients->SetActive(true);
        SetupHints(step);
    }
    // Hints matter to the tear only when the step lists them on the paper.
    TearPaper(step.ListsOnPaper() ? kListCutoff - kCutoffPerHint * step.hints.size() : kPlainCutoff);
}

void RecipeManager::TearPaper(float cutoff) {
    Material& paper = *instructPaperLong->material;
    paper.SetFloat("_Offset", Rng().Range(0.0f, 10.0f));
    paper.SetFloat("_Cutoff", cutoff);
    if (!paperShown) return;
    // Both boxes hang from the paper's top.
    const UiRect& sheet = instructPaperLong->Box();
    const UiRect& words = instructionsText->Box();
    // The cut-off is the share torn away, so the rest stays: a sheet 1000 long cut at 0.65 leaves
    // 1000 * (0.35 + 0.011) = 361.
    const float torn = sheet.sizeDelta.y * (1 - cutoff + kTearWaves);
    // Never shorter than the words reach: a text box 400 tall placed at -40 ends 440 below the
    // top, which wins over 361.
    paperShown->sizeDelta.y = std::max(torn, words.sizeDelta.y - words.anchoredPosition.y);
}

// The listeners pass `instructionsField` itself in here; assigning a string to itself leaves it as
// it was.
void RecipeManager::SetInstructions(const std::string& instructions) {
    instructionsField = instructions;
    instructionsText->text = TranslateForDevice(instructions);
}

void RecipeManager::ToggleInstructions() {
    showInstructions = !showInstructions;
    ShowInstructionsAsAsked();
}

void RecipeManager::ShowInstructionsAsAsked() {
    if (LastWorkDone()) {
        // Waiting on the pan, "done" would promise the results at once.
        const bool held = currentStep->waiting && !currentStep->waitingInstructions.empty();
        const std::string done = held ? currentStep->waitingInstructions : kAllDoneField;
        // Only on a change, so repeated calls don't translate the same words again.
        if (instructionsField != done) SetInstructions(done);
    }
    instructionsParent->SetActive(showInstructions);
}

// Last means that no step follows; false too while there is no current step.
bool RecipeManager::LastWorkDone() const {
    return currentStep && currentStep->requirementsMet && currentStep->nextSteps.empty();
}

// The pantry

void RecipeManager::AddArrow(IngredientObject& piece) {
    piece.Initialize();
    piece.arrow = piece.Owner().Add<TargetMarker>();
    piece.arrow->worldOffset = piece.TopOffset();
    piece.arrow->icon = IngredientIcon(piece.ingredient);
    // Asked anew through the lambda, so the answer follows what the player holds at that moment.
    piece.arrow->relevant = [] { return !MireloGlobal::player()->m_Holding; };
    piece.arrow->LayOutWithOthers();
    // Off until SetupHints finds a hint for its ingredient.
    piece.arrow->SetEnabled(false);
}

// Only a piece that the step still wants: one thrown anywhere else is no miss.
void RecipeManager::TellMissedThrow(IngredientObject& piece) {
    if (!playingGame || !currentStep || !currentStep->active || !currentStep->feedback) return;
    const std::vector<FoodHint*> hints = currentStep->HintsOf(piece.ingredient);
    // With hints at 1 and 0.5 the miss is told; with all at 1, or no hint for this ingredient, it
    // isn't.
    if (std::ranges::any_of(hints, [](const FoodHint* hint) { return hint->progress < 1; }))
        currentStep->feedback->MissedThrow(piece.ingredient, &piece.Owner());
}

void RecipeManager::ResetIngredients() {
    for (IngredientObject* piece : ingredients) piece->ResetIngredient();
}

void RecipeManager::SetupHints(const FoodStep& step) {
    for (IngredientObject* piece : ingredients) piece->arrow->SetEnabled(!step.HintsOf(piece->ingredient).empty());
}

// Switches arrows as the step goes on. A piece without hints is passed over and keeps what
// SetupHints gave it.
void RecipeManager::UpdateHints() {
    if (!currentStep || !currentStep->sharedIngredients || !currentStep->active) return;
    for (IngredientObject* piece : ingredients)
        for (const FoodHint* hint : currentStep->HintsOf(piece->ingredient)) {
            // Between the two cases the arrow stays as it is: a piece put down 0.3 metres from the
            // player keeps its arrow off until they are more than 0.5 apart, so it doesn't flicker
            // at their feet.
            if (hint->progress >= 1 || piece->pickup->held || piece->collected)
                piece->arrow->SetEnabled(false);
            else if (Distance(piece->Owner().Position(), tiny->Owner().Position()) > kArrowReturnMetres)
                piece->arrow->SetEnabled(true);
        }
}

void RecipeManager::ToggleVegUpdate(bool tog) {
    for (VegetationSystem* system : FindComponents<VegetationSystem>()) {
        // These two keep their growth as it is, whichever way the rest is switched.
        if (system == heartVeg || system == witchVeg) continue;
        for (SceneObject* growth : {system->plants, system->trees})
            if (growth) growth->SetActive(tog);
    }
}

}  // namespace mirelo
