#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class UIFollowTransform;
class UiText;
struct DialogueLine;

/// Shows the latest bark over its speaker for a moment, or until a conversation starts.
class BarkBubble : public Component {
public:
    /// On the bubble, which is hidden between barks.
    Ref<UIFollowTransform> follow;
    Ref<UiText> text;
    float seconds = 3;

    void OnCreate() override;

private:
    void Show(const DialogueLine& line);
    void Hide();

    RoutineHandle hiding;
};

}  // namespace mirelo
