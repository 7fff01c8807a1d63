#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"

// What every recipe and station is made of. Places and sizes are in the counter's measure (`PlaceOnCounter`).
namespace mirelo {

class ParticleSystem;
class UiImage;
class UiRect;
class UseObject;

/// A bowl, pot or tray. It stands fast until a station asks for it to be carried.
struct Vessel {
    struct Kind {
        const char* model;  ///< of models/kitchen, with a part "Liquid"
        float radius;
        float height;
        Color contents;
        float fill = 0;
    };

    SceneObject& object;
    LiquidContainer& liquid;
    Kind kind;
};
/// `name` is also what its pick-up prompt calls it.
Vessel AddVessel(SceneObject& root, std::string name, const Vessel::Kind& kind, Vec3 place);

/// `name` is also the text field of its instructions. Its panel floats by `target`.
FoodStep& AddStep(SceneObject& root, const std::string& name, SceneObject& target,
                  std::vector<Ref<FoodStep>> after = {});
/// Keeps an element that follows something in the kitchen on the screen, clear of the instruction paper and the
/// timer. `card` is the part of it that must stay in sight; `beside` moves it off what it follows, in canvas units.
/// Where there is little room beside it, the card shows smaller; or, given `shrinking`, rooms in the card's column that
/// each hold one part, only those parts, while the rest keeps its size.
void KeepInView(SceneObject& follower, UiRect& card, Vec2 beside = {}, std::vector<Ref<UiRect>> shrinking = {});
/// For two steps that run side by side: the paper turns to the one that is left.
void InAnyOrder(FoodStep& one, FoodStep& other);
/// Moves the step's hints onto the instruction paper, and opens the pantry for it.
void UsePantry(FoodStep& step);

void BuildHintRow(SceneObject& row);
FoodHint& AddHint(FoodStep& step, Ingredients kind, float amount);
/// A faint tick that waits where a bar is full.
UiImage& AddFullMark(SceneObject& parent, float size);
/// Puts the hint's tick on the end of its bar, and a faint one there until the bar is full.
void MarkWhereFull(FoodHint& hint);
/// Shortens the hint's bar, so that what is too much shows beyond its end.
void AllowOverfill(FoodHint& hint);
/// A hint for what is no ingredient, counted in `Water`.
FoodHint& AddTask(FoodStep& step, const std::string& field, Sprite icon, float amount = 1);

/// Points the player to a spot above the object during the step, whenever `relevant` holds.
TargetMarker& PointTo(FoodStep& step, SceneObject& object, float height, Sprite icon, std::function<bool()> relevant);
/// Points to the thing until it is lifted, and then to where it must go.
void AskToCarry(FoodStep& step, SceneObject& thing, SceneObject& destination, Sprite destinationIcon);
/// Something that the player starts during the step, and which then holds them until it is stopped.
UseObject& AddControls(FoodStep& step, SceneObject& object, const std::string& prompt, Vec3 size, Sprite icon);

/// Shows its child while `when` holds, checked every frame; the holder itself stays active to check.
class ShownWhile : public Component {
public:
    ShownWhile(SceneObject& shown, std::function<bool()> when) : shown(shown), when(std::move(when)) {}
    void OnFrame() override { shown->SetActive(when()); }

private:
    Ref<SceneObject> shown;
    std::function<bool()> when;
};

/// Hides the object until the step starts, when it appears in a puff.
void PoofInOnStart(FoodStep& step, SceneObject& object);
void SwapOnStart(FoodStep& step, SceneObject& leaving, SceneObject& coming);

/// Rises from a disc of that radius once it is given a rate.
ParticleSystem& AddSteam(SceneObject& parent, Vec3 place, float radius);

/// What the player holds, or null.
SceneObject* Carried();
/// The parts of a vessel's model that show ingredients lying in it.
std::vector<SceneObject*> Toppings(SceneObject& vessel);

}  // namespace mirelo
