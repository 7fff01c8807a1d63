#include "engine/dialogue/ui/quest_tracker.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/save/preferences.h"
#include "engine/ui/ui_text.h"

namespace mirelo {

void QuestTrackLine::AddEntry(std::string text) {
    entryTemplate.Instantiate(entryContainer).GetInChildren<UiText>(Inactive::Include)->text = std::move(text);
}

void QuestTracker::OnFirstFrame() {
    isVisible = Use<Preferences>().GetInt(playerPrefsToggleKey, visibleOnStart) == 1;
    Story().OnQuestsChanged.Listen(*this, &QuestTracker::UpdateTracker);
    Use<Localization>().OnLanguageChanged.Listen(*this, &QuestTracker::UpdateTracker);
    // Entries may show variables, which conversations change.
    Dialogue().OnConversationEnd.Listen(*this, &QuestTracker::UpdateTracker);
}

void QuestTracker::SetVisible(bool on) {
    isVisible = on;
    Use<Preferences>().SetInt(playerPrefsToggleKey, on);
    UpdateTracker();
}

void QuestTracker::ShowTracker() {
    SetVisible(true);
}

void QuestTracker::HideTracker() {
    SetVisible(false);
}

void QuestTracker::ToggleTracker() {
    isVisible ? HideTracker() : ShowTracker();
}

void QuestTracker::OnLateFrame() {
    if (std::exchange(stale, false)) Refresh();
}

void QuestTracker::Refresh() {
    for (SceneObject* line : container->Children()) {
        line->SetActive(false);
        Destroy(*line);
    }
    int count = 0;
    for (const Quest& quest : Dialogue().database.quests) {
        if (Story().GetQuestState(quest.title) != QuestState::Active || !Story().IsTracked(quest.title)) continue;
        AddQuestTrack(quest);
        ++count;
    }
    if (count == 0 && whenNoQuest) {
        Note note = whenNoQuest();
        if (!note.entries.empty()) {
            QuestTrackLine& line = AddLine("Note", std::move(note.heading));
            for (std::string& entry : note.entries) line.AddEntry(std::move(entry));
            ++count;
        }
    }
    container->SetActive(isVisible && count > 0);
}

QuestTrackLine& QuestTracker::AddLine(const std::string& name, std::string heading) {
    auto& line = questTrackTemplate.Instantiate(container).Require<QuestTrackLine>();
    line.Owner().name = name;
    line.description->text = std::move(heading);
    return line;
}

void QuestTracker::AddQuestTrack(const Quest& quest) {
    QuestTrackLine& line = AddLine(quest.title, Translate(quest.title));
    for (int entry = 1; entry <= std::ssize(quest.entries); ++entry) {
        if (Story().GetEntryState(quest.title, entry) != QuestState::Active) continue;
        line.AddEntry(Dialogue().scripts.Format(quest.entries[entry - 1], quest.title).Plain());
    }
}

}  // namespace mirelo
