#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace mirelo {

/// Makes its object someone to talk to. While it is disabled it starts nothing and no selector picks it.
class DialogueTrigger : public Component {
public:
    std::string conversation;
    /// How near a proximity selector must come.
    float range = 2.0f;
    /// When set, selectors pass it over while this is disabled.
    Ref<Component> volume;
    /// Called out when the player comes near, unless empty.
    std::string bark;
    float secondsBetweenBarks = 90.0f;

    /// A proximity selector has picked it, or let go of it.
    Event<> OnSelect;
    Event<> OnDeselect;
    /// For every conversation whose conversant is this object, whoever started it.
    Event<> OnConversationStart;
    Event<> OnConversationEnd;

    /// Starts the conversation, unless one is running or has only just ended.
    void OnUse(SceneObject* user);
    void Select();

    void OnCreate() override;

private:
    float nextBarkTime = 0;
};

/// Every dialogue trigger that has been created.
struct DialogueTriggers : Service {
    std::vector<Ref<DialogueTrigger>> all;
};

/// Sends "OnUse" to every dialogue trigger on and under the object.
void SendOnUse(SceneObject& target, SceneObject& user);

}  // namespace mirelo
