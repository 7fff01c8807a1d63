#pragma once

#include <vector>

#include "engine/scene/component.h"

// Switching things that a scene may have left out.
namespace mirelo {

inline bool Shown(const SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

inline void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Switches the part's whole object.
inline void Show(const Component* part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (SceneObject* object : objects) Show(object, shown);
}

inline void SetEnabledIfAny(Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace mirelo
