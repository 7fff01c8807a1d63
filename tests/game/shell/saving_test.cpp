/*
 * Exercises saving, preferences, date text and the `MireloGlobal` hub against a running scene and
 * real files on disk. The `Saving` tests fill the jars of two savers, write a slot, then compare
 * the file's text or restart and load it, so what comes back can only have come from disk.
 * Restarting replaces the savers but keeps the files, which is what lets a test plant a damaged
 * file first and start the game on it afterwards.
 */
#include <filesystem>

#include "engine/core/date.h"
#include "engine/save/preferences.h"
#include "engine/save/save_system.h"
#include "engine/save/saver.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/disk_saved_game_data_storer.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Jar {
    std::string label;
    int count = 0;
    float weight = 0;
    std::vector<Vec2> spots;

    // Field order here is key order in the saved record, which the byte-for-byte test depends on.
    void Describe(RecordFields& field) {
        field("label", label), field("count", count), field("weight", weight), field("spots", spots);
    }
};

class JarSaver : public Saver {
public:
    std::string RecordData() override { return Serialize(jar); }
    void ApplyData(const std::optional<std::string>& data) override {
        // Logged before the data is looked at, so a saver with no record still shows up in the
        // load order.
        LogInfo("applied {}", Key());
        if (data) DeserializeInto(*data, jar);
    }

    Jar jar;
};

class Saving : public SceneTest {
protected:
    Saving() { Begin(); }

    // Also called mid-test to stand in for a relaunch: `first` and `second` then point at new
    // savers with empty jars and default flags. The frames must run before `SetActive`, because
    // the loaded scene is dereferenced there.
    void Begin() {
        Restart();
        NewObject().Add<DiskSavedGameDataStorer>();
        Use<Scenes>().Define("Pantry", {});
        Use<Scenes>().Load("Pantry", LoadMode::Additive);
        RunFrames();
        Use<Scenes>().SetActive(*Use<Scenes>().Loaded("Pantry"));
        first = NewObject("First").Add<JarSaver>();
        second = NewObject("Second").Add<JarSaver>();
    }

    bool Load(int slot) {
        bool loaded = false;
        // The result is returned straight away, so the callback has to run inside this call; one
        // that came later would leave `loaded` false and write through a dead reference.
        Use<SaveSystem>().LoadFromSlot(slot, [&](bool worked) { loaded = worked; });
        return loaded;
    }

    std::string File(std::string_view name) { return ReadFile(DataPath(name)).value_or("missing"); }

    Ref<JarSaver> first, second;
};

TEST_F(Saving, ASlotFileHasExactlyTheseBytes) {
    // The quotes and newline get escaped twice, since each record is JSON text stored as a string
    // inside the slot's JSON: `"` becomes `\"` in the record and `\\\"` in the file.
    first->jar = {"a \"b\"\n", -3, 0.1f, {{1, 2.5f}}};
    second->appendSaverTypeToKey = true;
    second->saveAcrossSceneChanges = false;
    ASSERT_TRUE(Use<SaveSystem>().SaveToSlotImmediate(2));
    EXPECT_EQ(
        File("save_2.dat"),
        R"({"m_sceneName":"Pantry","m_list":[{"key":"First","sceneIndex":-1,"data":)"
        R"("{\"label\":\"a \\\"b\\\"\\n\",\"count\":-3,\"weight\":0.1,\"spots\":[{\"x\":1.0,\"y\":2.5}]}"},)"
        R"({"key":"SecondJar","sceneIndex":0,"data":"{\"label\":\"\",\"count\":0,\"weight\":0.0,\"spots\":[]}"}]})"
        "\n");
    // One line per slot, counted from zero, so slot 2 is the third line.
    EXPECT_EQ(File("saveinfo.dat"), "\n\nPantry\n\n\n\n\n");

    Begin();
    EXPECT_EQ(File("saveinfo.dat"), "\n\nNew Terrain Scene\n\n\n\n\n");
    EXPECT_EQ(Use<Preferences>().GetInt("savedgame_lastSlotNum"), 2);
    logLines.clear();
    // `second` is back to its default flags, so its key is "Second" and no longer matches the
    // stored "SecondJar"; it is still applied, and before `first`.
    EXPECT_TRUE(Load(2));
    EXPECT_THAT(logLines, ElementsAre("applied Second", "applied First"));
    EXPECT_EQ(first->jar.label, "a \"b\"\n");
    EXPECT_EQ(first->jar.weight, 0.1f);
}

TEST_F(Saving, RecordsOutliveTheirSaversAndAFailingSaverStopsNoOther) {
    first->jar.count = 7;
    ASSERT_TRUE(Use<SaveSystem>().SaveToSlotImmediate(0));
    // Infinity cannot be written, so `first` fails to record. The save still succeeds, and the
    // record with count 7 from the earlier save stays in use.
    first->jar.weight = kInfinity;
    second->jar.count = 8;
    ASSERT_TRUE(Use<SaveSystem>().SaveToSlotImmediate(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not finite")));
    first->SetEnabled(false);
    Use<SaveSystem>().SaveToSlot(9);
    // `SaveToSlot` only queues the save; the file appears once frames run.
    EXPECT_FALSE(Use<SaveSystem>().HasSavedGameInSlot(9));
    RunFrames();
    EXPECT_THAT(File("save_9.dat"), testing::AllOf(HasSubstr(R"(\"count\":7)"), HasSubstr(R"(\"count\":8)")));
}

TEST_F(Saving, AFailingDiskChangesNothingAndIsReported) {
    ASSERT_TRUE(Use<SaveSystem>().SaveToSlotImmediate(0));
    const std::string before = File("save_0.dat"), index = File("saveinfo.dat");
    // A directory under the temporary file's name keeps that file from being created, so the write
    // fails before the real slot file is touched.
    for (const char* name : {"save_0.dat.tmp", "save_1.dat.tmp"}) std::filesystem::create_directory(DataPath(name));
    first->jar.count = 1;
    EXPECT_FALSE(Use<SaveSystem>().SaveToSlotImmediate(0));
    EXPECT_FALSE(Use<SaveSystem>().SaveToSlotImmediate(1));
    EXPECT_FALSE(Use<SaveSystem>().HasSavedGameInSlot(1));
    EXPECT_EQ(File("save_0.dat") + File("saveinfo.dat"), before + index);

    std::filesystem::remove(DataPath("save_0.dat"));
    std::filesystem::create_directory(DataPath("save_0.dat"));
    EXPECT_FALSE(Use<SaveSystem>().DeleteSavedGameInSlot(0));
    EXPECT_TRUE(Use<SaveSystem>().HasSavedGameInSlot(0));
    EXPECT_TRUE(Use<SaveSystem>().DeleteSavedGameInSlot(3));
    // Two refused saves and one refused delete; deleting slot 3, which was never saved, counts as
    // success.
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Saving, ADamagedSlotIsRefusedAndLeftAlone) {
    // Doubled braces are literal braces to fmt. The record must arrive with its quotes already
    // escaped, as it lands inside a JSON string.
    const auto holding = [](const char* record) {
        return fmt::format(R"({{"m_sceneName":"x","m_list":[{{"key":"First","sceneIndex":-1,"data":"{}"}}]}})", record);
    };
    // The last two would leave count at 1 if handled loosely: 1e39 is beyond float range but
    // follows a valid count, so a record must be refused whole, and 4294967297 is 2^32 + 1, which
    // wraps to 1 in 32 bits.
    for (const std::string& text :
         {std::string(), std::string("{}"), std::string(R"({"m_list":[{"key")"), std::string(R"({"m_list":7})"),
          std::string(100'000, '['), holding(R"({\"count\":\"many\"})"), holding(R"({\"count\":1,\"weight\":1e39})"),
          holding(R"({\"count\":4294967297})")}) {
        ASSERT_TRUE(WriteFileAtomically(DataPath("save_1.dat"), text));
        Begin();
        EXPECT_FALSE(Load(1)) << text.substr(0, 100);
        EXPECT_EQ(first->jar.count, 0);
        EXPECT_EQ(File("save_1.dat"), text);
        TakeErrors();
    }
}

// Unreadable preferences are copied aside before the defaults may replace them, and the player is told once; where no
// copy can be made, the damaged file is never written over.
TEST_F(Saving, DamagedPreferencesAreKeptAsideAndToldOfOnce) {
    const std::string damaged = R"([{"key":"Grass","value")";
    for (const bool copyRefused : {false, true}) {
        // `remove_all` copes with a file, a directory or nothing at all, whichever the previous
        // pass left.
        std::filesystem::remove_all(DataPath("preferences.damaged.json"));
        std::filesystem::remove_all(DataPath("preferences.damaged.json.tmp"));
        if (copyRefused) std::filesystem::create_directory(DataPath("preferences.damaged.json.tmp"));
        ASSERT_TRUE(WriteFileAtomically(DataPath("preferences.json"), damaged));
        Begin();
        Preferences& preferences = Use<Preferences>();
        EXPECT_TRUE(preferences.TakeResetFromDamage()) << copyRefused;
        EXPECT_FALSE(preferences.TakeResetFromDamage()) << "told only once";
        EXPECT_EQ(preferences.GetInt("Grass", 7), 7);
        // Changing a value gives the preferences something to write, which is when the damaged
        // file could be lost.
        preferences.SetInt("Grass", 1);
        RunFrames();
        if (copyRefused) {
            EXPECT_EQ(File("preferences.json"), damaged);
        } else {
            EXPECT_EQ(File("preferences.damaged.json"), damaged);
            EXPECT_NE(File("preferences.json").find("Grass"), std::string::npos);
        }
        TakeErrors();
    }
}

TEST(SaveDates, ReadBackWhateverTheirZone) {
    // 14:05:09 at +01:00 is 13:05:09 UTC; the half second is dropped.
    EXPECT_EQ(ParseIsoDate("2025-03-03T14:05:09.5000000+01:00"), 1'741'007'109);
    EXPECT_EQ(ParseIsoDate(FormatIsoDate(1'741'007'109)), 1'741'007'109);
    EXPECT_EQ(ParseIsoDate("yesterday"), std::nullopt);
}

using Hub = SceneTest;

TEST_F(Hub, AnswersOnlyWhileItExistsAndReleasesTheInterfaceLate) {
    // No hub exists yet, so the call has no effect and paused reads false.
    MireloGlobal::SetPaused(true);
    EXPECT_FALSE(MireloGlobal::paused());
    MireloGlobal& hub = MireloGlobal::instance();
    EXPECT_EQ(&hub, &MireloGlobal::instance());

    SceneObject& screen = NewObject();
    MireloGlobal::ReserveUI(screen);
    // The release takes effect a frame later, and works although the object passed is not the one
    // that reserved.
    MireloGlobal::UnreserveUI(hub.Owner());
    EXPECT_TRUE(MireloGlobal::UIReserved());
    RunFrames();
    EXPECT_FALSE(MireloGlobal::UIReserved());
    MireloGlobal::ReserveUI(screen);
    // Destroying the holder without unreserving must also free the interface.
    Destroy(screen);
    RunFrames(2);
    EXPECT_FALSE(MireloGlobal::UIReserved());

    // An inactive hub still answers; only destroying it brings paused back to false.
    hub.Owner().SetActive(false);
    MireloGlobal::SetPaused(true);
    EXPECT_TRUE(MireloGlobal::paused());
    Destroy(hub.Owner());
    RunFrames();
    EXPECT_FALSE(MireloGlobal::paused());
}

}  // namespace
}  // namespace mirelo
