#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class FoodHint;

/// Gives each of a station's vessels its own copy of one hint.
class MultiCollect : public Component {
public:
    void Setup();

    Ref<FoodHint> targetStep;
    Template hintTemplate;  ///< a blank row
    Ref<SceneObject> pourParent;
    Ref<SceneObject> collectParent;
    Ref<SceneObject> topLabel;  ///< kept in front of the copies

private:
    template <class Vessel>
    void Share(SceneObject& parent);
};

}  // namespace mirelo
