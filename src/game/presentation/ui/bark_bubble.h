#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

class CanvasGroup;
class UiRect;
class UiText;
struct DialogueLine;

/// Shows the latest bark over its speaker's head for a moment, or until a conversation starts. It shows only while the
/// speaker is in sight: a line from someone off the screen, hidden or faded out of the camera's way would seem to come
/// from nobody. Nor does one from beyond earshot, nor one called out during a conversation, which it would seem part
/// of.
class BarkBubble : public Component {
public:
    /// After its follower has put the bubble over the speaker.
    static constexpr int kPriority = UIFollowTransform::kPriority + 1;

    /// On the bubble, which is hidden between barks.
    Ref<UIFollowTransform> follow;
    Ref<UiText> text;
    /// A square drawn behind the bubble, out of whose edge it pokes a corner.
    Ref<UiRect> tail;
    /// The inside of the tail, drawn over the bubble's outline but under its text, so that the two are of a piece.
    Ref<UiRect> tailFace;
    /// Over the bubble and its tail, which give way to a window in front, so as never to lie over it.
    Ref<CanvasGroup> group;
    float seconds = 3;
    float tailLength = 20;        ///< canvas units that the tail shows beyond the bubble
    float edgeMargin = 24;        ///< canvas units that the bubble keeps from the screen's edge
    float overHeadMetres = 0.7f;  ///< from a speaker's head bone to the tail's tip, over a talk marker there
    float overFeetMetres = 2;     ///< from the origin of a speaker without a head bone
    float headTopMetres = 0.35f;  ///< from a speaker's head bone to the top of their hair, under the talk marker
    float hearingMetres = 18;     ///< from the camera, beyond which a speaker's lines are not shown
    /// Parts of the screen the bubble moves aside for, such as notices.
    std::vector<Ref<UiRect>> keepClearOf;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Show(const DialogueLine& line);
    void Hide();
    bool WithinHearing(const SceneObject& figure) const;
    Rect Place(Rect room, Vec2 size, float scale, Vec2& aim) const;
    Ref<SceneObject> speaker;
    /// The bubble moved clear of `keepClearOf`; `aim` becomes the head when it steps aside level with it.
    Rect ClearOfParts(Rect box, Vec2& aim, float scale, Rect room) const;
    std::optional<Rect> BesideHead(Vec2 size, std::vector<Rect> parts, float scale, Rect room) const;
    Vec2 HeadOnScreen(Vec2 aim) const;
    static Rect Clamped(Rect box, Rect room);
    /// The bubble and the column under it down to the pixel its tail points to.
    static Rect DownToHead(Rect box, Vec2 aim);
    void PointTail(Rect box, Vec2 aim, float scale);

    bool byHead = false;  // the bubble follows the speaker's head bone
    RoutineHandle hiding;
    std::int64_t shownFrame = -1;  // when the line came
};

}  // namespace mirelo
