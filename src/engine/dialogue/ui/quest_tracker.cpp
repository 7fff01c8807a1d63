#include "engine/dialogue/ui/quest_tracker.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/save/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace mirelo {

void QuestTrackLine::AddEntry(std::string text) {
    SceneObject& row = entryTemplate.Instantiate(entryContainer);
    row.GetInChildren<UiText>(Inactive::Include)->text = std::move(text);
    entryRows.emplace_back(row);
}

namespace {

float RowHeights(const std::vector<Ref<SceneObject>>& rows, const SceneObject& card, bool shown) {
    const float spacing = card.Require<UiStack>().spacing;
    float sum = 0;
    for (const SceneObject* row : rows)
        if (row && row->ActiveSelf() == shown) sum += row->Require<UiRect>().Size().y + spacing;
    return sum;
}

}  // namespace

// A hidden row keeps the size it was last laid out at.
float QuestTrackLine::WholeHeight() const {
    return Owner().Require<UiRect>().Size().y + RowHeights(entryRows, *entryContainer, false);
}

float QuestTrackLine::HeadingHeight() const {
    return Owner().Require<UiRect>().Size().y - RowHeights(entryRows, *entryContainer, true);
}

void QuestTrackLine::ShowEntries(bool shown) {
    for (SceneObject* row : entryRows)
        if (row && row->ActiveSelf() != shown) row->SetActive(shown);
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
    FitInRoom();
}

// By the sizes of the last layout: lines made this frame wait for theirs.
void QuestTracker::FitInRoom() {
    if (!room || !container->ActiveSelf()) return;
    std::vector<QuestTrackLine*> lines;
    for (SceneObject* child : container->Children())
        if (auto* line = child->Get<QuestTrackLine>(); line && child->ActiveSelf()) lines.push_back(line);
    if (lines.empty() || std::ranges::any_of(lines, [](const QuestTrackLine* line) {
            return line->Owner().Require<UiRect>().Size().y <= 0;
        }))
        return;
    float height = container->Require<UiStack>().spacing * static_cast<float>(lines.size() - 1);
    for (const QuestTrackLine* line : lines) height += line->WholeHeight();
    const float most = room();
    std::size_t whole = lines.size();
    for (; whole > 1 && height > most; --whole)
        height -= lines[whole - 1]->WholeHeight() - lines[whole - 1]->HeadingHeight();
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->ShowEntries(i < whole);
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
    bool noted = false;
    if (count == 0 && whenNoQuest) {
        Note note = whenNoQuest();
        if (!note.entries.empty()) {
            QuestTrackLine& line = AddLine("Note", std::move(note.heading));
            for (std::string& entry : note.entries) line.AddEntry(std::move(entry));
            ++count;
            noted = true;
        }
    }
    noteShown = noted;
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
