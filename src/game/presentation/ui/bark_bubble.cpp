#include "game/presentation/ui/bark_bubble.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/window/screen.h"

namespace mirelo {
namespace {

constexpr float kGap = 12;  // canvas units between the bubble and what it keeps clear of

}  // namespace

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

void BarkBubble::OnLateFrame() {
    UiRect& bubble = follow->Owner().Require<UiRect>();
    if (!bubble.Shown() || !bubble.screenPosition) return;
    std::vector<Rect> parts;
    const float gap = kGap * bubble.GetCanvas()->Scale();
    for (const Ref<UiRect>& part : keepClearOf) {
        if (!part || !part->Shown()) continue;
        const Rect box = part->ScreenRect();
        parts.push_back({box.min - gap, box.size + 2 * gap});
    }
    // The size is the last layout's; the place is this frame's.
    const Vec2 size = bubble.ScreenRect().size;
    const Rect box{*bubble.screenPosition - bubble.pivot * size, size};
    *bubble.screenPosition += ClearingShift(box, parts, {{}, Vec2(Use<Screen>().size)});
}

void BarkBubble::Hide() {
    hiding.Stop();
    follow->Owner().SetActive(false);
}

}  // namespace mirelo
