#include "game/shell/records/save_animal.h"

#include "game/animals/care/animal_item.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/saved_place.h"

namespace mirelo {
namespace {

constexpr float kCarrierHalfWidthMetres = 0.3f;  // an animal's body beside its middle, at scale 1
constexpr float kPlayerHalfWidthMetres = 0.3f;   // hers, arms and hair included
constexpr float kPassengerHalfWidthMetres = 0.2f;

/// Where one that sits on a head is kept in a save: on the ground at its carrier's side, clear of its body. A record
/// of the head itself would load it in mid-air over the carrier, to fall into its body, hidden and out of reach.
std::optional<Vec3> SpotBesideCarrier(const kitty_AI& passenger) {
    if (!passenger.isStored) return std::nullopt;
    const SceneObject* seat = passenger.Owner().Parent();
    const kitty_AI* carrier = seat ? seat->GetInParents<kitty_AI>() : nullptr;
    const SceneObject* under = carrier ? &carrier->Owner() : nullptr;
    float width = kCarrierHalfWidthMetres;
    if (!under) {
        const char_controller* player = MireloGlobal::player();
        if (!player || player->StoredAnimal() != &passenger) return std::nullopt;
        under = &player->Owner();
        width = kPlayerHalfWidthMetres;
    }
    const float scale = under->WorldScale().x;
    const float gap = width * scale + kPassengerHalfWidthMetres * passenger.Owner().WorldScale().x;
    return under->Position() + Normalized(Flat(under->Right())) * gap;
}

}  // namespace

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
    m_data.position = SpotBesideCarrier(kitty).value_or(Owner().Position());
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
