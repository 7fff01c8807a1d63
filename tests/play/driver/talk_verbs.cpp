/*
 * Lets play scripts ask how the dialogue, the quests, the alerts and the game clock stand now.
 * Each function takes the call's arguments as one Value, indexed from 0, reads the game's shared
 * state and answers with a Value; none uses the Play it is handed. kVerbs pairs them with the
 * names that scripts call. Nil stands for nothing to tell, such as no line or no alert, while a
 * missing or mistyped text argument throws.
 */
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/text_reader.h"
#include "engine/dialogue/ui/talk_panel.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

// Anything that is not nil, a boolean or a number is read as text.
Value ToValue(const ScriptValue& value) {
    if (value.IsNil()) return {};
    if (value.IsBool()) return value.AsBool();
    return value.IsNumber() ? Value(value.AsDouble()) : Value(value.AsText());
}

// With one argument, the state of the whole quest; with a second, the number of an entry, that
// entry's state.
Value QuestStateOf(Play&, const Value& args) {
    const std::string& quest = args[0].Text();
    if (!Dialogue().database.FindQuest(quest)) throw std::runtime_error("there is no quest " + quest);
    return std::string(
        QuestStateName(args[1].IsNil() ? Story().GetQuestState(quest) : Story().GetEntryState(quest, args[1].Int())));
}

Value CurrentLine(Play&, const Value&) {
    const DialogueLine* line = Dialogue().Line();
    if (!line) return {};
    const bool typing = FindComponent<TalkPanel>()->typewriter->IsTyping();
    return Value::Table({{"speaker", line->actor}, {"text", line->text.Plain()}, {"typing", typing}});
}

Value Responses(Play&, const Value&) {
    std::vector<std::string> texts;
    for (const FormattedText& response : Dialogue().Responses()) texts.push_back(response.Plain());
    return texts;
}

Value InEnglish(Play&, const Value& args) {
    // One reader for each language, kept between calls: try_emplace builds one only when the
    // language has none yet.
    static std::map<std::string, TextReader, std::less<>> readers;
    const std::string& language = Use<Localization>().Language();
    const auto reader = readers.try_emplace(language, TextTable::Global(), language).first;
    return reader->second.English(args[0].Text());
}

Value Alert(Play&, const Value&) {
    const std::string_view text = Use<Alerts>().Current();
    // Nil rather than an empty text, which Lua would count as true.
    return text.empty() ? Value() : Value(AsRead(text));
}

Value TalkTarget(Play&, const Value&) {
    SceneObject* target = MireloGlobal::player()->prompt->TalkOffer();
    // Names the topmost object above the target, not the target itself.
    return target ? Value(target->TopParent().name) : Value();
}

Value GameClock(Play&, const Value&) {
    const TimeDateManager& clock = *MireloGlobal::timeDate();
    return Value::Table({{"hour", clock.Hour24},
                         {"day", clock.Day},
                         {"season", clock.Season},
                         {"weekday", clock.DayName()},
                         {"night", clock.isNight},
                         {"moving", clock.timeMoving}});
}

const Verbs kVerbs{
    {"variable", [](Play&, const Value& args) { return ToValue(Story().GetVariable(args[0].Text())); }},
    {"actor_field",
     [](Play&, const Value& args) { return ToValue(Story().GetActorField(args[0].Text(), args[1].Text())); }},
    {"friendship", [](Play&, const Value& args) -> Value { return Story().Friendship(args[0].Text()); }},
    {"quest_state", QuestStateOf},
    {"talking", [](Play&, const Value&) -> Value { return Dialogue().IsConversationActive(); }},
    {"talk_target", TalkTarget},
    {"line", CurrentLine},
    {"responses", Responses},
    {"translated", [](Play&, const Value& args) -> Value { return Translate(args[0].Text()); }},
    {"in_english", InEnglish},
    {"alert", Alert},
    {"clock", GameClock},
};

}  // namespace
}  // namespace mirelo
