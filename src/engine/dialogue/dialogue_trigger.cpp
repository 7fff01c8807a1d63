/*
 * Ties an object to the dialogue system: using it starts its conversation, selecting it may bark,
 * and the system's global start and end events are passed on when this object is the conversant.
 * `nextBarkTime` is the shared brake, pushed back by barks and by goodbyes.
 */
#include "engine/dialogue/dialogue_trigger.h"

#include "engine/dialogue/dialogue_system.h"

namespace mirelo {

void DialogueTrigger::OnCreate() {
    auto& all = Use<DialogueTriggers>().all;
    // Destroyed triggers leave null references behind, which are swept out whenever a new one is
    // created.
    std::erase_if(all, [](const auto& trigger) { return !trigger; });
    all.push_back(this);

    const auto relay = [this](Event<>& from, Event<>& to) {
        from.Wire(*this, [this, &to] {
            if (Dialogue().Conversant() == &Owner()) to.Raise();
        });
    };
    relay(Dialogue().OnConversationStart, OnConversationStart);
    relay(Dialogue().OnConversationEnd, OnConversationEnd);
    // Nobody says hello straight after saying goodbye.
    OnConversationEnd.Wire(*this, [this] { nextBarkTime = Time::Now() + secondsBetweenBarks; });
    // Nor calls out hello over what they have just said, as a customer paying at a counter.
    Dialogue().OnBark.Wire(*this, [this](const DialogueLine& line) {
        if (line.speaker && Owner().IsWithin(*line.speaker)) nextBarkTime = Time::Now() + secondsBetweenBarks;
    });
}

void DialogueTrigger::OnUse(SceneObject* user) {
    if (ActiveAndEnabled() && !Dialogue().IsBusy()) Dialogue().StartConversation(conversation, user, &Owner());
}

void DialogueTrigger::Select() {
    OnSelect.Raise();
    if (bark.empty() || Time::Now() < nextBarkTime) return;
    // With the default 90 seconds, a bark at time 10 keeps this trigger quiet until 100. OnSelect
    // is raised regardless.
    nextBarkTime = Time::Now() + secondsBetweenBarks;
    Dialogue().Bark(bark, Owner());
}

void SendOnUse(SceneObject& target, SceneObject& user) {
    for (DialogueTrigger* trigger : target.GetAllInChildren<DialogueTrigger>()) trigger->OnUse(&user);
}

}  // namespace mirelo
