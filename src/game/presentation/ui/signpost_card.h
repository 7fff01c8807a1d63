#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Reads a signpost's arms out to a player standing by it: a card beside the post names where each arm leads, by the
/// arm's colour, which its small picture alone may not tell. It shows only to one close enough to read the arms, and
/// not over a talk or a menu.
class SignpostCard : public Component {
public:
    /// Metres on the flat from the post: about as far as its arms' pictures can be made out.
    static constexpr float kReadingMetres = 5;

    void OnFrame() override;

    Ref<SceneObject> post;
    Ref<SceneObject> card;
};

}  // namespace mirelo
