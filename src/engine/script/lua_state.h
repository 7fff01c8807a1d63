#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/script/data.h"
#include "engine/script/script_value.h"

struct lua_State;

namespace mirelo {

/// A sandboxed Lua interpreter: the base, math, string, table and utf8 libraries and nothing that reaches outside.
/// Every run has a budget of instructions and memory, so an endless script is stopped. Faults throw ScriptError.
class LuaState {
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Runs source text and returns its first result. `name` leads any error message. May be called re-entrantly.
    ScriptValue Run(std::string_view source, std::string_view name);
    /// As Run, for a result that is a tree of tables.
    Data RunForData(std::string_view source, std::string_view name);
    /// Checks the syntax without running anything.
    void Check(std::string_view source, std::string_view name);

    /// Makes a global function. What it throws stops the calling script.
    void Register(const std::string& name, ScriptFunction function);
    void Unregister(const std::string& name);
    /// Whether a global of this name exists, be it a registered function or a part of the libraries.
    bool HasGlobal(const std::string& name) const;
    /// Offers `require("folder/name")`, which runs assets/folder/name.lua once and returns its result.
    void AllowRequire();

    /// Instructions that one run may take.
    long long instructionBudget = 2'000'000;

private:
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
    static int CallRegistered(lua_State* state);
    static LuaState& Of(lua_State* state);
    void Load(std::string_view source, std::string_view name);
    void Execute(std::string_view source, std::string_view name);

    std::map<std::string, ScriptFunction, std::less<>> functions;
    size_t bytesInUse = 0;
    long long instructionsLeft = 0;
    int depth = 0;
    lua_State* state = nullptr;
};

}  // namespace mirelo
