#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

class FoodQTE;
class FoodStep;
class UiImage;
class UiSlider;
class UiText;

/// One requirement of a cooking step, such as two eggs, and the row that shows it.
class FoodHint : public Component {
public:
    void Activate();
    /// Floats the row over a vessel, which then reports to this hint alone. Null keeps the present target.
    void SetupTarget(SceneObject* newTarget);
    /// Back to nothing received.
    void Reset();
    /// The narrow form, for the instruction paper.
    void LayOutCompactly();

    void UpdateProgress(float added) { Accept(amountCurrent + added, false); }
    void UpdateProgressPour(float added) { Accept(amountCurrent + added, pourPoints); }
    void UpdateProgressSolid(float added) { UpdateProgress(progress >= 1 ? kFarTooMuch : added); }
    void SetProgress(float value) { Accept(value, false); }
    void Finish();
    void CheckoffSound();

    /// Makes this row a mirror of another.
    void Copy(FoodHint& hint);
    void UpdateCopy();
    /// Takes over what another hint asks for and how it is shown, but none of its progress.
    void CopySettings(const FoodHint& other);

    /// What one solid piece too many counts as.
    static constexpr float kFarTooMuch = 999;

    Ingredients ingredient = Ingredients::Flour;
    float amountNeeded = 1;
    bool required = true;
    bool autoFinish = true;
    bool overfillable = false;  ///< takes more after it is finished
    bool pourPoints = true;
    Ref<FoodQTE> qte;  ///< when set, the hint only labels it
    Ref<SceneObject> target;
    std::string overrideName;  ///< a text field, in place of the ingredient's name
    Sprite forceIcon;
    bool hideAfterFinish = false;
    bool useBar = true;  ///< otherwise a count
    bool labelOnly = false;
    bool hideIcon = false;

    Ref<UiSlider> slider;
    Ref<UiSlider> overfill;
    Ref<UiImage> overfillColor;
    Ref<UiText> label;
    Ref<UiText> countLabel;
    Ref<UiImage> ingIcon;
    Ref<UiImage> finishIcon;

    Event<> OnCollect;
    Event<float> OnCollectNum;  ///< with the progress
    Event<> OnFinish;

    float amountCurrent = 0;
    float progress = 0;  ///< may pass 1
    bool inactive = false;
    bool active = false;
    bool finished = false;
    Ref<FoodStep> step;
    Ref<FoodHint> copyHint;

private:
    void Accept(float amount, bool scoresPour);
    /// Follows the language and, for a test, the device.
    void ShowLabel();
    std::string LabelText() const;
    void ShowAmount();
    void ShowIcon();
    /// The tick, in place of the amount when the row is narrow.
    void ShowFinished(bool done);
    void TakeProgressOf(const FoodHint& other);

    bool compact = false;
};

}  // namespace mirelo
