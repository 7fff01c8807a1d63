/*
 * Runs Lua data files and gives typed, read-only access to the trees they return. Load caches one
 * tree per path, and Parse runs the source in a LuaState of its own that is gone when the tree
 * comes back. Each Data shares ownership of the whole file, points at one node and carries the key
 * that led there, so a getter deep in the tree can name the exact entry in its error. A null node
 * stands for a missing entry.
 */
#include "engine/script/data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"
#include "engine/script/lua_state.h"

namespace mirelo {
namespace {

// Data files may lay out a whole village in loops.
constexpr long long kDataInstructionBudget = 200'000'000;

std::string_view Describe(const Data::Node* node) {
    if (!node) return "nothing";
    if (node->isTable) return "a table";
    if (node->value.IsText()) return "a text";
    return node->value.IsNumber() ? "a number" : "true or false";
}

bool Exists(const Data::Node& node) {
    return node.isTable || !node.value.IsNil();
}

}  // namespace

// Lives on the heap and is const, so node pointers into it stay valid for as long as any Data
// shares it.
struct Data::File {
    Node root;
    std::string name;
};

Data::Data(Node root, std::string name) : file(std::make_shared<const File>(File{std::move(root), std::move(name)})) {
    // A file that returns nothing yields a false Data that still knows its name for messages.
    if (Exists(file->root)) node = &file->root;
}

Data Data::Parse(std::string_view source, std::string_view name) {
    LuaState lua;
    lua.instructionBudget = kDataInstructionBudget;
    lua.AllowRequire();
    return lua.RunForData(source, name);
}

Data Data::Load(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::string, Data, std::less<>> loaded;
    // Held while the file runs, so a second thread asking for it waits instead of running it
    // again. Parse must not lead back to Load, as this mutex is not recursive; require reads its
    // files directly.
    const std::scoped_lock lock(mutex);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const auto source = ReadFile(AssetPath(path));
    if (!source) throw ScriptError(fmt::format("{}: cannot be read", path));
    // The right side is evaluated first, so a file that throws leaves no entry and is tried again
    // on the next call.
    return loaded[std::string(path)] = Parse(*source, path);
}

std::vector<Data> Data::LoadFolder(std::string_view folder) {
    std::vector<Data> files;
    for (const std::string& path : ListAssets(folder, ".lua")) {
        if (path.find("/lib/") == std::string::npos) files.push_back(Load(path));
    }
    return files;
}

Data Data::Child(const Node* child, std::string_view step) const {
    Data data;
    data.file = file;
    // A list with holes holds nil nodes; they count as missing, just like an index past the end.
    data.node = child && Exists(*child) ? child : nullptr;
    // Under "[3]" the step "price" gives "[3].price", and under "toys" the step "[3]" gives
    // "toys[3]".
    data.key = key.empty() || step.starts_with('[') ? key : key + '.';
    data.key += step;
    return data;
}

// A missing entry reads as an empty table, so data["a"]["b"] fails only when a getter is called,
// and then names "a.b".
const Data::Node& Data::Table() const {
    static const Node kEmpty;
    if (node && !node->isTable) Expected("a table");
    return node ? *node : kEmpty;
}

Data Data::operator[](std::string_view name) const {
    const auto& fields = Table().fields;
    // A binary search, so the fields of every node must be sorted by name; ToNode in lua_state.cpp
    // sees to that.
    const auto found =
        std::ranges::lower_bound(fields, name, {}, [](const auto& f) -> std::string_view { return f.first; });
    return Child(found != fields.end() && found->first == name ? &found->second : nullptr, name);
}

Data Data::operator[](int index) const {
    // The key counts from 1 as Lua does, so index 2 is reported as [3]. Size is 0 for a missing
    // entry, which keeps the null node from being read.
    return Child(index >= 0 && index < Size() ? &node->items[index] : nullptr, fmt::format("[{}]", index + 1));
}

int Data::Size() const {
    return static_cast<int>(Table().items.size());
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Fields() const {
    std::vector<std::pair<std::string, Data>> fields;
    for (const auto& [name, child] : Table().fields) fields.emplace_back(name, Child(&child, name));
    return fields;
}

bool Data::Bool() const {
    if (!node || !node->value.IsBool()) Expected("true or false");
    return node->value.AsBool();
}

float Data::Float() const {
    if (!IsNumber()) Expected("a number");
    // In Lua 1/0 is infinite and 0/0 is not a number; both count as numbers up to this point.
    if (!std::isfinite(node->value.AsFloat())) Fail("the number is not finite");
    return node->value.AsFloat();
}

int Data::Int() const {
    // 3.0 passes, while 2.5 equals no int and is refused.
    if (!IsNumber() || node->value.AsDouble() != node->value.AsInt()) Expected("a whole number");
    return node->value.AsInt();
}

std::string Data::Text() const {
    if (!IsText()) Expected("a text");
    return node->value.AsText();
}

Vec2 Data::Vector2() const {
    if (!IsTable() || Size() != 2) Expected("{x, y}");
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Data::Vector3() const {
    if (!IsTable() || Size() != 3) Expected("{x, y, z}");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color Data::Colour() const {
    std::string digits = Text();
    if (digits.starts_with('#')) digits.erase(0, 1);
    // Six digits mean opaque: "#336699" becomes "336699ff" and reads as 0.2, 0.4, 0.6 and 1.
    if (digits.size() == 6) digits += "ff";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the end, or a text such as "33669g" would pass with only its leading
    // digits read.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) Expected("a colour, rrggbb");
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<std::string> Data::Texts() const {
    std::vector<std::string> texts;
    for (const Data& item : Items()) texts.push_back(item.Text());
    return texts;
}

// The result is a position, so callers that cast it to an enumeration must list the names in the
// order of its values.
int Data::OneOf(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, Text());
    if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", Text(), fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

ScriptValue Data::Value() const {
    if (IsTable()) Expected("a plain value");
    // A missing entry gives nil here instead of an error.
    return node ? node->value : ScriptValue();
}

std::string Data::Where() const {
    const std::string name = file ? file->name : "no file";
    return key.empty() ? name : name + ": " + key;
}

void Data::Fail(std::string_view reason) const {
    throw ScriptError(fmt::format("{}: {}", Where(), reason));
}

void Data::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Describe(node)));
}

}  // namespace mirelo
