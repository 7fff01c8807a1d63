#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class NPC_Character;
class ProximitySelector;
class TypewriterEffect;
class UIFollowTransform;
class UiText;

/// Owns the townsfolk, who start below it, and the talk interface that they share. Each frame it gives one of them the
/// level of detail that their distance calls for.
class NPCManager : public Component {
public:
    /// Before the townsfolk leave it for the top of the scene.
    static constexpr int kPriority = -10;

    bool disableLocked = true;
    bool disableAll = false;
    bool showAll = false;
    float viewDistance = 50;  ///< metres

    Ref<UiText> UIName;
    Ref<UIFollowTransform> speechBubble;
    Ref<SceneObject> talkPrompt;
    Ref<UIFollowTransform> promptFollow;
    Ref<TypewriterEffect> typewriterEffect;
    Ref<SceneObject> playerHead;
    Ref<ProximitySelector> proximity;

    std::vector<Ref<NPC_Character>> characters;
    /// The root of whoever is in conversation.
    Ref<SceneObject> currentTalking;

    /// Whether the villager or stroller whose talk trigger it is has stopped on their way for the player.
    static bool WaitsNow(const SceneObject& talkTrigger);
    /// Asks the one whose talk trigger it is to stop on their way, as the player turns to them to talk or presses the
    /// talk button a few steps off, and keeps them for the wait.
    static void HoldFor(SceneObject& talkTrigger);
    /// Null for a name that nobody has.
    NPC_Character* GetNPC(std::string_view name) const;
    void UnhideAll();
    /// Gives the speech bubble and the name label to a speaker.
    void HandTalkInterfaceTo(SceneObject& speaker, Color nameColor);

    void OnCreate() override;
    void OnFrame() override;

private:
    void SetDetail(NPC_Character& npc) const;
    /// Lets whoever the player comes up to to talk wait for her.
    void HoldOffered();
    /// Lets one on their way who has noticed her, and greeted her, stop and turn to her for a moment once she turns to
    /// them, while she stays where they noticed her, so that she can come up and talk.
    void HoldNoticed();
    /// Lets the wait of one called over run its course, while she is not yet up to them.
    void HoldCalled();

    Ref<SceneObject> offered;  ///< the talk trigger of the one waited for
    Ref<SceneObject> noticed;  ///< the talk trigger of the one nearest her within their greeting
    Ref<SceneObject> called;   ///< the talk trigger of the one she pressed the talk button for
    float offeredAt = 0;       ///< game seconds: when the prompt last offered, or nearly offered, the one waited for

    std::size_t count = 0;
    int biomesUnlocked = 0;
    std::map<std::string, Ref<NPC_Character>, std::less<>> npcNames;
};

}  // namespace mirelo
