#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

/// One command of a line's sequence, on an object of its own that goes when the conversation moves on.
/// A `play` step holds the conversation until all its commands have finished.
class SequencerCommand : public Component {
public:
    void Run(std::vector<std::string> parameters, SceneObject* speaker, SceneObject* listener);
    bool Finished() const { return finished; }

protected:
    virtual void Begin() = 0;
    void Finish() { finished = true; }
    /// Empty past the last one.
    std::string Parameter(size_t index) const;
    /// What a parameter names: "speaker" (or nothing), "listener", or an object of the scene.
    SceneObject* Subject(size_t index) const;

private:
    std::vector<std::string> parameters;
    Ref<SceneObject> speaker;
    Ref<SceneObject> listener;
    bool finished = false;
};

}  // namespace mirelo
