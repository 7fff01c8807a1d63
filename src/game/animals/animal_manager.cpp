/*
 * Watches over the animals gathered at its creation, measuring from its own object, which stands
 * for the player. Each frame it drops destroyed ones, counts the teams afresh, wakes animals
 * within 40 metres, sends distant ones back to where their team belongs, and notes the closest.
 * Waking and parking switch the animal's object on and off. AssignTeam checks the limits against
 * the counts of the last pass, and each pass hands out café places in the order of `kits`, so that
 * order and the counts belong together.
 */
#include "game/animals/animal_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/creator/colors/clothes_design.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kParkMetres = 40;
constexpr float kLostScatterMetres = 10;
/// A loaded player reaches the saved place a few frames late; until then nobody counts as far away.
constexpr int kSettlingFrames = 5;

void ResetSwim(kitty_AI& animal) {
    if (animal.swimmer) animal.swimmer->ResetSwim();
}

void Park(kitty_AI& animal) {
    ResetSwim(animal);
    animal.Owner().SetActive(false);
}

void Teleport(kitty_AI& animal, Vec3 place) {
    animal.m_Animal->Teleport(place);
    animal.mAI->ResetAI();
    animal.upstairs = false;
    animal.ShowAnimal();
}

}  // namespace

void AnimalManager::OnCreate() {
    Use<Scenes>().Search([this](SceneObject& object) {
        if (auto* animal = object.tag == tag::kAnimal ? object.Get<kitty_AI>() : nullptr) kits.push_back(animal);
        return false;
    });
    for (kitty_AI* animal : kits) {
        animal->initiated = true;
        animal->Owner().SetParent(nullptr);
    }
}

void AnimalManager::OnFrame() {
    // Comes first, as the loop in FindClosestAll uses every entry unchecked.
    std::erase_if(kits, [](const Ref<kitty_AI>& animal) { return !animal; });
    ++age;
    FindClosestAll();
    if (kits.empty()) return;
    // One animal a frame gets its turn. The remainder is taken before use because the list may
    // have shrunk: 7 with 5 left goes on at 2.
    count %= kits.size();
    if (kitty_AI& animal = *kits[count++]; animal.Owner().ActiveInHierarchy()) animal.TryFixPelvis();
}

void AnimalManager::FindClosestAll() {
    partyAnimals = cafeAnimals = freeAnimals = 0;
    previousAnimal = closestAnimal;
    closestDistance = kInfinity;
    for (kitty_AI* animal : kits) {
        Count(*animal);
        const bool active = animal->Owner().ActiveSelf();
        // Already counted above, so it keeps its team's slot, but it can be neither woken nor
        // closest.
        if (animal->tempDisable) {
            if (active) Park(*animal);
            continue;
        }
        const float distance = Distance(Owner().Position(), animal->Owner().Position());
        if (distance <= kParkMetres) {
            if (!active) Wake(*animal);
        } else if (!animal->isStored && !animal->is_Held && !animal->Mounted() && age > kSettlingFrames) {
            // `age` is 1 in the first pass, so this begins with the sixth. An animal that is
            // stored, held or ridden stays as it is.
            SendBack(*animal);
        }
        if (distance < closestDistance && !animal->isStored && !animal->is_Held && !animal->Mounted()) {
            closestAnimal = animal;
            closestDistance = distance;
        }
    }
}

void AnimalManager::Count(const kitty_AI& animal) {
    if (animal.m_Team == Animal_Team::Party) ++partyAnimals;
    if (animal.m_Team == Animal_Team::Free) ++freeAnimals;
    if (animal.m_Team != Animal_Team::Cafe) return;
    // Kept up every frame, so that it is right after a load and after a change of size as well.
    if (SceneObject* place = CafePlace(animal, cafeAnimals++)) animal.mAI->cafeWander = place;
}

SceneObject* AnimalManager::CafePlace(const kitty_AI& animal, int index) const {
    // The index runs over both sizes: the third café animal, if big, gets the third outside place,
    // even if the first two are indoors. A limit of 8 with 5 places gives null from index 5 on.
    const auto& places = animal.sizeClass == kitty_AI::kBig ? cafeOutsideSpawns : cafeSpawns;
    return index < std::min<int>(cafeLimit, static_cast<int>(places.size())) ? places[index].Get() : nullptr;
}

void AnimalManager::SendBack(kitty_AI& animal) {
    // Distant party animals are not parked here: each frame makes another try until one lands
    // within range.
    if (animal.m_Team == Animal_Team::Party) return PlaceNearPlayer(animal);
    // Without this a parked animal would be teleported anew every frame.
    if (!animal.Owner().ActiveSelf()) return;
    if (animal.m_Team == Animal_Team::Free) {
        Teleport(animal, animal.mAI->HomePosition());
    } else if (const SceneObject* place = CafePlace(animal, cafeAnimals - 1)) {
        // Count has just run for this animal, so its own index is one below the total. With no
        // place it is parked where it stands.
        Teleport(animal, place->Position());
    }
    Park(animal);
}

void AnimalManager::Wake(kitty_AI& animal) {
    animal.Owner().SetActive(true);
    animal.ResetTeam();
    animal.agent->SetEnabled(true);
    animal.mAI->UnpauseAnimal();
}

void AnimalManager::PlaceNearPlayer(kitty_AI& animal) {
    const Vec3 player = Owner().Position();
    const Vec3 camera = Camera::Main() ? Camera::Main()->Owner().Position() : player;
    const Vec3 behind = camera - Normalized(Flat(player - camera)) * teleportDistance;
    const auto place =
        Use<Navigation>().SamplePosition(behind + Rng().InsideSphere() * kLostScatterMetres, kLostScatterMetres,
                                         MaskOf(nav_area::kWalkable, nav_area::kPath));
    // A spot 40 metres off or more would count as lost again at once, so the animal stays and the
    // next frame tries another.
    if (place && Distance(*place, player) < kParkMetres) Teleport(animal, *place);
}

bool AnimalManager::RefuseIfFull(Animal_Team team) const {
    const bool cafeFull = team == Animal_Team::Cafe && cafeAnimals >= cafeLimit;
    const bool partyFull = team == Animal_Team::Party && partyAnimals >= partyLimit;
    if (cafeFull) ShowAlert("Cafe is full");
    if (partyFull) ShowAlert("Party is full");
    return cafeFull || partyFull;
}

void AnimalManager::AssignTeam(kitty_AI& animal, int team) {
    const bool parked = !animal.Owner().ActiveSelf();
    const auto wanted = static_cast<Animal_Team>(team);
    if (RefuseIfFull(wanted)) return OnTeamChange.Raise();
    if (wanted == Animal_Team::Party) {
        animal.JoinParty();
    } else if (wanted == Animal_Team::Free) {
        animal.JoinFree();
        // A parked animal is put at its new home directly; FindClosestAll wakes it once the player
        // comes near.
        if (parked) Teleport(animal, animal.mAI->HomePosition());
    } else if (wanted == Animal_Team::Cafe) {
        animal.JoinCafe();
        // `cafeAnimals` does not include a newcomer yet, so it is the next index; from the next
        // frame Count settles the place by list order, which may be another.
        SceneObject* place = animal.mAI->cafeWander = CafePlace(animal, cafeAnimals);
        if (parked && place) Teleport(animal, place->Position());
    }
    AnnounceTeam(animal);
    OnTeamChange.Raise();
}

// Told as she lets it go, wherever that is: a café animal makes its own way there afterwards.
void AnimalManager::AnnounceTeam(const kitty_AI& animal) {
    constexpr std::array<const char*, 3> kNews = {"{name} follows you now", "{name} will live at the café",
                                                  "{name} roams free near home"};
    // The team's value picks the text, so kNews must keep the enum's order; the cast turns a
    // negative value huge, and the check below drops it.
    const auto team = static_cast<std::size_t>(animal.m_Team);
    if (team < kNews.size()) ShowAlert(TranslateNamed(kNews[team], animal.animalName));
}

bool AnimalManager::CheckAnimalTeam(std::string_view name, Animal_Team team) const {
    return std::ranges::any_of(kits, [&](const kitty_AI* animal) {
        if (!animal || ToLower(animal->Owner().name) != ToLower(name)) return false;
        LogDebug("Found {}", name);
        return animal->m_Team == team;
    });
}

bool AnimalManager::CheckTypeTeam(Animal_Type type, Animal_Team team) const {
    return std::ranges::any_of(
        kits, [&](const kitty_AI* animal) { return animal && animal->m_Type == type && animal->m_Team == team; });
}

void AnimalManager::MeetNew(kitty_AI& animal) {
    // Looked up on first need, inactive objects included, and again next time if none was found.
    if (!clothesDesign) clothesDesign = FindComponent<ClothesDesign>(Inactive::Include);
    if (!clothesDesign) return;
    const std::string why = TranslateNamed("For meeting {name}", animal.animalName);
    clothesDesign->UnlockAnimal(animal.Owner().name, why);
    clothesDesign->UnlockAnimal(static_cast<int>(animal.m_Type), why);
}

void AnimalManager::HideTopCats() {
    // Entries may have been destroyed since OnFrame last tidied the list, hence the null check.
    for (kitty_AI* animal : kits)
        if (animal && animal->upstairs) animal->HideAnimal();
}

void AnimalManager::ShowTopCats() {
    for (kitty_AI* animal : kits)
        if (animal && animal->upstairs) animal->ShowAnimal();
}

void AnimalManager::FreeAnimalsUnder(SceneObject& piece) {
    for (kitty_AI* animal : kits) {
        const bool loose = animal && animal->Owner().ActiveInHierarchy() && !animal->is_Held && !animal->isStored &&
                           !animal->tempDisable && !animal->Mounted();
        if (loose) animal->mAI->ScrambleOutFrom(piece);
    }
}

void AnimalManager::ResetParty() {
    for (kitty_AI* animal : kits)
        if (animal && animal->m_Team == Animal_Team::Party) animal->mAI->ResetAI();
}

void CatTrigger::OnTriggerEnter(Collider& other) {
    auto* animal = other.Owner().tag == tag::kAnimal ? other.Owner().Get<kitty_AI>() : nullptr;
    if (!animal) return;
    // Both kinds of trigger set the mark, which HideTopCats and ShowTopCats later go by. Hiding at
    // once happens only while the house is not marked upstairs; with no house the animal stays as
    // it is.
    animal->upstairs = upstairsTrigger;
    const EnterHouse* house = MireloGlobal::house();
    if (!upstairsTrigger) {
        animal->ShowAnimal();
    } else if (house && !house->upstairs) {
        animal->HideAnimal();
    }
}

}  // namespace mirelo
