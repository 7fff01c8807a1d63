/*
 * Turns the text of a .talk file into conversations whose entries link to each other by index. The
 * lines are first stacked into trees by their indentation, one list for each title, and a Compiler
 * then works through each list from its end to its start. Every compiling step takes the index of
 * the entry that comes after it and returns the index at which its own part is entered. A fault
 * ends the whole parse with a ScriptError, so no half-read file is returned.
 */
#include "engine/dialogue/conversation.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/strings.h"
#include "engine/script/script_value.h"

namespace mirelo {
namespace {

/// A line of the file with the lines indented under it.
struct Statement {
    int line = 0;
    size_t indent = 0;
    std::string text;
    std::vector<Statement> body;

    // The keyword must be the whole text or be followed by a space, so "iffy" is no `if` and
    // "*Yes" is no response.
    bool Is(std::string_view keyword) const {
        return text.starts_with(keyword) && (text.size() == keyword.size() || text[keyword.size()] == ' ');
    }
    // Cuts by length alone, so the caller must already know that the text begins with the keyword.
    std::string After(std::string_view keyword) const {
        return std::string(Trim(std::string_view(text).substr(keyword.size())));
    }
};
using Block = std::span<const Statement>;

[[noreturn]] void Reject(std::string_view file, int line, std::string_view reason) {
    throw ScriptError(fmt::format("{}:{}: {}", file, line, reason));
}

// Goes down through the last statement of each level until the new one is no deeper. With indents
// 0, 4 and 2, the third line is deeper than the first, so it enters that body, meets the 4 there
// and is rejected as uneven.
void Nest(std::vector<Statement>& block, Statement statement, std::string_view file) {
    if (!block.empty() && statement.indent > block.back().indent) {
        return Nest(block.back().body, std::move(statement), file);
    }
    if (!block.empty() && statement.indent != block.back().indent) Reject(file, statement.line, "uneven indentation");
    block.push_back(std::move(statement));
}

/// Turns statements into entries from last to first, so that each already knows the entry that follows it.
class Compiler {
public:
    explicit Compiler(Conversation& conversation) : conversation(conversation) {}

    // An empty block gives back `next`, so a statement with nothing under it leads straight on.
    // For "Ann: Hi" and "Ann: Bye" with `next` 0, Bye becomes entry 1 with a link to 0, Hi becomes
    // entry 2 with a link to 1, and 2 is returned.
    int CompileBlock(Block block, int next) {
        while (!block.empty()) {
            const Block group = block.last(LastGroupSize(block));
            next = CompileGroup(group, next);
            block = block.first(block.size() - group.size());
        }
        return next;
    }

    // Gives an index rather than a pointer, because the vector may move its entries as it grows.
    int Add(DialogueEntry entry) {
        conversation.entries.push_back(std::move(entry));
        return static_cast<int>(conversation.entries.size()) - 1;
    }

private:
    /// Responses in a row form one menu, and an `if` belongs with its `elif`s and `else`.
    static size_t LastGroupSize(Block block) {
        // The block must not be empty. For a speech, an `if`, an `elif` and an `else`, the walk
        // back from the `else` stops at the `if` and the size is 3.
        size_t first = block.size() - 1;
        if (block.back().Is("*")) {
            while (first > 0 && block[first - 1].Is("*")) --first;
        } else {
            while (first > 0 && (block[first].Is("elif") || block[first].Is("else"))) --first;
        }
        return block.size() - first;
    }

    int CompileGroup(Block group, int next) {
        const Statement& first = group.front();
        if (first.Is("*")) return CompileMenu(group, next);
        if (first.Is("if")) return CompileBranches(group, next);
        // Several statements that begin with neither a response nor an `if` mean that the walk
        // back from an `elif` or `else` met something else first.
        if (group.size() > 1 || first.Is("elif") || first.Is("else")) Fail(group.back(), "no 'if' comes before this");
        if (first.Is("any")) return CompileAny(first, next);
        // The lines under a plain statement come after it, so they are compiled first and their
        // start becomes its link.
        return CompileSingle(first, CompileBlock(first.body, next));
    }

    int CompileMenu(Block responses, int next) {
        DialogueEntry menu{.line = responses.front().line};
        for (const Statement& statement : responses) {
            DialogueEntry response{.line = statement.line, .text = statement.After("*"), .isResponse = true};
            if (const size_t at = response.text.find(" [if "); at != std::string::npos) {
                if (!response.text.ends_with(']')) Fail(statement, "the condition lacks its ]");
                // The 5 skips " [if " and the 6 also drops the closing bracket: in "Yes [if x]"
                // `at` is 3 and the size 10, which leaves one character from 8, "x". The text is
                // cut to "Yes" only afterwards, as the condition is read from it.
                response.condition = response.text.substr(at + 5, response.text.size() - at - 6);
                response.text.resize(at);
            }
            response.links = {CompileBlock(statement.body, next)};
            menu.links.push_back(Add(std::move(response)));
        }
        // Comes last, so that the talk goes on after the menu when no response is valid.
        menu.links.push_back(next);
        return Add(std::move(menu));
    }

    int CompileBranches(Block branches, int next) {
        DialogueEntry fork{.line = branches.front().line};
        for (const Statement& statement : branches) {
            if (statement.body.empty()) Fail(statement, "nothing is indented under this");
            const std::string condition = statement.After(statement.Is("if")     ? "if"
                                                          : statement.Is("elif") ? "elif"
                                                                                 : "else");
            // Both sides are true for a bare `else` and both false for an `if` with a condition; a
            // bare `if` or an `else` with words after it makes them differ.
            if (condition.empty() != statement.Is("else"))
                Fail(statement, "'if' and 'elif' need a condition, 'else' none");
            const int body = CompileBlock(statement.body, next);
            // The links keep the order of the file, which matters because the first valid one is
            // taken.
            fork.links.push_back(Add({.line = statement.line, .condition = condition, .links = {body}}));
        }
        fork.links.push_back(next);
        return Add(std::move(fork));
    }

    int CompileAny(const Statement& any, int next) {
        if (any.body.empty()) Fail(any, "nothing is indented under this");
        DialogueEntry pick{.line = any.line, .pickAtRandom = true};
        for (const Statement& choice : any.body) {
            // An `if` in here is one choice with a condition, not a fork, so it needs an entry of
            // its own that carries the condition. Each choice is compiled as a group of one and
            // goes on at `next`.
            pick.links.push_back(choice.Is("if") ? Add({.line = choice.line,
                                                        .condition = choice.After("if"),
                                                        .links = {CompileBlock(choice.body, next)}})
                                                 : CompileGroup({&choice, 1}, next));
        }
        return Add(std::move(pick));
    }

    int CompileSingle(const Statement& statement, int next) {
        DialogueEntry entry{.line = statement.line, .links = {next}};
        if (statement.Is("do")) {
            entry.script = statement.After("do");
        } else if (statement.Is("play")) {
            entry.sequence = ParseSequence(statement);
        } else if (statement.Is("goto")) {
            entry.jump = statement.After("goto");
            // The other conversation takes over, so nothing here follows.
            entry.links.clear();
        } else if (statement.text == "end") {
            // The whole text must match: a longer one that starts with this word is read as
            // speech.
            entry.links.clear();
        } else {
            ParseSpeech(statement, entry);
        }
        return Add(std::move(entry));
    }

    void ParseSpeech(const Statement& statement, DialogueEntry& entry) const {
        // The first colon with a space after it divides the line, so the spoken text may hold
        // further ones.
        const size_t colon = statement.text.find(": ");
        if (colon == std::string::npos) Fail(statement, "expected 'Speaker: line'");
        entry.text = Trim(std::string_view(statement.text).substr(colon + 2));
        entry.speaker = statement.text.substr(0, colon);
        if (const size_t open = entry.speaker.find(" ("); open != std::string::npos && entry.speaker.ends_with(')')) {
            // In "Ann (Happy): Hi" `open` is 3 and `colon` 11, so five characters from 5 give
            // "Happy". The name is shortened to "Ann" after that, since the face is read from it.
            entry.sequence = {{"Face", {entry.speaker.substr(open + 2, colon - open - 3), "speaker"}}};
            entry.speaker.resize(open);
        }
    }

    std::vector<SequenceStep> ParseSequence(const Statement& statement) const {
        std::vector<SequenceStep> steps;
        const std::string sequence = statement.After("play");
        for (const auto& piece : Split(sequence, ';')) {
            const std::string_view call = Trim(piece);
            const size_t open = call.find('(');
            if (open == std::string_view::npos || !call.ends_with(')')) Fail(statement, "expected Command(parameters)");
            SequenceStep& step = steps.emplace_back(SequenceStep{std::string(call.substr(0, open)), {}});
            // The text between the brackets: for "Wait(1)" `open` is 4 and the size 7, which
            // leaves one character from 5.
            for (const auto& parameter : Split(call.substr(open + 1, call.size() - open - 2), ',')) {
                step.parameters.emplace_back(Trim(parameter));
            }
        }
        return steps;
    }

    [[noreturn]] void Fail(const Statement& statement, std::string_view reason) const {
        Reject(conversation.file, statement.line, reason);
    }

    Conversation& conversation;
};

}  // namespace

std::string PlaceOf(const Conversation& conversation, const DialogueEntry& entry) {
    return fmt::format("{}:{} ({})", conversation.file, entry.line, conversation.title);
}

std::vector<Conversation> ParseConversations(std::string_view source, std::string_view file) {
    std::vector<Conversation> conversations;
    std::vector<std::vector<Statement>> blocks;
    int number = 0;
    for (const auto& rawLine : Split(source, '\n')) {
        // Counted before blank lines and comments are skipped, so that messages name the true
        // line.
        ++number;
        const std::string_view text = Trim(rawLine);
        if (text.empty() || text.starts_with('#')) continue;
        if (text.starts_with("== ")) {
            conversations.push_back({.title = std::string(Trim(text.substr(3))), .file = std::string(file)});
            blocks.emplace_back();
            continue;
        }
        if (blocks.empty()) Reject(file, number, "expected '== Title' first");
        // The indent is counted in characters of the raw line, where a tab counts as one, as a
        // space does.
        Nest(blocks.back(), {number, rawLine.find_first_not_of(" \t"), std::string(text), {}}, file);
    }
    for (size_t i = 0; i < conversations.size(); ++i) {
        // Compiling waits until all lines are read, because the compiler keeps a reference to its
        // conversation, and adding another to the list could move it.
        Compiler compiler(conversations[i]);
        // Entry 0 is blank and has no links: the end that the last statements lead to, and the
        // start of a conversation without any lines.
        conversations[i].start = compiler.CompileBlock(blocks[i], compiler.Add({}));
    }
    return conversations;
}

}  // namespace mirelo
