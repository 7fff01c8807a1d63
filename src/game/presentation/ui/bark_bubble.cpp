#include "game/presentation/ui/bark_bubble.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/ui_text.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

void BarkBubble::OnCreate() {
    Dialogue().OnBark.Wire(*this, &BarkBubble::Show);
    Dialogue().OnConversationStart.Wire(*this, &BarkBubble::Hide);
}

void BarkBubble::Show(const DialogueLine& line) {
    Hide();
    text->text = line.text.Plain();
    follow->Owner().SetActive(true);
    follow->SetTransform(line.speaker);
    hiding = After(seconds, [this] { Hide(); });
}

void BarkBubble::Hide() {
    hiding.Stop();
    follow->Owner().SetActive(false);
}

}  // namespace mirelo
