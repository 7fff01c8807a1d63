/*
 * Holds preferences as texts by key in memory and stores them as one JSON list of entries. The
 * constructor loads the file, setters only mark a change, and Flush writes the whole list if
 * something changed. A file that cannot be read is copied aside before the defaults may replace
 * it.
 */
#include "engine/save/preferences.h"

#include <charconv>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/record.h"

namespace mirelo {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kDamagedFileName = "preferences.damaged.json";

struct Entry {
    std::string key;
    std::string value;

    void Describe(RecordFields& field) { field("key", key), field("value", value); }
};

template <class T>
T Parsed(const std::string& text, T fallback) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, but "12a" stops early and gives the
    // fallback, as do an empty text and a number too large for the type.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

}  // namespace

std::string DataPath(std::string_view fileName) {
    return fmt::format("{}/{}", Runtime::Current().options.dataFolder, fileName);
}

Preferences::Preferences() {
    // Registered before the early return below, so that a first run without a file still saves its
    // changes.
    RunEvery(Phase::Audio, [this] { Flush(); });
    const auto text = ReadFile(DataPath(kFileName));
    if (!text) return;
    try {
        // The list is read in full before the first entry is moved. Of two entries with one key,
        // the later wins.
        for (Entry& entry : Deserialize<std::vector<Entry>>(*text)) values[entry.key] = std::move(entry.value);
    } catch (const RecordError& error) {
        LogWarning("{} is damaged ({}); using the defaults", DataPath(kFileName), error.what());
        KeepDamagedAside(*text);
    }
}

void Preferences::KeepDamagedAside(std::string_view damaged) {
    values.clear();
    resetFromDamage = true;
    // Without a copy kept, the defaults must not write over the only one.
    keptOff = !WriteFileAtomically(DataPath(kDamagedFileName), damaged);
    if (keptOff) LogWarning("cannot keep a copy of the damaged {}; leaving it as it is", DataPath(kFileName));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Parsed(GetString(key), fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}
void Preferences::SetString(std::string_view key, std::string value) {
    // Compared before the old value is overwritten. Has is asked as well because a missing key
    // reads as an empty text, and storing an empty text under a new key is a change too.
    changed |= !Has(key) || GetString(key) != value;
    values[std::string(key)] = std::move(value);
}

void Preferences::Flush() {
    // The mark is cleared first, whatever follows, so a write that fails is tried again only after
    // another change.
    if (!std::exchange(changed, false) || keptOff || Runtime::Current().options.dataFolder.empty()) return;
    std::vector<Entry> entries;
    for (const auto& [key, value] : values) entries.push_back({key, value});
    if (!WriteFileAtomically(DataPath(kFileName), Serialize(entries) + "\n"))
        LogWarning("cannot write {}", DataPath(kFileName));
}

}  // namespace mirelo
