/*
 * Holds the script layer to its limits and its error messages: Lua runs in a sandbox and is
 * stopped when it runs away, data scripts become trees that can name a bad entry, and text tables
 * merge from several files. The inputs are short inline texts, so the line numbers and paths in
 * the expected messages can be counted by hand.
 */
#include "engine/dialogue/localization.h"
#include "engine/script/data.h"
#include "engine/script/lua_state.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LuaStateTest, NothingReachesOutsideTheSandbox) {
    LuaState lua;
    for (const char* name : {"io", "os", "package", "debug", "require", "load", "dofile", "loadfile", "pcall"}) {
        EXPECT_FALSE(lua.HasGlobal(name)) << name;
    }
    // Precompiled Lua chunks start with the escape byte, and these must be refused.
    EXPECT_THROW(lua.Run("\x1bLuaT", "binary"), ScriptError);
}

TEST(LuaStateTest, RunawayScriptsAreStoppedAndTheStateLivesOn) {
    LuaState lua;
    EXPECT_THAT([&] { lua.Run("\nwhile true do end", "spin"); }, ThrowsMessage<ScriptError>(HasSubstr("spin:2:")));
    EXPECT_THROW(lua.Run("local s = 'x' while true do s = s .. s end", "hoard"), ScriptError);
    EXPECT_THROW(lua.RunForData("local t = {} t.t = t return t", "cycle"), ScriptError);
    EXPECT_EQ(lua.Run("return 6 * 7", "sum").AsText(), "42");
}

TEST(LuaStateTest, RegisteredFunctionsCheckTheirArguments) {
    LuaState lua;
    lua.Register("Twice", [](const ScriptArgs& args) { return args.Int(0) * 2; });
    EXPECT_EQ(lua.Run("return Twice(2.9)", "call").AsInt(), 4);
    // A text, a missing argument, NaN and a number too large for an int. The message counts
    // arguments from 1, although args.Int counts from 0.
    for (const char* call : {"Twice('a')", "Twice()", "Twice(0/0)", "Twice(1e300)"}) {
        EXPECT_THAT([&] { lua.Run(call, "call"); }, ThrowsMessage<ScriptError>(HasSubstr("Twice: argument 1")));
    }
    lua.Unregister("Twice");
    EXPECT_FALSE(lua.HasGlobal("Twice"));
}

TEST(DataTest, ReadsATreeAndNamesTheBadEntry) {
    const Data data = Data::Parse("return {toys = {{at = {1, 2, 3}, tint = 'ff0000'}, {price = 'ten'}}}", "shop.lua");
    EXPECT_EQ(data["toys"][0]["at"].Vector3(), Vec3(1, 2, 3));
    EXPECT_EQ(data["toys"][0]["tint"].Colour(), Color::Hex(0xff0000));
    EXPECT_EQ(data["toys"][0]["price"].Int(5), 5);
    EXPECT_TRUE(data["hats"].Items().empty());
    // A default stands in for a missing entry, as above, but not for one of the wrong type. The
    // path counts as Lua does, so index 1 here reads toys[2].
    EXPECT_THAT([&] { data["toys"][1]["price"].Float(5); },
                ThrowsMessage<ScriptError>("shop.lua: toys[2].price: expected a number, found a text"));
}

TEST(TextTableTest, MergesFilesAndFallsBackToEnglish) {
    TextTable table;
    table.Merge("Hello = Hi\\nthere\nBroken | one\n", "a.txt");
    table.Merge("# greetings\nHello | zh | tw | | Hallo | pt | it | fr | ko | Hola\n", "b.txt");
    table.Merge("Hello | zh | tw | ja | Servus | pt | it | fr | ko | Hola\n", "c.txt");
    table.Merge("Hello = Hi\\nthere\nHello = Hello\n", "d.txt");
    EXPECT_EQ(table.Get("Hello", "de"), "Hallo");
    EXPECT_EQ(table.Get("Hello", "ja"), "ja");
    EXPECT_EQ(table.Get("Unknown", "de"), "Unknown");
    EXPECT_EQ(table.Get("Hello", "en"), "Hi\nthere");
    EXPECT_THAT(table.Problems(), testing::ElementsAre(HasSubstr("a.txt:2"), HasSubstr("c.txt:1: \"Hello\""),
                                                       HasSubstr("d.txt:2: \"Hello\"")));
    EXPECT_TRUE(table.Has("Hello", "de"));
    EXPECT_FALSE(table.Has("Hello", "xx") || table.Has("Unknown", "en"));
    EXPECT_THAT(TextTable::Global().Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mirelo
