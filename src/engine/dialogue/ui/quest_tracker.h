#pragma once

#include <string>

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
    /// The preference that remembers whether the tracker shows.
    std::string playerPrefsToggleKey = "QuestTracker";
    bool visibleOnStart = true;
    /// Holds the lines, and shows only while there are any.
    Ref<SceneObject> container;
    /// Has a QuestTrackLine.
    Template questTrackTemplate;

    virtual void ShowTracker();
    virtual void HideTracker();
    virtual void ToggleTracker();
    /// Asks for the lines to be made anew, late in this frame.
    virtual void UpdateTracker() { stale = true; }

    void OnFirstFrame() override;
    void OnLateFrame() override;

protected:
    virtual void AddQuestTrack(const Quest& quest);

private:
    void SetVisible(bool on);
    void Refresh();

    bool isVisible = true;
    bool stale = true;
};

}  // namespace mirelo
