/*
 * Gathers the worn items, the colour records and the creator's presets into one record, and puts
 * them back on load. Loading sets the colours first, then dresses the player, then copies the
 * presets if there is a creator. The colour records belong to the clothes manager and are written
 * in place.
 */
#include "game/shell/records/save_clothes.h"

#include <algorithm>

#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/clothes_manager.h"

namespace mirelo {

std::string SaveClothes::RecordData() {
    m_data.items = clothesManager->GetClothes();
    m_data.gradients.clear();
    // A gradient's place in the list is its slot number, which ApplyColors relies on.
    for (int slot = 0; slot < kItemSubTypeCount; ++slot) m_data.gradients.push_back(*clothesManager->gradients[slot]);
    m_data.colorPresets = ccMain->colorPresets;
    return Serialize(m_data);
}

void SaveClothes::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    DeserializeInto(*data, m_data);
    ApplyColors();
    ApplyItems();
    // There is a button for each preset, so their number stays. Only the player's clothes have the creator's presets.
    if (ccMain)
        std::copy_n(m_data.colorPresets.begin(), std::min(m_data.colorPresets.size(), ccMain->colorPresets.size()),
                    ccMain->colorPresets.begin());
}

void SaveClothes::ApplyColors() const {
    const ColorRecords& records = clothesManager->gradients;
    // A shorter list from a save leaves the remaining slots with the colours they have.
    const int count = std::min<int>(m_data.gradients.size(), kItemSubTypeCount);
    for (int slot = 0; slot < count; ++slot) *records[slot] = m_data.gradients[slot];
    if (count >= static_cast<int>(ItemSubType::WallPaper)) clothesManager->OnDesignsLoaded.Raise();
    // The older plain colours count only when the save has no gradients at all. They replace just
    // the first colour of each gradient.
    if (count > 0) return;
    for (int slot = 0; slot < std::min<int>(m_data.colors.size(), kItemSubTypeCount); ++slot)
        records[slot]->color1 = m_data.colors[slot];
}

void SaveClothes::ApplyItems() const {
    ClothesManager& clothes = *clothesManager;
    // Putting on what is already worn would take it off.
    clothes.MatchClothes({});
    clothes.SetClothes(m_data.items);
    // This has to follow SetClothes: before it nothing is worn, and both slots would get their
    // defaults whatever the save holds.
    for (const ItemSubType slot : {ItemSubType::Top, ItemSubType::BottomUnder})
        if (!clothes.CheckEquipped(slot)) clothes.WearDefault(static_cast<int>(slot));
}

}  // namespace mirelo
