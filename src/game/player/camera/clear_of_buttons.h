#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

class Camera;
class SceneObject;
class my_Cam;

/// On a touch screen the round buttons cover the right of the picture and the stick its lower left, and whom she talks
/// to, what the prompt offers her, such as an animal or a talk, or where the kitchen's bubbles point could stand under
/// them. The follow camera slides sideways, its lens and the centre it looks at alike, until what she must see stands
/// clear of them, leftwards from the buttons and rightwards from the stick: never turning the view, which only she
/// turns.
class ClearOfButtons {
public:
    /// Of the picture's width, the farthest it slides what she must see: what would need more, such as something far
    /// off past the picture's edge, is left where it is.
    static constexpr float kMostShare = 0.5f;
    /// Of the picture's height: the gap kept between what she must see and a button, and what a point that draws
    /// nothing, such as the oven's mouth, is taken to cover round it.
    static constexpr float kGapShare = 0.03f;
    static constexpr float kPointShare = 0.04f;
    /// Of the picture's width from its left edge, the nearest that she is slid to it: the stick stands there. Slid
    /// the other way, she stops short of the first button level with her.
    static constexpr float kHerLeftShare = 0.25f;
    /// It eases out to a wider slide over about this long, so that what comes into the picture from under the buttons
    /// is soon clear of them, and back more gently.
    static constexpr float kEaseOutSeconds = 0.12f;
    /// Of the zoom she chose, the least room between the lens and her feet in which it slides: crowded closer, as in a
    /// corner under eaves, the slide goes at once, or it would press the lens onto her hair.
    static constexpr float kLeastRoomShare = 0.8f;
    static constexpr float kEaseBackSeconds = 0.4f;
    /// Metres nearer the lens than she stands beyond which what she must see is not slid clear: one so near, as
    /// someone a few steps off beside the lens while the view looks at her face, is left where it is.
    static constexpr float kNearerMetres = 1.0f;

    /// The pixels that the buttons and the stick shown now cover, labels and all; none but on a touch screen.
    std::function<std::vector<Rect>()> buttons;
    /// Whom the talk button would greet now, or else what the prompt has offered long enough to be read, if anything.
    std::function<SceneObject*()> offered;

    /// Once a frame, before the camera follows her: `lens` as it was last drawn. Crowded by a wall, as in a corner
    /// under eaves, it slides back: a slide would press the lens onto her hair.
    void Step(const my_Cam& camera, float deltaTime);
    /// Brings the slide to rest at once.
    void Settle() { settling = true; }
    /// Metres to the view's right that the camera stands off where it would.
    float Metres() const { return metres; }

    /// Pixels leftwards that a thing seen at `seen` must move to be clear of every one of `buttons`, each widened by
    /// `gap`: a slide clear of one may bring it under another beside it. On the left half of `picture` it slides
    /// rightwards instead, a negative count. Past the edge of `picture` on its side, level with the buttons there, it
    /// is as hidden as under them: what is coming into the picture there is slid into sight.
    static float SlideClear(Rect seen, const std::vector<Rect>& buttons, Rect picture, float gap);

private:
    /// Where one thing she must see shows, in pixels as the picture was drawn, and how far before the lens.
    struct Seen {
        Rect pixels;
        float depth = 0;  // metres
    };
    std::vector<Seen> MustSee(const Camera& lens) const;
    std::optional<Seen> HerSeen(const my_Cam& camera) const;

    float metres = 0;
    bool settling = false;
};

}  // namespace mirelo
