#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class PauseManager;

/// Who waves behind the title: the character that Continue would go on with, or with no such save the café's owner.
/// Each is made only once wanted, so that the title makes one person as it always has.
class TitleFigure : public Component {
public:
    /// After the menu has found the newest saves.
    void ShowContinued();

    Ref<PauseManager> menu;
    Ref<SceneObject> spot;
    Template ownerTemplate;
    /// A bare person with a `BlendShapeSync`, a `SaveFaceSkin` and a `SaveClothes`, switched off, to take the save's
    /// records.
    Template playerTemplate;

private:
    SceneObject& Made(Ref<SceneObject>& figure, const Template& from);
    /// False when the save is gone or damaged.
    bool Dress(SceneObject& player, int slot);

    Ref<SceneObject> owner;
    Ref<SceneObject> player;
};

}  // namespace mirelo
