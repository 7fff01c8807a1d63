#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/runtime.h"

namespace mirelo {

/// The full path of a file in the data folder, where saves and preferences live.
std::string DataPath(std::string_view fileName);

/// Small values that belong to this machine rather than to a saved game. Changes reach the disk with the frame's end.
class Preferences : public Service {
public:
    Preferences();
    ~Preferences() override { Flush(); }

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);

    /// True once after a damaged file was set aside and the defaults taken, for the player to be told.
    bool TakeResetFromDamage() { return std::exchange(resetFromDamage, false); }

private:
    void Flush();
    void KeepDamagedAside(std::string_view damaged);

    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
    bool resetFromDamage = false;
    /// The damaged file could not be copied aside, so it is never written over.
    bool keptOff = false;
};

}  // namespace mirelo
