#include "content/kit/building.h"
#include "content/kitchen/screens.h"
#include "content/recipes/stations.h"
#include "content/world/world_scene.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_results.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/hud/control_hud.h"

namespace mirelo {
namespace {

using namespace kit;

constexpr float kMedalSize = 190;  // the dish's own, over the rows
constexpr float kSumIconSize = 52;
constexpr float kSumSignSize = 46;
constexpr float kSumGap = 14;

/// Sways to and fro, to show a dish off. It leans well towards the camera, so that the art on a latte's foam or a
/// tart's icing is seen nearly face on; at a shallower lean the cup's rim hid half of it.
class Turntable : public Component {
    static constexpr float kLeanDegrees = -52;
    static constexpr float kTurnedDegrees = -20;
    static constexpr float kSwayDegrees = 25;

    void OnFrame() override {
        Owner().SetLocalRotation(Euler(kLeanDegrees, kTurnedDegrees, 0) *
                                 Euler(0, 180 + kSwayDegrees * std::sin(Time::RealNow()), 0));
    }
};

/// Shrinks its picture in a window that is narrower than the one it was laid out for.
class FitToWidth : public Component {
    void OnFrame() override {
        const float layoutAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
        const float share = std::min(1.0f, MireloGlobal::cam()->cam->Aspect() / layoutAspect);
        Owner().SetLocalScale({share, share, 1});
    }
};

RecipeResults::Stars AddStars(SceneObject& parent, float size) {
    RecipeResults::Stars stars;
    for (std::size_t grade = 0; grade < stars.size(); ++grade) {
        stars[grade] = Icon(parent, kMedals[grade], size).Owner();
        stars[grade]->name = std::array{"gold", "silver", "bronze"}[grade];
    }
    return stars;
}

/// Under the row, the medal for each goal beside what it asks, so that a medal never comes unexplained.
RecipeResults::Goals AddGoals(SceneObject& card) {
    SceneObject& line = Row(card, "Goals", 40);
    RecipeResults::Goals goals;
    for (std::size_t medal = 0; medal < goals.size(); ++medal) {
        SceneObject& goal = Row(line, std::array{"Gold Goal", "Silver Goal"}[medal], 8);
        Icon(goal, kMedals[medal], 40);
        goals[medal] = Text(goal, "Goal", {}, 28);
        goals[medal]->color = kSoftInk;
        goals[medal]->wrap = false;
    }
    return goals;
}

/// The time's medal and the score's, and the dish's that they make between them, the worse where they differ by one.
RecipeResults::Sum AddSum(SceneObject& parent) {
    SceneObject& line = Row(parent, "Sum", kSumGap);
    const auto term = [&line](const char* icon) {
        SceneObject& pair = Row(line, icon, 0);
        Icon(pair, icon, kSumIconSize);
        return AddStars(pair, kSumIconSize);
    };
    const auto sign = [&line](const char* text) { Text(line, "Sign", text, kSumSignSize).color = kSoftInk; };
    RecipeResults::Sum sum;
    sum.time = term("clock");
    sign("+");
    sum.points = term("sparkle");
    sign("=");
    sum.total = AddStars(line, kSumIconSize);
    return sum;
}

UiText& AddResultRow(SceneObject& parent, const char* field, const char* icon, RecipeResults::Stars& stars,
                     RecipeResults::Goals& goals) {
    SceneObject& card = Card(parent, field + std::string(" Result"));
    SceneObject& row = Row(card);
    Icon(row, icon, 64);
    UiText& caption = Label(row, field, 38);
    caption.align = Anchor::Left;
    caption.Box().Flex();
    UiText& value = Text(row, "Value", {}, 46);
    stars = AddStars(row, 72);
    goals = AddGoals(card);
    return value;
}

void AddFlatModel(SceneObject& parent, std::string_view model, Vec3 place) {
    for (MeshRenderer* mesh : SpawnModel(parent, model, place).GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        mesh->OwnMaterial().SetFloat("_Unlit", 1);
        mesh->OwnMaterial().SetFloat("_Outline", 0);
        mesh->shadows = ShadowCasting::Off;
    }
}

/// The dishes stand before the camera, which sees nothing else while the results show.
SceneObject& AddStage(RecipeResults& results, SceneObject& camera) {
    SceneObject& stage = camera.AddChild("Dish Stage");
    stage.Add<FitToWidth>();
    AddFlatModel(stage, "kitchen/backdrop", {-0.36f, 0, 0.9f});
    SceneObject& table = stage.AddChild("Turntable", {-0.18f, -0.03f, 0.46f});
    table.Add<Turntable>();
    AddFlatModel(table, "kitchen/dish_shadow", {-0.008f, 0, 0.008f});
    for (const Recipe& recipe : Use<ScriptableRecipes>().recipes) {
        const std::string& name = recipe.finishedPrefab.name;
        SceneObject& dish = *results.foodObjects.emplace_back(SpawnModel(table, "food/" + name));
        ShowDecoration(dish, name);
        dish.SetActive(false);
    }
    auto& sparkle = stage.AddChild("Sparkle").Add<ParticleSystem>();
    sparkle.material = ParticleMaterial(ParticleSprite::Sparkle);
    sparkle.playOnEnable = sparkle.worldSpace = false;
    sparkle.rate = 9;
    sparkle.startSpeed = {0.03f, 0.08f};
    sparkle.startSize = {0.014f, 0.028f};
    sparkle.palette = {kWhite, kButter};
    sparkle.sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}};
    results.sparkle = sparkle;
    stage.SetLayerRecursively(layer::kUi);
    stage.SetActive(false);
    return stage;
}

}  // namespace

void AddResultsScreen(World& world, RecipeManager& manager) {
    SceneObject& screen = Screen(manager.Owner().AddChild("Results"), Order::Menu, Backdrop::Clear);
    auto& results = screen.Add<RecipeResults>();
    results.manager = manager;
    manager.results = results;

    SceneObject& window = Window(screen, "", "", 700);
    Box(window).anchoredPosition = {440, 0};
    results.recipeName = Text(window, "Dish", {}, 60);
    results.skipHide = Column(window, "Grades");
    results.qualityStars = AddStars(Row(*results.skipHide, "Grade"), kMedalSize);
    results.sum = AddSum(*results.skipHide);
    results.time = AddResultRow(*results.skipHide, "Time Taken", "clock", results.timeStars, results.timeGoals);
    results.score = AddResultRow(*results.skipHide, "Score", "sparkle", results.pointStars, results.pointGoals);
    UiText& note = Label(window, "Dish Booked", 30);
    note.color = kSoftInk;
    UiButton& done = Button(window, "Done", "check");
    done.OnClick.Wire(results, &RecipeResults::Hide);
    // Done is all there is to press, and the way back does the same: there is nothing behind the card to go back to.
    results.EscButton = Footer(screen);
    Hint(*results.EscButton, InputAction::UISubmit, "Done");

    my_Cam& cam = *world.hub.m_Cam;
    cam.uiCam = world.hub.m_controlHUD->UICam;
    SceneObject& stage = AddStage(results, cam.Owner());
    const auto showStage = [&stage, &cam](bool shown) {
        stage.SetActive(shown);
        cam.cam->plainDaylight = shown;  // whatever the hour, and wherever the camera was facing
    };
    results.OnHide.Wire(stage, [showStage] { showStage(false); });
    results.OnShow.Wire(stage, [showStage, &note](bool skipped) {
        showStage(true);
        note.Owner().Require<LocalizedText>().SetField(skipped ? "Dish Skipped" : "Dish Booked");
        PlayInterfaceSound(skipped ? "Pop" : "Win");
    });
    screen.SetActive(false);
}

}  // namespace mirelo
