#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class TypewriterEffect;
class UiButton;
class UiImage;
class UiText;
struct DialogueLine;

/// Shows the running conversation: who speaks, their line, and the player's responses. It must not be under `screen`.
class TalkPanel : public Component {
public:
    Ref<SceneObject> screen;
    Ref<SceneObject> portraitFrame;
    Ref<UiImage> portrait;
    Ref<UiText> speakerName;
    Ref<TypewriterEffect> typewriter;
    /// Shown unless responses are.
    Ref<SceneObject> continuePrompt;
    Ref<SceneObject> choosePrompt;  ///< optional: shown with the responses
    /// Shown once the line is typed.
    Ref<SceneObject> continueArrow;
    Ref<SceneObject> responseList;
    /// Has a UiButton and a rich UiText below it.
    Template responseTemplate;
    /// Optional. It confirms too while the mouse turns the camera, and so has no cursor to click with.
    std::string clickAction;
    /// Optional: asked as a response is chosen. A press it turns down chooses nothing: it was one more page on.
    std::function<bool()> mayChoose;
    /// Optional: told as the responses show, and each frame while they do.
    std::function<void()> onResponsesShown;
    std::function<void()> whileResponsesShow;
    /// Optional: the responses' opacity, asked each frame while they show. It needs a `CanvasGroup` on `responseList`.
    std::function<float()> responsesOpacity;

    /// Finishes the typing, or else moves on.
    void Advance();
    /// Ends the talk at once, by the way back, without losing what the rest of it would give.
    void Leave();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowLine(const DialogueLine& line);
    void ShowResponses();
    void ClearResponses();
    void FadeResponses();
    void Close();

    std::int64_t lineFrame = -1;
    float secondsSinceTyped = 0;
    bool lookedForResponses = false;
    bool responsesShown = false;
};

}  // namespace mirelo
