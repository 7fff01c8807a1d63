/*
 * Pairs prompts with tests and shows each one only while its test holds, whenever it is applied.
 */
#include "game/shell/hud/offered_prompts.h"

#include "game/shell/hud/ui_control.h"

namespace mirelo {

void OfferedPrompts::Offer(UIControl& prompt, std::function<bool()> acts) {
    offered.push_back({prompt.Owner(), std::move(acts)});
}

void OfferedPrompts::Apply() {
    for (const Offered& offer : offered) offer.prompt->SetActive(offer.acts());
}

}  // namespace mirelo
