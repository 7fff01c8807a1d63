/*
 * Checks that a note kept for a renderer is found again only under the same renderer name and
 * driver cache folder, and that a failed write counts as no note. Both folders are named by
 * environment variables, which Setting changes for one scope.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/gl/driver_cache_note.h"

namespace mirelo {
namespace {

/// Sets an environment variable for the test's length, and puts it back.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        // Copied at once, since setenv may make the pointer from getenv invalid.
        if (const char* was = std::getenv(name)) before = was;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(DriverCacheNote, IsKeptForOneRendererAndDriverCacheOnly) {
    const TemporaryFolder cache;
    const Setting home("XDG_CACHE_HOME", cache.Path());
    const Setting driverCache("MESA_SHADER_CACHE_DIR", cache.Path() + "/driver");
    DriverCacheNote("card").Keep();
    EXPECT_TRUE(DriverCacheNote("card").Kept());
    EXPECT_FALSE(DriverCacheNote("another card").Kept()) << "another renderer caches apart";
    // Settings are undone in reverse order, so this one first gives back the folder set above.
    const Setting elsewhere("MESA_SHADER_CACHE_DIR", cache.Path() + "/new");
    EXPECT_FALSE(DriverCacheNote("card").Kept()) << "a driver cache elsewhere, as an empty one, holds nothing yet";
}

TEST(DriverCacheNote, OneThatCannotBeWrittenIsAsNone) {
    const Setting home("XDG_CACHE_HOME", "/proc/no-such-place");
    DriverCacheNote("card").Keep();
    EXPECT_FALSE(DriverCacheNote("card").Kept());
}

}  // namespace
}  // namespace mirelo
