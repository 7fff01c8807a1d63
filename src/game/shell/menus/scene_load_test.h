#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class Scene;

/// A development aid: loads a scene beside the others, and logs the time before and after.
class SceneLoadTest : public Component {
public:
    void Test() { StartRoutine(Load()); }
    /// Points every animal at the parts that it carries.
    static void FetchItems();

    std::string sceneName;
    Ref<Scene> scene;

private:
    Routine Load();
};

}  // namespace mirelo
