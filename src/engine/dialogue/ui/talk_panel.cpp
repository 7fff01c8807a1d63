/*
 * Shows the talk's current line and its responses, and turns presses into steps of the dialogue.
 * ShowLine starts the typing and resets the state that OnFrame goes by. Once the line is typed and
 * a short delay has passed, OnFrame looks once for responses: if they follow, it continues by
 * itself, otherwise it shows the arrow and the talk waits for a press.
 */
#include "engine/dialogue/ui/talk_panel.h"

#include <algorithm>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace mirelo {
namespace {

// Long enough that a press meant to hurry the line does not pick a response.
constexpr float kResponseDelaySeconds = TypewriterEffect::kSettleSeconds;

bool MouseClicked(const Input& input) {
    return std::ranges::any_of(input.Pointers(),
                               [](const Pointer& pointer) { return pointer.id == Pointer::kMouse && pointer.pressed; });
}

}  // namespace

void TalkPanel::OnCreate() {
    Dialogue().OnLine.Wire(*this, &TalkPanel::ShowLine);
    Dialogue().OnResponses.Wire(*this, &TalkPanel::ShowResponses);
    Dialogue().OnConversationEnd.Wire(*this, &TalkPanel::Close);
}

void TalkPanel::ShowLine(const DialogueLine& line) {
    screen->SetActive(true);
    ClearResponses();
    const Actor* actor = Dialogue().database.FindActor(line.actor);
    portrait->sprite = actor ? actor->portrait : std::string();
    // An unknown actor or one without a portrait hides the frame as well, so no empty one is left
    // on the screen.
    portraitFrame->SetActive(static_cast<bool>(portrait->sprite));
    speakerName->text = Translate(line.actor);
    typewriter->StartTyping(ToMarkup(line.text));
    continuePrompt->SetActive(true);
    if (choosePrompt) choosePrompt->SetActive(false);
    continueArrow->SetActive(false);
    lineFrame = Time::Frame();
    secondsSinceTyped = 0;
    lookedForResponses = false;
}

void TalkPanel::ShowResponses() {
    screen->SetActive(true);
    ClearResponses();
    continuePrompt->SetActive(false);
    if (choosePrompt) choosePrompt->SetActive(true);
    continueArrow->SetActive(false);
    int index = 0;
    for (const FormattedText& response : Dialogue().Responses()) {
        SceneObject& row = responseTemplate.Instantiate(responseList);
        row.GetInChildren<UiText>()->text = ToMarkup(response);
        UiButton& button = *row.GetInChildren<UiButton>();
        // The index is captured by value, as the counter goes on to the next row. mayChoose, where
        // set, is asked at the click and not when the row is made.
        button.OnClick.Listen(*this, [this, index] {
            if (!mayChoose || mayChoose()) Dialogue().Choose(index);
        });
        // Selecting the first row lets a key pick a response without the pointer.
        if (index++ == 0) button.Select();
    }
    responsesShown = true;
    if (onResponsesShown) onResponsesShown();
    // Sets the opacity at once, so the rows do not wait for the next OnFrame to get it.
    FadeResponses();
}

void TalkPanel::FadeResponses() {
    if (responsesOpacity) responseList->Require<CanvasGroup>().alpha = responsesOpacity();
}

void TalkPanel::ClearResponses() {
    responsesShown = false;
    for (SceneObject* row : responseList->Children()) {
        row->SetActive(false);
        Destroy(*row);
    }
}

void TalkPanel::Close() {
    ClearResponses();
    screen->SetActive(false);
    typewriter->SetVoice({});
}

void TalkPanel::Advance() {
    // The frame check keeps the press that brought this line from also hurrying it. A time scale
    // of 0 stops presses from moving the talk on.
    if (!Dialogue().Line() || lineFrame == Time::Frame() || Time::Scale() == 0) return;
    // The first press shows the whole line, the next moves on.
    if (typewriter->PressMovesOn()) Dialogue().Continue();
}

void TalkPanel::Leave() {
    Input& input = Use<Input>();
    // Also the pause button, which shares the key and must not open the menu as the talk closes.
    input.Consume(UiAction::Cancel);
    input.Consume(UiAction::Pause);
    Dialogue().SkipToEnd();
}

void TalkPanel::OnFrame() {
    const Input& input = Use<Input>();
    // Leaving comes first and ends the frame's work, so the same frame cannot also pick a response
    // or advance.
    if (Dialogue().IsConversationActive() && input.Pressed(UiAction::Cancel)) return Leave();
    if (whileResponsesShow && responsesShown) whileResponsesShow();
    if (responsesShown) FadeResponses();
    // The click action counts only with the cursor locked.
    const bool clicked = input.CursorLocked() && !clickAction.empty() && input.Pressed(clickAction);
    // With the cursor locked a click points at no response, so it picks none; the key of the same action still may.
    if (Selectable* response = Use<UiSystem>().Selected();
        clicked && !MouseClicked(input) && response && response->Owner().IsWithin(*responseList))
        return response->Submit();
    if (Dialogue().Line() && (clicked || input.Pressed(UiAction::Submit))) Advance();
    // The delay below starts to count only when the typing is over, and the flag ends the wait
    // after one look for each line.
    if (!Dialogue().Line() || typewriter->IsTyping() || lookedForResponses) return;
    // Real time, so the delay does not follow the game's time scale.
    if ((secondsSinceTyped += Time::RealDelta()) < kResponseDelaySeconds) return;
    // Set before Continue, because a line shown from within that call resets it for itself, and
    // setting it afterwards would undo that.
    lookedForResponses = true;
    if (Dialogue().ResponsesFollow()) return Dialogue().Continue();
    continueArrow->SetActive(true);
}

}  // namespace mirelo
