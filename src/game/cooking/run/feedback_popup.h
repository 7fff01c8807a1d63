#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/ingredients.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

class ReactiveAudio;
class RecipeManager;
class UiRect;
class UiText;

/// What each deed in the kitchen is worth, and the numbers and words that pop up for it. A null target is the player.
class FeedbackPopup : public Component {
public:
    /// How a number looks and moves while it shows.
    struct Look {
        float fontSize = 44;
        float seconds = 1.2f;
        float sway = 45;   ///< pixels either side
        float rise = 120;  ///< pixels a second
    };

    /// After the numbers have followed their targets.
    static constexpr int kPriority = UIFollowTransform::kPriority + 1;

    // Deeds. A `quality` runs from 0 to 1.

    /// The least quality that earns a word.
    static float LowestGrade();

    void AddIngredientSolid(SceneObject* ingredient) { ScorePoints(10, ingredient); }
    void AddIngredientPour(SceneObject* target) { ScoreSmall(1, target); }
    /// A press too early or too late is told so, where other deeds below the lowest grade show nothing.
    void Pogo(float quality);
    /// A press that earns no word is told of as a miss, as a late beat is.
    void Mix(float quality, SceneObject* mixer);
    /// What a whisk press did, on `word` beside the dial: the grade of a push that `scored`, as `Mix` shows and sounds
    /// it; a plain word for one that pushed and earned nothing; or the words `refused` for why it pushed nothing, all
    /// silent but the grade.
    void MixPressWord(UiText& word, float push, bool scored, const char* refused, bool started);
    void CatchFish(float quality, float size, SceneObject* fish) { ScoreQuality(quality, size * 10, fish); }
    void Bobasket(int tier, SceneObject* target);
    void SandwichIngredient(SceneObject* sandwich) { ScorePoints(5, sandwich); }
    void SandwichFull(SceneObject* sandwich) { ScorePoints(20, sandwich); }
    void FlanPickup(float fraction) { ScorePoints(static_cast<int>(fraction * 400 - 100), nullptr); }
    void FlanDrop(float fraction) { PointPenalty("", static_cast<int>(100 - fraction * 400), nullptr); }
    void TartPocket(int points, SceneObject* target);
    void OvenFinish(int points);
    /// The moment a bake is done, over the pan, naming the burn that cost the bonus.
    void BakedThrough(bool burnt, SceneObject& pan);
    void BalloonDrop(int points, SceneObject* target) { ScorePoints(points, target); }

    // Mishaps, which are named but cost nothing.

    void Burned();
    /// A stream poured beside the vessel.
    void Spilled();
    /// A piece thrown for the vessel that came down beside it: named, over where it lies.
    void MissedThrow(Ingredients ingredient, SceneObject* piece);
    void TooMuchIngredient(Ingredients ingredient);
    void WrongIngredient(Ingredients ingredient, float amount);

    // What those are made of.

    void ScorePoints(int points, SceneObject* target);
    void ScoreQuality(float fraction, float max, SceneObject* target);
    void ScoreQualityNoSound(float fraction, float max, SceneObject* target);
    void ScoreSmall(int points, SceneObject* target);
    void ScoreSmall(int points, Vec3 position);
    void ShowPointsMessage(const std::string& message, int points, SceneObject* target);
    /// Never below zero, and not twice within `penaltyCooldown`.
    void PointPenalty(const std::string& message, int points, SceneObject* target);
    /// Shows the word for a quality, and returns the share of the points that it earns.
    float ShowFeedback(float quality);
    /// The lowest grade's word, with the mishap sound, over the player, for a try that earns nothing.
    void ShowMiss();
    void FeedbackSound(const char* sound);
    void CountPoints(int points);
    void ShowPoints(SceneObject* target, int points);
    void ShowPenalty(SceneObject* target, const std::string& message);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<RecipeManager> manager;
    Color positiveColor;
    Color negativeColor;
    /// The edges of the words in those colours, dark enough that a pale word reads on the pale kitchen.
    Color positiveEdge, negativeEdge;
    Ref<UiText> textQuality;
    Ref<UiText> textNumber;   ///< with a `UIFollowTransform` beside it
    Template numberTemplate;  ///< another like it
    Look mainLook;
    /// Small numbers come many at a time, as when a tray bakes, so they are smaller and go sooner.
    Look smallLook;
    /// A bonus is read as a sentence, so it stands still, large, for longer.
    Look messageLook;
    Ref<UiText> scoreNum;
    Ref<ReactiveAudio> uiAudio;
    /// Parts of the interface that a rising number stops below, rather than cover.
    std::vector<Ref<UiRect>> keepClearOf;
    /// And what it rises above rather than cover, as far as it draws.
    std::vector<Ref<SceneObject>> keepAbove;
    float feedbackFadeSpeed = 0.1f;  ///< a second
    float penaltyCooldown = 3;       ///< seconds

private:
    void GradeOrMiss(float quality, int points, SceneObject* target);
    void PlaceWord(SceneObject* target);
    void ClearWords();
    UiText& FreeNumber();
    /// In the good or the bad colours.
    UIFollowTransform& Write(UiText& number, std::string text, bool good, const Look& look) const;

    std::vector<Ref<UiText>> pool;
    float timeQuality = 0;
    float lastPenalty = 0;
    float lastComplaint = -kInfinity;
    bool useSound = true;
};

}  // namespace mirelo
