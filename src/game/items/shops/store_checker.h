#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class InventoryStore;

/// After a load, takes off sale what the player already has, furniture excepted. It stands above the shops' savers.
class StoreChecker : public Component {
public:
    /// A saved game of a lower content version gets the update notice.
    static constexpr int kNoticeBelowVersion = 200;

    void CheckAllDuplicates();
    void CheckDuplicates(InventoryStore& store) const;
    bool CheckItemForSale(const std::string& itemName) const;
    void LoadVersionCheck(int newVersion);
    /// A development command: logs what no shop sells, and the price of all the rest.
    void CheckStores() const;

    void OnEnable() override;
    void OnDisable() override;

    int version = 106;
    int loadedVersion = -1;  ///< of the first shop record applied
    std::vector<Ref<InventoryStore>> stores;

    /// The saved game is from before the last big update.
    Event<> OnOldContent;
};

}  // namespace mirelo
