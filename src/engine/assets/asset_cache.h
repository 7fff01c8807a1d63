#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace mirelo {

/// The bytes of a baked file. Throws when it cannot be read.
std::string ReadBakedFile(std::string_view relative);

/// Keeps immutable assets by name, for the whole process.
template <class Asset>
class AssetCache {
public:
    template <class Load>
    std::shared_ptr<const Asset> Get(std::string_view name, Load load) {
        const std::lock_guard lock(mutex);
        auto found = assets.find(name);
        if (found == assets.end()) found = assets.emplace(name, std::make_shared<const Asset>(load())).first;
        return found->second;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> assets;
};

}  // namespace mirelo
