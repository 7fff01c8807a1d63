/*
 * Runs the baker as a separate process on a temporary source folder and checks its exit status,
 * its printed report and the files it leaves. Write lays down sources, Bake runs the program and
 * keeps its output in `printed`, and Dot decodes the baked picture. The cache lives beside the
 * output folders, so bakes into different folders within one test share it.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/asset_path.h"
#include "engine/assets/image.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::HasSubstr;
using testing::Not;

// The rectangle covers only the upper of two rows, so the lower one stays transparent. Its colour
// comes from a second script, which makes the picture depend on a file other than its own source.
constexpr const char* kPictureSet = R"(return { dot = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">'
    .. '<rect width="4" height="1" fill="' .. require "images/colour" .. '"/></svg>' })";

/// Runs the real baker on a folder of its own.
class BakerTest : public testing::Test {
protected:
    void Write(const std::string& source, std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(At("source/" + source)).parent_path());
        ASSERT_TRUE(WriteFileAtomically(At("source/" + source), text));
    }

    bool Bake(const std::string& out = "out") {
        // The log is redirected before stderr is joined to it, so that errors land in the log too.
        // Every run overwrites it, and `printed` holds the last run alone.
        const int status =
            std::system(fmt::format("MIRELO_BAKE_CACHE='{}' '{}' --source '{}' --out '{}' >'{}' 2>&1", At("cache"),
                                    AssetPath("../bin/mirelo-bake"), At("source"), At(out), At("log"))
                            .c_str());
        printed = ReadFile(At("log")).value_or("");
        return status == 0;
    }

    Image Dot(const std::string& out = "out") {
        return DecodePng(ReadFile(At(out + "/images/dot.png")).value()).value();
    }
    std::string At(const std::string& path) const { return folder.Path() + "/" + path; }

    TemporaryFolder folder;
    std::string printed;
};

TEST_F(BakerTest, RedoesOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
    Write("images/set.svg.lua", kPictureSet);
    Write("images/colour.lua", "return 'red'");
    Write("note.txt", "hello");
    ASSERT_TRUE(Bake()) << printed;
    EXPECT_EQ(ReadFile(At("out/note.txt")), "hello");
    EXPECT_EQ(Dot().Pixel(0, 1), Color::Hex(0xff0000)) << "the top row is last";
    EXPECT_EQ(Dot().Pixel(0, 0).a, 0);

    ASSERT_TRUE(Bake());
    EXPECT_THAT(printed, Not(HasSubstr("baked")));

    // The picture's own source is untouched here; only the script it requires has changed, and
    // that must be enough to bake it again.
    Write("images/colour.lua", "return 'blue'");
    ASSERT_TRUE(DeleteFile(At("source/note.txt")));
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Dot().Pixel(0, 1), Color::Hex(0x0000ff));
    EXPECT_FALSE(FileExists(At("out/note.txt")));
}

TEST_F(BakerTest, SharesACacheAndPassesOverADamagedOne) {
    Write("images/set.svg.lua", kPictureSet);
    Write("images/colour.lua", "return 'red'");
    ASSERT_TRUE(Bake());
    // This output folder starts out empty, so whatever is not baked anew has to come from the
    // cache.
    ASSERT_TRUE(Bake("second"));
    EXPECT_THAT(printed, HasSubstr("baked 1 of 2")) << "only the copy";

    // Entries forced to 30 bytes no longer hold what was stored. The bake must neither fail on
    // them nor use them, but make the same pixels again.
    for (const std::string& entry : ListFiles(At("cache"), ".outputs"))
        std::filesystem::resize_file(At("cache/" + entry), 30);
    ASSERT_TRUE(Bake("third"));
    EXPECT_EQ(Dot("third").rgba, Dot("second").rgba);
}

TEST_F(BakerTest, NamesABadSourceEveryTimeAndBakesTheRest) {
    Write("images/broken.svg.lua", "\nreturn io.open('secret')");
    Write("images/escape.svg.lua", R"(return { ["../../x"] = '<svg width="1" height="1"/>' })");
    Write("note.txt", "hello");
    // The second run shows that a failure is not remembered as finished work: it must be reported
    // again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(Bake());
        EXPECT_THAT(printed, HasSubstr("images/broken.svg.lua:2:"));
        EXPECT_THAT(printed, HasSubstr("not a path inside the output folder"));
    }
    EXPECT_TRUE(FileExists(At("out/note.txt")));
}

}  // namespace
}  // namespace mirelo
