#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace mirelo {

/// The bytes of a baked file. Throws when it cannot be read.
std::string ReadBakedFile(std::string_view relative);

/// Keeps immutable assets by name, for the whole process. Different assets may be loaded on several threads at once;
/// one that is asked for while it is being loaded is waited for.
template <class Asset>
class AssetCache {
public:
    template <class Load>
    std::shared_ptr<const Asset> Get(std::string_view name, Load load) {
        std::promise<std::shared_ptr<const Asset>> loading;
        std::shared_future<std::shared_ptr<const Asset>> asset;
        bool loadsHere = false;
        {
            const std::lock_guard lock(mutex);
            auto found = assets.find(name);
            if (found == assets.end()) {
                found = assets.emplace(name, loading.get_future().share()).first;
                loadsHere = true;
            }
            asset = found->second;
        }
        if (loadsHere) {
            try {
                loading.set_value(std::make_shared<const Asset>(load()));
            } catch (...) {
                // Those who wait hear of the failure; a later call tries again.
                const std::lock_guard lock(mutex);
                assets.erase(assets.find(name));
                loading.set_exception(std::current_exception());
            }
        }
        return asset.get();
    }

private:
    std::mutex mutex;
    std::map<std::string, std::shared_future<std::shared_ptr<const Asset>>, std::less<>> assets;
};

}  // namespace mirelo
