#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace mirelo::bake {

class Job;

/// A value of a `Script`, which it must not outlive. Asking for a type it does not have throws.
class Value {
public:
    Value() = default;
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// False for nil and false.
    explicit operator bool() const;
    bool IsNil() const;
    bool IsNumber() const;
    bool IsTable() const;
    bool IsFunction() const;

    float Number() const;
    float Number(float whenNil) const { return IsNil() ? whenNil : Number(); }
    int Integer(int whenNil = 0) const { return IsNil() ? whenNil : static_cast<int>(Number()); }
    std::string String() const;
    std::string String(std::string_view whenNil) const { return IsNil() ? std::string(whenNil) : String(); }

    /// A table's field; nil for any field of nil.
    Value operator[](const std::string& key) const;
    /// A list's items; none for nil.
    std::vector<Value> Items() const;
    std::vector<float> Numbers() const;
    /// A table's text keys, sorted.
    std::vector<std::string> Keys() const;

    /// Calls a function with numbers and returns its first result.
    Value Call(std::initializer_list<float> arguments = {}) const;

private:
    friend class Script;
    /// Takes the value on top of the stack.
    explicit Value(lua_State* state);
    void Push() const;
    void Expect(int wanted) const;

    lua_State* state = nullptr;
    int reference = -1;
    int type = 0;
};

/// A Lua state for one job, with no access to the machine. It always gives the same result: `math.random` is seeded
/// and `pairs` goes in sorted order. `require "models/lib/flowers"` runs another source once, and
/// `noise(x, y, z)` is smooth noise in about -1..1.
class Script {
public:
    explicit Script(Job& job);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Runs the job's own source and gives what it returns.
    Value Run();
    /// As Lua's `require`.
    Value Require(const std::string& name);

private:
    Job& job;
    lua_State* state;
};

}  // namespace mirelo::bake
