#pragma once

#include "engine/save/saver.h"

namespace mirelo {

class Inventory;
class InventoryStore;

/// Keeps the stacks of one grid. It belongs on an object that stays active while the grid is hidden.
class SaveInventory : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<Inventory> inventory;
    /// The saved stacks are back in the grid.
    Event<> OnApplied;
};

/// Keeps what is left of one shop's stock, and adds what the game has gained since it was saved.
class SaveStore : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<InventoryStore> store;
};

}  // namespace mirelo
