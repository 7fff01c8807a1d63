#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

class UiRect;
class UiText;
struct DialogueLine;

/// Shows the latest bark over its speaker for a moment, or until a conversation starts.
class BarkBubble : public Component {
public:
    /// After its follower has put the bubble over the speaker.
    static constexpr int kPriority = UIFollowTransform::kPriority + 1;

    /// On the bubble, which is hidden between barks.
    Ref<UIFollowTransform> follow;
    Ref<UiText> text;
    float seconds = 3;
    /// Parts of the screen the bubble moves aside for, such as notices.
    std::vector<Ref<UiRect>> keepClearOf;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Show(const DialogueLine& line);
    void Hide();

    RoutineHandle hiding;
};

}  // namespace mirelo
