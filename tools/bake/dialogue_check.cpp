// Fails the bake when a conversation or quest names something that does not exist. dialogue/lib/names.lua says what the
// functions' arguments name, and where the other lists of names are.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>
#include <set>

#include "engine/dialogue/dialogue_database.h"
#include "engine/script/data.h"
#include "engine/script/lua_state.h"
#include "job.h"
#include "script.h"

namespace mirelo::bake {
namespace {

// Gathers the known names while it is constructed, then holds what the dialogue mentions against
// them. Problems are collected instead of thrown one at a time, so a single bake reports them
// together.
class DialogueCheck {
public:
    explicit DialogueCheck(Job& job) {
        Script script(job);
        const Value config = script.Require("dialogue/lib/names");
        // Maps a function to the kind of thing its first argument names. An empty kind means that
        // the argument is not checked.
        for (const std::string& name : config["functions"].Keys())
            argumentKinds[name] = config["functions"][name].String();
        for (const std::string& kind : config["names"].Keys()) {
            for (const Value& name : config["names"][kind].Items()) names[kind].insert(name.String());
        }
        for (const std::string& path : job.List("items")) {
            if (!path.ends_with(".lua")) continue;
            for (const Value& row : script.Require(path.substr(0, path.rfind('.'))).Items())
                names["item"].insert(row["name"].String(""));
        }
        for (const std::string& path : job.List("dialogue")) {
            if (path.ends_with(".talk")) database.MergeConversations(job.Read(path), path);
            // Files under lib/ are code for the others to use, not dialogue data, so they are not
            // merged.
            if (!path.ends_with(".lua") || path.find("/lib/") != std::string::npos) continue;
            // The parsed file is kept as well as merged, because Run reads triggers, pointers and
            // givers from the files themselves.
            database.Merge(files.emplace_back(Data::Parse(job.Read(path), path)));
        }
        // Names are taken once all files are merged, since a conversation may mention an actor or
        // quest from a file that comes later.
        for (const Actor& actor : database.actors) names["actor"].insert(actor.name);
        for (const Quest& quest : database.quests) names["quest"].insert(quest.title);
        for (const Conversation& conversation : database.conversations)
            names["conversation"].insert(conversation.title);
        names["place"].insert(database.locations.begin(), database.locations.end());
        // Running the dialogue's own functions defines them as globals, which is how CheckCall
        // recognises a call to one that the names file doesn't list.
        for (const auto& [place, source] : database.functions) lua.Run(source, place);
    }

    std::vector<std::string> Run() {
        for (const auto& [place, source] : database.functions) CheckLua(source, place);
        for (const Conversation& conversation : database.conversations) {
            for (const DialogueEntry& entry : conversation.entries) CheckEntry(entry, PlaceOf(conversation, entry));
        }
        for (const Actor& actor : database.actors) {
            const auto food = actor.fields.find("FavoriteFood");
            if (food != actor.fields.end()) Expect("recipe", food->second.AsText(), actor.name);
        }
        for (const Data& file : files) {
            CheckTriggers(file["triggers"]);
            for (const Data& quest : file["quests"].Items()) {
                CheckTriggers(quest["triggers"]);
                CheckTriggers(quest["pointers"]);
                CheckGiver(quest["giver"]);
                for (const Data& entry : quest["entries"].Items()) CheckText(entry.Text(), entry.Where());
            }
        }
        return problems;
    }

private:
    void CheckEntry(const DialogueEntry& entry, const std::string& place) {
        if (!entry.speaker.empty()) Expect("actor", entry.speaker, place);
        if (!entry.jump.empty()) Expect("conversation", entry.jump, place);
        // A condition is an expression, and "return " makes it a chunk that Lua can parse. An
        // empty condition becomes a bare return, which is valid too.
        CheckLua("return " + entry.condition, place);
        CheckLua(entry.script, place);
        CheckText(entry.text, place);
        for (const SequenceStep& step : entry.sequence) {
            Expect("command", step.command, place);
            if (step.command == "Face") Expect("expression", step.parameters.at(0), place);
        }
    }

    void CheckTriggers(const Data& triggers) {
        for (const Data& trigger : triggers.Items()) {
            CheckLua("return " + trigger["when"].Text(""), trigger.Where());
            CheckLua(trigger["script"].Text(""), trigger.Where());
        }
    }

    void CheckGiver(const Data& giver) {
        // A quest may do without a giver.
        if (!giver) return;
        Expect("actor", giver["to"].Text(), giver.Where());
        CheckLua("return " + giver["when"].Text(""), giver.Where());
    }

    void CheckText(const std::string& text, const std::string& place) {
        static const std::regex kInsert(R"(\{([^}]*)\})");
        // Braces in a text hold an expression: "Hi {GetName()}!" has "return GetName()" checked.
        // The insert ends at the first closing brace.
        ForEach(text, kInsert, [&](const std::smatch& match) { CheckLua("return " + match.str(1), place); });
    }

    void CheckLua(const std::string& source, const std::string& place) {
        // The game's functions start with a capital; Lua's own do not.
        static const std::regex kCall(R"re((?:^|[^\w.:])([A-Z]\w*)\s*\(\s*(?:"([^"]*)")?)re");
        // Takes both Actor.Rose and Actor["Old Rose"]. Only one of the two groups matches and the
        // other is empty, so joining them below gives the name either way.
        static const std::regex kActor(R"re(\bActor(?:\.(\w+)|\["([^"]*)"\]))re");
        // Covers comparisons with == as well as with ~=.
        static const std::regex kPlace(R"re(CurrentLocation\s*[=~]=\s*"([^"]*)")re");
        try {
            lua.Check(source, place);
        } catch (const ScriptError& error) {
            // The patterns below work on plain text, so they still run on a source that does not
            // parse and may add further problems.
            problems.push_back(error.what());
        }
        // The character before the name may not be a letter, digit, underscore, dot or colon, so
        // bag.Add( and bag:Add( are passed over. HasItem("Rose", 2) gives the name HasItem and the
        // argument Rose.
        ForEach(source, kCall, [&](const std::smatch& call) { CheckCall(call, place); });
        ForEach(source, kActor, [&](const std::smatch& match) { Expect("actor", match.str(1) + match.str(2), place); });
        ForEach(source, kPlace, [&](const std::smatch& match) { Expect("place", match.str(1), place); });
    }

    // A function the names file doesn't list has to be a global in the Lua state. For a listed one
    // the argument is checked only when it is a literal in double quotes: HasItem(gift) passes,
    // while HasItem("") is looked up as an empty name.
    void CheckCall(const std::smatch& call, const std::string& place) {
        const auto known = argumentKinds.find(call.str(1));
        if (known == argumentKinds.end()) {
            if (!lua.HasGlobal(call.str(1))) Expect("function", call.str(1), place);
        } else if (call[2].matched && !known->second.empty()) {
            Expect(known->second, call.str(2), place);
        }
    }

    static void ForEach(const std::string& text, const std::regex& pattern, auto visit) {
        std::for_each(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator(), visit);
    }

    void Expect(const std::string& kind, const std::string& name, const std::string& place) {
        // A kind without a list gets an empty set here, so each name looked up under it is
        // reported instead of slipping through.
        if (!names[kind].contains(name))
            problems.push_back(fmt::format("{}: there is no {} \"{}\"", place, kind, name));
    }

    DialogueDatabase database;
    std::vector<Data> files;
    LuaState lua;
    std::map<std::string, std::string> argumentKinds;
    std::map<std::string, std::set<std::string>> names;
    std::vector<std::string> problems;
};

void BakeDialogue(Job& job) {
    const std::vector<std::string> problems = DialogueCheck(job).Run();
    // Thrown before anything is written, so a faulty dialogue yields no output; the baker prints
    // the joined lines as the error of this one job.
    if (!problems.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\n")));
    job.Write(job.Path(), job.Text());
}

// One job checks the whole folder.
const AddKind kDialogue({"dialogue", 1, "dialogue/", "village.lua", BakeDialogue});

}  // namespace
}  // namespace mirelo::bake
