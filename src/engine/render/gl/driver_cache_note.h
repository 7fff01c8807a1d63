#pragma once

#include <string>
#include <string_view>

namespace mirelo {

/// A note, kept apart from saved games, that the graphics driver on this machine has already translated this build's
/// programs into its own cache. With it, a start warms up on the main thread alone: helper cores would only translate
/// them again and slow every start down. Without it, as on a new machine, a new build or a driver cache of another
/// place, the helpers are worth their cost. A note that cannot be read or written is as none.
class DriverCacheNote {
public:
    explicit DriverCacheNote(std::string_view renderer);

    bool Kept() const;
    void Keep() const;

private:
    std::string path;
};

}  // namespace mirelo
