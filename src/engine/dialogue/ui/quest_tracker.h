#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/dialogue_store.h"
#include "engine/scene/component.h"

namespace mirelo {

class UiText;

/// One quest of the tracker: a heading over its entries.
class QuestTrackLine : public Component {
public:
    Ref<UiText> description;
    Ref<SceneObject> entryContainer;
    /// Has a UiText on it or below it.
    Template entryTemplate;

    void AddEntry(std::string text);
};

/// The HUD's list of the active, tracked quests, each with what there is to do next.
class QuestTracker : public Component {
public:
    /// A line of its own, already in the game's language.
    struct Note {
        std::string heading;
        std::vector<std::string> entries;
    };
    /// The preference that remembers whether the tracker shows.
    std::string playerPrefsToggleKey = "QuestTracker";
    bool visibleOnStart = true;
    /// Holds the lines, and shows only while there are any.
    Ref<SceneObject> container;
    /// Has a QuestTrackLine.
    Template questTrackTemplate;
    /// Shown while no quest is listed, such as who has one to give; a note without entries is not shown.
    std::function<Note()> whenNoQuest;

    virtual void ShowTracker();
    virtual void HideTracker();
    virtual void ToggleTracker();
    /// Asks for the lines to be made anew, late in this frame.
    virtual void UpdateTracker() { stale = true; }

    void OnFirstFrame() override;
    void OnLateFrame() override;

protected:
    virtual void AddQuestTrack(const Quest& quest);
    QuestTrackLine& AddLine(const std::string& name, std::string heading);

private:
    void SetVisible(bool on);
    void Refresh();

    bool isVisible = true;
    bool stale = true;
};

}  // namespace mirelo
