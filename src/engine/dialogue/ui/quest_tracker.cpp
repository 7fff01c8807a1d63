/*
 * Builds the HUD's quest lines and fits them into the room there is. Events only mark the list as
 * stale; late in the frame Refresh destroys the old lines, makes new ones from the story and
 * compares them with what was there before. As the line objects do not outlast a refresh, their
 * texts, gists and news times are kept by name. FitInRoom then runs each frame, since new lines
 * have sizes only after a layout, and folds or hides lines by how lately they changed.
 */
#include "engine/dialogue/ui/quest_tracker.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <ranges>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/save/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace mirelo {

void QuestTrackLine::AddEntry(std::string text) {
    SceneObject& row = entryTemplate.Instantiate(entryContainer);
    row.GetInChildren<UiText>(Inactive::Include)->text = std::move(text);
    entryRows.emplace_back(row);
}

// Reads rows whether or not they are active, so the result does not depend on which entries are
// folded away.
std::string QuestTrackLine::Said() const {
    std::string said = description ? description->text : "";
    for (SceneObject* row : entryRows)
        if (row) said += "\n" + row->GetInChildren<UiText>(Inactive::Include)->text;
    return said;
}

std::string CountsIn(std::string_view text) {
    std::string counts;
    bool inNumber = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // The space keeps runs of digits apart: without it "1/17" and "11/7" would both give "117"
        // and a changed count could go unseen.
        if (digit && !inNumber && !counts.empty()) counts += ' ';
        if (digit) counts += c;
        inNumber = digit;
    }
    return counts;
}

namespace {

// Sums the rows whose own active flag equals `shown`, each with the one gap that parts it from
// what stands above. Takes the spacing from the card's UiStack, which must be there.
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
    // The card's last size holds only the rows that were shown, so the hidden ones are added here
    // and the shown ones taken off in HeadingHeight. With a heading of 30, two rows of 20 and a
    // spacing of 4, an open card is 78 tall and its heading 78 - 48 = 30; folded it is 30, and
    // whole 30 + 48 = 78. This holds while the rows' flags are as they were at that layout.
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
    // Must be taken as the talk starts: later the list could already hold a quest that the talk
    // gave, and HeldBackByTalk would let it through.
    Dialogue().OnConversationStart.Listen(*this, [this] { takenBeforeTalk = ListedQuests(); });
}

bool QuestTracker::IsListed(const Quest& quest) {
    return Story().GetQuestState(quest.title) == QuestState::Active && Story().IsTracked(quest.title);
}

std::vector<std::string> QuestTracker::ListedQuests() {
    std::vector<std::string> titles;
    for (const Quest& quest : Dialogue().database.quests)
        if (IsListed(quest)) titles.push_back(quest.title);
    return titles;
}

// A quest that a talk gives comes up as the talk ends, not ahead of the line that gives it; one already under way
// shows its progress at once.
bool QuestTracker::HeldBackByTalk(const Quest& quest) const {
    return Dialogue().IsConversationActive() &&
           std::ranges::find(takenBeforeTalk, quest.title) == takenBeforeTalk.end();
}

void QuestTracker::SetVisible(bool on) {
    isVisible = on;
    // Saved as 1 or 0, which OnFirstFrame compares with 1. The container itself changes only at
    // the next Refresh.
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
    // The flag is cleared before Refresh runs, so an update asked for meanwhile is kept for the
    // next frame.
    if (std::exchange(stale, false)) Refresh();
    FitInRoom();
}

LinesFit FitLines(std::span<const LineHeights> lines, float spacing, std::optional<float> more, float room) {
    const auto height = [&](LinesFit fit) {
        // Needs at least one shown line, as 0 - 1 would wrap around. The empty list returns before
        // the first call, and the loop that hides lines stops at one.
        float sum = spacing * static_cast<float>(fit.shown - 1);
        for (std::size_t i = 0; i < fit.shown; ++i) sum += i < fit.whole ? lines[i].whole : lines[i].heading;
        if (fit.shown < lines.size()) sum += spacing + more.value_or(0);
        return sum;
    };
    // Take lines of 50, 40 and 30 with headings of 20, spacing 5 and a `more` of 10. All whole
    // they need 130. In a room of 100 the lower two fold: 50 + 20 + 20 + 10 = 100. In a room of 80
    // two lines would still need 90 with the line for the rest, so one stays whole, at 50 + 5 + 10
    // = 65. Without `more` no line is hidden, only folded.
    LinesFit fit{lines.size(), lines.size()};
    if (lines.empty()) return fit;
    while (fit.whole > 1 && height(fit) > room) --fit.whole;
    while (more && fit.shown > 1 && height(fit) > room) fit.whole = std::min(fit.whole, --fit.shown);
    // The last step: one heading stays at least, even if that is taller than the room.
    if (height(fit) > room) fit.whole = 0;
    return fit;
}

std::vector<std::size_t> KeepingOrder(std::span<const std::string> names, std::span<const std::string> latestFirst) {
    const auto recency = [&](std::size_t index) {
        // A name that is not in latestFirst gets the list's length, so such lines tie at the end
        // and the stable sort keeps their order. Names A, B, C, D with C, A latest give 2, 0, 1,
        // 3.
        return std::ranges::find(latestFirst, names[index]) - latestFirst.begin();
    };
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, recency);
    return order;
}

// By the sizes of the last layout: lines made this frame wait for theirs. The lines are fitted latest first, and each
// shows in its own place.
void QuestTracker::FitInRoom() {
    if (!room || !container->ActiveSelf() || lines.empty()) return;
    std::vector<std::string> names;
    for (const QuestTrackLine* line : lines) names.push_back(line ? line->Owner().name : std::string());
    const std::vector<std::size_t> order = KeepingOrder(names, latestFirst);
    std::vector<LineHeights> heights;
    for (const std::size_t index : order) {
        const QuestTrackLine* line = lines[index].Get();
        // One line without a size puts off the whole fit to a later frame, since the sum needs all
        // heights.
        if (!line || line->Owner().Require<UiRect>().Size().y <= 0) return;
        heights.push_back({line->WholeHeight(), line->HeadingHeight()});
    }
    std::optional<float> more;
    // Until it has been laid out, the line for the rest is taken to be as tall as the shortest heading.
    if (moreLine) {
        const float laidOut = moreLine->Owner().Require<UiRect>().Size().y;
        more = laidOut > 0 ? laidOut : std::ranges::min(heights, {}, &LineHeights::heading).heading;
    }
    const LinesFit fit = FitLines(heights, container->Require<UiStack>().spacing, more, room());
    // `place` counts by recency and order[place] is the line's index in the list, so lines fold
    // and hide by recency without being moved. Flags are set only where they differ, as this runs
    // each frame.
    for (std::size_t place = 0; place < order.size(); ++place) {
        QuestTrackLine& line = *lines[order[place]];
        if (line.Owner().ActiveSelf() != (place < fit.shown)) line.Owner().SetActive(place < fit.shown);
        line.ShowEntries(place < fit.whole);
    }
    if (!moreLine) return;
    const bool left = fit.shown < lines.size();
    std::string heading = left ? moreHeading(static_cast<int>(lines.size() - fit.shown)) : "";
    if (moreLine->description->text != heading) moreLine->description->text = std::move(heading);
    if (moreLine->Owner().ActiveSelf() != left) moreLine->Owner().SetActive(left);
}

// News that comes in a talk, such as a greeting counted, is told once the talk is over: under the talk it would pass
// unseen. A card that comes up after a talk cut short tells its quest as well as one read to the end.
void QuestTracker::NoteNews(bool firstRefresh) {
    const bool talking = Dialogue().IsConversationActive();
    std::map<std::string, std::string> gists;
    for (QuestTrackLine* line : lines) {
        const std::string& name = line->Owner().name;
        const auto last = lastGist.find(name);
        // A line without an earlier gist is new. The first refresh marks nothing, so the quests a
        // game opens with are no news.
        if (!firstRefresh && (last == lastGist.end() || last->second != line->gist)) newsInTalk.insert(name);
        // During a talk the names only gather. The refresh that the talk's end asks for finds them
        // here and stamps them, even if their gist has not changed again since.
        if (!talking && newsInTalk.erase(name)) newsAt[name] = Time::Now();
        // The line object is new, so it gets back the time noted under its name at an earlier
        // refresh.
        if (const auto at = newsAt.find(name); at != newsAt.end()) line->newsAt = at->second;
        gists[name] = line->gist;
    }
    // Holds just the lines of this refresh, so a quest that leaves the list and comes back counts
    // as new.
    lastGist = std::move(gists);
}

void QuestTracker::NoteChanges() {
    // Has to come before lastSaid is set below, which is what tells the first refresh from later
    // ones.
    NoteNews(!lastSaid);
    std::vector<std::pair<std::string, std::string>> now;
    for (const QuestTrackLine* line : lines) now.emplace_back(line->Owner().name, line->Said());
    if (!lastSaid) {
        // A game just loaded: the story knows which quests were taken or moved on last.
        latestFirst.clear();
        // Quests without a recorded change stay out, and KeepingOrder puts them after the rest.
        for (const auto& line : now)
            if (Story().LastChanged(line.first) > 0) latestFirst.push_back(line.first);
        std::ranges::stable_sort(latestFirst, std::greater<>(),
                                 [](const std::string& quest) { return Story().LastChanged(quest); });
    } else {
        // Backwards, so that the first changed ends at the head.
        for (const auto& line : std::views::reverse(now)) {
            // Name and words must both match for a line to count as unchanged. If A and C of A, B,
            // C changed and B was latest, C goes to the head and then A, which gives A, C, B.
            if (std::ranges::find(*lastSaid, line) != lastSaid->end()) continue;
            std::erase(latestFirst, line.first);
            latestFirst.insert(latestFirst.begin(), line.first);
        }
    }
    lastSaid = std::move(now);
}

void QuestTracker::Refresh() {
    for (SceneObject* line : container->Children()) {
        line->SetActive(false);
        Destroy(*line);
    }
    lines.clear();
    moreLine = nullptr;
    int count = 0;
    for (const Quest& quest : Dialogue().database.quests) {
        if (!IsListed(quest) || HeldBackByTalk(quest)) continue;
        AddQuestTrack(quest);
        ++count;
    }
    bool noted = false;
    if (count == 0 && whenNoQuest) {
        Note note = whenNoQuest();
        if (!note.entries.empty()) {
            QuestTrackLine& line = AddLine("Note", std::move(note.heading));
            for (std::string& entry : note.entries) {
                // The gist takes the entry before the next line moves it away. A note has no
                // counts to go by, so its whole words are its gist.
                line.gist += entry + "\n";
                line.AddEntry(std::move(entry));
            }
            ++count;
            noted = true;
        }
    }
    noteShown = noted;
    // Comes before the line for the rest is made, so that line is never taken for a change or for
    // news.
    NoteChanges();
    if (moreHeading && count > 0) {
        moreLine = AddLine("More", "");
        // AddLine has put it among the lines, but it is not one of those to be fitted or counted.
        // It stays hidden until FitInRoom leaves lines out.
        std::erase(lines, moreLine);
        moreLine->Owner().SetActive(false);
    }
    container->SetActive(isVisible && count > 0);
}

QuestTrackLine& QuestTracker::AddLine(const std::string& name, std::string heading) {
    auto& line = questTrackTemplate.Instantiate(container).Require<QuestTrackLine>();
    // The name is the key under which texts, gists and news times are found again after the next
    // refresh.
    line.Owner().name = name;
    line.description->text = std::move(heading);
    lines.emplace_back(line);
    return line;
}

void QuestTracker::AddQuestTrack(const Quest& quest) {
    QuestTrackLine& line = AddLine(quest.title, Translate(quest.title));
    for (int entry = 1; entry <= std::ssize(quest.entries); ++entry) {
        if (Story().GetEntryState(quest.title, entry) != QuestState::Active) continue;
        std::string text = Dialogue().scripts.Format(quest.entries[entry - 1], quest.title).Plain();
        // Entries count from 1 in the story but from 0 in the vector. An active entry 2 saying
        // "Greet Oliver (3 to go)" adds "2: 3", so a finished step or a new count changes the gist
        // and other words do not.
        line.gist += fmt::format("{}: {}\n", entry, CountsIn(text));
        line.AddEntry(std::move(text));
    }
}

}  // namespace mirelo
