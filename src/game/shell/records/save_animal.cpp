#include "game/shell/records/save_animal.h"

#include "game/animals/care/animal_item.h"
#include "game/items/item_database.h"
#include "game/shell/records/saved_place.h"

namespace mirelo {
void AnimalData::Describe(RecordFields& field) {
    field("team", team);
    field("animalName", animalName);
    field("size", size);
    field("position", position);
    field("rotation", rotation);
    field("hasBeenMet", hasBeenMet);
    field("owner", owner);
    field("item", item);
    field("gradient", gradient);
}

void SaveAnimal::OnEnable() {
    if (!std::exchange(registered, true)) Saver::OnEnable();
}

std::string SaveAnimal::RecordData() {
    const auto& kitty = Owner().Require<kitty_AI>();
    m_data.animalName = kitty.animalName;
    m_data.team = kitty.m_Team;
    m_data.size = kitty.sizeClass;
    m_data.position = Owner().Position();
    m_data.rotation = Owner().Rotation();
    m_data.hasBeenMet = kitty.hasBeenMet;
    m_data.item = -1;
    if (kitty.item && kitty.item->currentItem) {
        m_data.item = kitty.item->currentItem->itemID;
        m_data.gradient = kitty.item->gradient.value_or(MireloGradient{.color1 = kClear, .pos = {}});
    }
    return Serialize(m_data);
}

void SaveAnimal::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    DeserializeInto(*data, m_data);
    if (!m_data.hasBeenMet) return;
    if (m_data.team < kitty_AI::Animal_Team::Party || m_data.team > kitty_AI::Animal_Team::Free)
        throw RecordError("an animal is in no team");
    if (!IsInsideWorld(m_data.position)) throw RecordError("an animal is outside the world");

    auto& kitty = Owner().Require<kitty_AI>();
    kitty.SetUp();
    kitty.m_Team = m_data.team;
    kitty.SetSize(m_data.size);
    if (!m_data.animalName.empty()) kitty.animalName = m_data.animalName;
    kitty.hasBeenMet = true;
    ApplyHat(kitty);
    const float length = glm::length(m_data.rotation);
    Owner().SetPose(m_data.position, length > 0 && std::isfinite(length) ? m_data.rotation / length : Quat());
    // A change of size may have been refused, and with it the new team.
    kitty.ResetTeam();
}

void SaveAnimal::ApplyHat(const kitty_AI& kitty) const {
    if (!kitty.item || m_data.item < 1) return;
    const auto hat = ItemDatabase().getItemByID(m_data.item);
    if (!hat || hat->itemSubType != ItemSubType::Head) return;
    kitty.item->UnequipItem();
    if (m_data.gradient.color1 == kClear) {
        kitty.item->EquipItem(*hat);
    } else {
        kitty.item->EquipItem(*hat, m_data.gradient);
    }
}

}  // namespace mirelo
