/*
 * Hands a sequence command its parameters and its two parties, then begins it.
 */
#include "engine/dialogue/sequencer_command.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace mirelo {

void SequencerCommand::Run(std::vector<std::string> newParameters, SceneObject* newSpeaker, SceneObject* newListener) {
    parameters = std::move(newParameters);
    speaker = newSpeaker;
    listener = newListener;
    // A Begin that fails is marked finished, or the conversation would wait for it without end.
    if (!Guarded(*this, "Begin", [this] { Begin(); })) Finish();
}

std::string SequencerCommand::Parameter(size_t index) const {
    return index < parameters.size() ? parameters[index] : std::string();
}

SceneObject* SequencerCommand::Subject(size_t index) const {
    const std::string name = Parameter(index);
    // A missing parameter reads as empty, so it means the speaker, who may be null.
    if (name.empty() || name == "speaker") return speaker;
    return name == "listener" ? listener.Get() : FindObject(name);
}

}  // namespace mirelo
