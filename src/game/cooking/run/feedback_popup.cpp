#include "game/cooking/run/feedback_popup.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/index.h"
#include "engine/dialogue/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

struct Verdict {
    float from;
    const char* field;
    Color color;
    Color edge;
    const char* sound;
    float factor;
};

constexpr Verdict kVerdicts[] = {
    {0.95f, "PERFECT!", {0.5f, 1, 0.5f}, Color::Hex(0x1f9468), "success_perfect", 1},
    {0.9f, "AMAZING!", {0.5f, 1, 1}, Color::Hex(0x2a8cb8), "success_amazing", 0.8f},
    {0.8f, "GREAT!", {0.5f, 0.5f, 1}, Color::Hex(0x45359c), "success_great", 0.6f},
    {0.7f, "Good!", {1, 0.96f, 0.5f}, Color::Hex(0xcf7f26), "success_good", 0.4f},
    {0.5f, "Almost!", {1, 0.5f, 0.5f}, Color::Hex(0xb03058), "success_almost", 0.2f},
};
constexpr const Verdict& kLowest = std::end(kVerdicts)[-1];
constexpr const char* kMishapSound = "mishap";
constexpr int kPogoPoints = 10;
constexpr int kMixPoints = 10;
constexpr std::array kBasketPoints{1, 5, 10, 20, 40, 60, 100};
constexpr float kComplaintSeconds = 1.5f;  // some mishaps are reported every frame
constexpr float kClearancePixels = 8;      // of the reference canvas

SceneObject* OrPlayer(SceneObject* target) {
    return target ? target : &MireloGlobal::player()->Owner();
}

void ShowWord(UiText& word, const Verdict& verdict) {
    word.text = Translate(verdict.field);
    word.color = verdict.color;
    word.outlineColor = verdict.edge;
}

std::string Plus(int points) {
    return "+" + std::to_string(points);
}

/// Of `max` points, what a grade of `factor` earns.
int Earned(float factor, float max) {
    return static_cast<int>(factor * max);
}

}  // namespace

void FeedbackPopup::OnCreate() {
    textQuality->color = textNumber->color = kClear;
    textNumber->Owner().SetActive(false);
    pool = {textNumber};
    Use<Localization>().OnLanguageChanged.Listen(*this, [this] { ClearWords(); });
}

// A word of the moment is not said again in the new language: it goes, as it would have in a second.
void FeedbackPopup::ClearWords() {
    timeQuality = 0;
    textQuality->color.a = 0;
    for (UiText* number : pool) number->Owner().SetActive(false);
}

void FeedbackPopup::OnFrame() {
    textQuality->Owner().SetLocalScale(2 - Clamp01((1 - timeQuality) * 4));
    textQuality->color.a = Clamp01(timeQuality);
    timeQuality -= feedbackFadeSpeed * Time::Delta();
    scoreNum->Owner().SetActive(manager->playingGame);
    scoreNum->text = std::to_string(manager->currentPoints);
}

// A number rises from what earned it, and stops short of the parts above it; so does the grade's word over it.
void FeedbackPopup::OnLateFrame() {
    const Canvas* canvas = Owner().Get<Canvas>();
    const float scale = canvas ? canvas->Scale() : 1;
    const float gap = kClearancePixels * scale;
    std::vector<UiText*> words(pool.begin(), pool.end());
    words.push_back(textQuality);
    for (UiText* number : words) {
        UiRect& box = number->Box();
        if (!number->Owner().ActiveSelf() || !box.screenPosition) continue;
        // Laid out only after this, and perhaps with a new text.
        const float width = number->PreferredWidth();
        const Vec2 size = Vec2(width, number->PreferredHeight(width)) * scale;
        Rect at{*box.screenPosition - box.pivot * size, size};
        const auto* follow = number->Owner().Get<UIFollowTransform>();
        const Camera* camera = follow ? follow->MainCamera.Get() : nullptr;
        for (SceneObject* below : keepAbove) {
            const auto seen = camera && below ? DrawnOnScreen(*camera, *below) : std::nullopt;
            if (!seen) continue;
            const Rect shared = Overlap({at.min - gap, at.size + 2 * gap}, *seen);
            if (shared.size.x > 0 && shared.size.y > 0) at.min.y = std::max(at.min.y, seen->Max().y + gap);
        }
        for (const UiRect* part : keepClearOf) {
            if (!part || !part->Shown()) continue;
            const Rect shared = Overlap({at.min - gap, at.size + 2 * gap}, part->ScreenRect());
            if (shared.size.x > 0 && shared.size.y > 0) at.min.y = part->ScreenRect().min.y - gap - size.y;
        }
        box.screenPosition = at.min + box.pivot * size;
    }
}

float FeedbackPopup::LowestGrade() {
    return kLowest.from;
}

void FeedbackPopup::Pogo(float quality) {
    GradeOrMiss(quality, kPogoPoints, nullptr);
}

// Below the lowest grade a whisk press earns no word at all: "Almost!" there would read as nearly right beside the
// dial's own hint to wait for the marks. Above it, the grade's word is the one the dial shows by the paw, where the eye
// is (`MixPressWord`), so it is not said a second time over the mixer.
void FeedbackPopup::Mix(float quality, SceneObject* mixer) {
    if (quality < kLowest.from) return;
    ScoreQuality(quality, kMixPoints, mixer);
    timeQuality = 0;
}

// A push that earns no grade says whether it set a still whisk off or sped a turning one on.
void FeedbackPopup::MixPressWord(UiText& word, float push, bool scored, const char* refused, bool started) {
    if (refused || !scored) {
        word.text = Translate(refused ? refused : started ? "Whisk started" : "Whisk pushed");
        word.color = refused ? negativeColor : positiveColor;
        word.outlineColor = kLowest.edge;
        return;
    }
    const Verdict& verdict = *std::ranges::find_if(kVerdicts, [push](const Verdict& v) { return push >= v.from; });
    ShowWord(word, verdict);
    // What the grade earned, beside it where the eye is, so that the star's worth is seen press by press.
    word.text += " " + Plus(Earned(verdict.factor, kMixPoints));
}

void FeedbackPopup::GradeOrMiss(float quality, int points, SceneObject* target) {
    quality < kLowest.from ? ShowMiss() : ScoreQuality(quality, points, target);
}

void FeedbackPopup::Bobasket(int tier, SceneObject* target) {
    if (HasIndex(kBasketPoints, tier)) ScorePoints(kBasketPoints[tier], target);
}

void FeedbackPopup::TartPocket(int points, SceneObject* target) {
    ShowPointsMessage(Translate("Pocket bonus!"), points, target);
}

void FeedbackPopup::OvenFinish(int points) {
    ShowPointsMessage(Translate("Unburnt bonus!"), points, nullptr);
}

// Not a complaint: it shows though "Burning!" came the same moment.
void FeedbackPopup::BakedThrough(bool burnt, SceneObject& pan) {
    Write(FreeNumber(), Translate(burnt ? "Baked Burnt" : "Baked!"), !burnt, messageLook).StartFade(&pan);
}

// Points

void FeedbackPopup::ScorePoints(int points, SceneObject* target) {
    useSound = true;
    ShowPoints(target, points);
    CountPoints(points);
}

void FeedbackPopup::ScoreQuality(float fraction, float max, SceneObject* target) {
    PlaceWord(target);
    ScorePoints(Earned(ShowFeedback(fraction), max), target);
}

void FeedbackPopup::ScoreQualityNoSound(float fraction, float max, SceneObject* target) {
    useSound = false;
    ScoreQuality(fraction, max, target);
}

void FeedbackPopup::ScoreSmall(int points, SceneObject* target) {
    if (points == 0) return;
    Write(FreeNumber(), Plus(points), true, smallLook).StartWiggle(OrPlayer(target));
    CountPoints(points);
}

void FeedbackPopup::ScoreSmall(int points, Vec3 position) {
    if (points == 0) return;
    Write(FreeNumber(), Plus(points), true, smallLook).StartWiggle(position);
    CountPoints(points);
}

void FeedbackPopup::ShowPoints(SceneObject* target, int points) {
    if (points > 0) Write(*textNumber, Plus(points), true, mainLook).StartWiggle(OrPlayer(target));
}

void FeedbackPopup::ShowPointsMessage(const std::string& message, int points, SceneObject* target) {
    if (points <= 0) return;
    Write(*textNumber, message + " " + std::to_string(points), true, messageLook).StartFade(OrPlayer(target));
    CountPoints(points);
}

void FeedbackPopup::CountPoints(int points) {
    if (points > 0) manager->Score(points);
}

UiText& FeedbackPopup::FreeNumber() {
    for (UiText* number : pool)
        if (!number->Owner().ActiveSelf()) return *number;
    return *pool.emplace_back(numberTemplate.Instantiate(&Owner()).Require<UiText>());
}

UIFollowTransform& FeedbackPopup::Write(UiText& number, std::string text, bool good, const Look& look) const {
    number.text = std::move(text);
    number.color = good ? positiveColor : negativeColor;
    number.outlineColor = good ? positiveEdge : negativeEdge;
    number.fontSize = look.fontSize;
    auto& follow = number.Owner().Require<UIFollowTransform>();
    follow.animLength = look.seconds;
    follow.wiggleAmplitude = look.sway;
    follow.riseSpeed = look.rise;
    return follow;
}

// Words

float FeedbackPopup::ShowFeedback(float quality) {
    for (const Verdict& verdict : kVerdicts) {
        if (quality < verdict.from) continue;
        ShowWord(*textQuality, verdict);
        timeQuality = 1;
        FeedbackSound(verdict.sound);
        return verdict.factor;
    }
    return 0;
}

// The word stands over what earned it, above its points, where the player is looking.
void FeedbackPopup::PlaceWord(SceneObject* target) {
    if (auto* follow = textQuality->Owner().Get<UIFollowTransform>()) follow->SetTransform(OrPlayer(target));
}

void FeedbackPopup::ShowMiss() {
    PlaceWord(nullptr);
    ShowWord(*textQuality, kLowest);
    timeQuality = 1;
    FeedbackSound(kMishapSound);
}

void FeedbackPopup::FeedbackSound(const char* sound) {
    if (useSound) uiAudio->PlayClip(sound);
}

// Mishaps

void FeedbackPopup::Burned() {
    ShowPenalty(nullptr, Translate("Burned"));
}

void FeedbackPopup::Spilled() {
    ShowPenalty(nullptr, Translate("Spilled!"));
}

void FeedbackPopup::MissedThrow(Ingredients ingredient, SceneObject* piece) {
    ShowPenalty(piece, TranslateNamed("Missed Throw", Translate(IngredientField(ingredient))));
}

void FeedbackPopup::TooMuchIngredient(Ingredients ingredient) {
    // The ingredient goes where each language puts it.
    ShowPenalty(nullptr, TranslateNamed("Too much", Translate(IngredientField(ingredient))));
}

void FeedbackPopup::WrongIngredient(Ingredients, float) {
    ShowPenalty(nullptr, Translate("Wrong ingredient!"));
}

void FeedbackPopup::PointPenalty(const std::string& message, int points, SceneObject* target) {
    if (points <= 0 || Time::Now() - lastPenalty < penaltyCooldown || manager->currentPoints == 0) return;
    const int penalty = std::min(points, manager->currentPoints);
    lastPenalty = Time::Now();
    manager->Score(-penalty);
    ShowPenalty(target, message + " " + std::to_string(-penalty));
}

void FeedbackPopup::ShowPenalty(SceneObject* target, const std::string& message) {
    if (Time::Now() - lastComplaint < kComplaintSeconds) return;
    lastComplaint = Time::Now();
    Write(FreeNumber(), message, false, mainLook).StartWiggle(OrPlayer(target));
    FeedbackSound(kMishapSound);
}

}  // namespace mirelo
