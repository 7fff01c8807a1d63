#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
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
    /// Its heading and entries, one to a line, as shown.
    std::string Said() const;
    /// Canvas units it took at the last layout with its entries, and with only its heading.
    float WholeHeight() const;
    float HeadingHeight() const;
    void ShowEntries(bool shown);
    /// What a player follows the quest by: which steps are to be done, and the counts on them, such as "(3 to go)".
    /// Words that change with the hour, the language or where somebody is are no news.
    std::string gist;
    /// When the card last told news, such as a step done or a count gone up, or came up with a quest just taken; game
    /// seconds, none since the game was opened.
    std::optional<float> newsAt;

private:
    std::vector<Ref<SceneObject>> entryRows;
};

/// The counts in a step's words, such as "3" of "Greet Oliver and Zuzu (3 to go)" or "1 7" of "(1/7)".
std::string CountsIn(std::string_view text);

/// Canvas units of a line with its entries, and with only its heading.
struct LineHeights {
    float whole, heading;
};

/// How many of the lines show, and how many of those first ones show their entries.
struct LinesFit {
    std::size_t shown, whole;
};

/// What stays within `room`: first the lowest lines show only their headings, the first line whole; then the lowest
/// go, a line `more` tall standing for them, if there is one; last the first line too shows only its heading.
LinesFit FitLines(std::span<const LineHeights> lines, float spacing, std::optional<float> more, float room);

/// The order in which lines keep their entries: those taken or changed latest first, by `latestFirst`, then the rest in
/// the list's own order.
std::vector<std::size_t> KeepingOrder(std::span<const std::string> names, std::span<const std::string> latestFirst);

/// The HUD's list of the active, tracked quests, each with what there is to do next. Where there is no room for all,
/// the quest taken or changed last is the one that stays whole (see FitLines), in its place in the list, and the one
/// left longest alone is the first to fold.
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
    /// The most canvas units that the lines may take, if there is a limit; see FitLines.
    std::function<float()> room;
    /// The heading of the last line, which stands for the given number of lines there was no room for.
    std::function<std::string(int)> moreHeading;

    virtual void ShowTracker();
    virtual void HideTracker();
    virtual void ToggleTracker();
    /// Asks for the lines to be made anew, late in this frame.
    virtual void UpdateTracker() { stale = true; }
    /// Whether the lines made last were the note of `whenNoQuest`.
    bool NoteShown() const { return noteShown; }

    void OnFirstFrame() override;
    void OnLateFrame() override;

protected:
    virtual void AddQuestTrack(const Quest& quest);
    QuestTrackLine& AddLine(const std::string& name, std::string heading);

private:
    void SetVisible(bool on);
    static bool IsListed(const Quest& quest);
    static std::vector<std::string> ListedQuests();
    bool HeldBackByTalk(const Quest& quest) const;
    void Refresh();
    void FitInRoom();

    /// Puts the lines that a refresh found changed or new first of those to keep whole, the first of them at the head;
    /// at the first refresh of a game, those the story changed latest.
    void NoteChanges();
    /// Marks the lines whose gist changed since the last refresh, or that are new, with the time of their news.
    void NoteNews(bool firstRefresh);

    std::vector<Ref<QuestTrackLine>> lines;
    Ref<QuestTrackLine> moreLine;
    /// What each line said at the last refresh, by its object's name; none before the first.
    std::optional<std::vector<std::pair<std::string, std::string>>> lastSaid;
    /// The lines' names, taken or changed latest first.
    std::vector<std::string> latestFirst;
    /// The quests listed as the talk under way began.
    std::vector<std::string> takenBeforeTalk;
    /// Each line's gist at the last refresh, and when it last changed, by its object's name.
    std::map<std::string, std::string> lastGist;
    std::map<std::string, float> newsAt;
    /// Lines with news not yet told, which waits for the talk under way to end.
    std::set<std::string> newsInTalk;
    bool isVisible = true;
    bool stale = true;
    bool noteShown = false;
};

}  // namespace mirelo
