#include "game/player/context_prompt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/toys/toy_control.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/parts/target_marker.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr const char* kPickUpLabel = "Pick up";
constexpr const char* kPickUpNamedLabel = "Pick up {name}";
constexpr const char* kTalkToLabel = "Talk to {name}";
constexpr const char* kPotionLabel = "Use Potion On";
constexpr const char* kPotionNamedLabel = "Use Potion On {name}";
// Her arms reach round her for an animal she could pet, not only ahead: she turns to it as she lifts. Only once she
// stops by it, so that one at her heels does not take the prompt from what she walks up to.
constexpr float kLiftReachMetres = 1;
// Nor only within her arms' reach of its side: a small one whose middle is as far off as a player who stopped beside
// it takes for beside it, so that the grab button lifts what the pet hint names. A big one is measured by its side.
constexpr float kStepBesideMetres = 1.5f;
// Within 45 degrees of straight behind her.
constexpr float kAtHerBackCosine = -0.7f;
// Shrunk on the counter and seen from above and behind, a piece at her side or before her looks within reach further
// off than her arms reach: from her middle to its nearest side, in her metres, as far as a jar's middle about 1.7 off.
// The next piece of a row before her, drawn just over her head, seems to touch her face.
constexpr float kCounterReachMetres = 1.4f;
constexpr float kPieceReachHeightMetres = 0.5f;  // her middle, which the counter reach is measured round
// What she takes from the counter: food, and the bowls and pans she carries to a station.
constexpr LayerMask kOnTheCounter = MaskOf(layer::kIngredient, layer::kProp);
// Shrunk, a piece more than 120 degrees round from straight ahead lies behind her.
constexpr float kBehindHerCosine = -0.5f;
// A marked piece she faces, its marker over her head, looks at her hand a little further off still: seen from behind
// and above, her head covers its foot while her front is two of her widths short of it. So the egg at her elbow does
// not take the prompt from the cheese she came for. Another thing as far before her is a step off.
constexpr float kFacedCounterReachMetres = 2.2f;
// Facing a marked piece a little further off than that, she is making for it: a piece she does not face, at her side
// or elbow, is not offered in its place. She turns to that one if it is the one she means.
constexpr float kMakingForMetres = 3.5f;
// Offered so, it stays offered as she turns until it lies a little past her side: there it still looks as near, and
// the prompt does not leave it while it is plainly beside her.
constexpr float kKeptAtHerSideCosine = -0.1f;
// A thing right in line with an animal beyond it is faced as squarely as the animal, give or take this.
constexpr float kAsSquarelyDegrees = 10;
// From a thing's middle to that of an animal curled up against it, big or small.
constexpr float kAgainstAnimalMetres = 0.8f;
// On the counter the piece a marker points to is the one she came for, wherever it lies in reach, but for one she faces
// within this, about 20 degrees, and nearer than this, in her metres: that one her hand is already on.
constexpr float kSquarelyCosine = 0.94f;
constexpr float kUnderHandMetres = 0.6f;
// A piece offered already counts as faced this much further round, about 6 degrees.
constexpr float kKeptFacingCosine = 0.4f;
// One offered already is kept this much further, so that it does not blink as it shifts about.
constexpr float kKeptBesideMetres = 0.15f;
constexpr float kStandingMetresPerSecond = 0.3f;
// A push within about 25 degrees of the one she came up to someone on is the same; the view swinging shifts it a
// little.
constexpr float kSamePushCosine = 0.9f;
// Talk is offered to someone a comfortable step before her; at her back or elbow only to one she could touch, and
// only while nobody stands before her, so that the one she faces is the one greeted.
constexpr float kTalkReachMetres = 1.5f;
constexpr float kArmsLengthMetres = 1.1f;

// Not through a floor: one storey is higher than this.
constexpr float kTalkReachUpMetres = 1.5f;
// Talk goes face to face, over a counter or a low fence, but not through a wall or a shut door.
constexpr float kFaceMetres = 1.2f;
// Nor is it cut off by a planter or a bush that stands to their chins: over their heads the way is as open.
constexpr float kOverHeadsMetres = 1.5f;
// Nor by the post of a doorway or the edge of a door swung open, which hides a strip of them: she sees them past it,
// to a shoulder, this far to either side of their middle.
constexpr float kShoulderMetres = 0.2f;
// Someone seated reaches their knees out before them: a step from those is as near as a step from one standing.
constexpr float kLapMetres = 0.5f;
// A crate or a counter that holds her off keeps her out of a step's reach; the one she faces beyond it is greeted, as
// far off as she would otherwise be told to step up: pressed against it, she cannot.
constexpr float kOverThingsMetres = 2.5f;
// Pressed against something low before them, such as the round planter before a keeper at her stall, she can come no
// nearer: touching it, she is greeted over it from a little further off.
constexpr float kPressedOverMetres = 2.8f;
constexpr float kPressedGapMetres = 0.15f;  // from her side to what she touches
// As far off as that, she is taken to mean a keeper by her stall: about its crates and planters she is held off nearer.
constexpr float kMeantMetres = kOverThingsMetres;
// A keeper reaches over her counter further than that, but never past where anyone notices her; one who has stopped
// for her on their way is offered from as far.
constexpr float kFarthestTalkMetres = 4;
// Asked to talk with nobody offered, she is told whom to turn to as far off as this; whom she faces, to step up to,
// further: a few steps off, she plainly means them.
constexpr float kTalkHintMetres = kOverThingsMetres;
// What holds her off on her way to someone, as her body meets it: scenery such as a crate, a stall or a counter, the
// posts and fittings about them, a door, the furniture she puts down, a big animal or somebody else. Not a loose
// thing, such as a ball, which she walks up to for itself and would push aside.
constexpr LayerMask kHoldsHerOff =
    MaskOf(layer::kDefault, layer::kPole, layer::kDoor, layer::kFurniture, layer::kCombinedFurniture, layer::kBigAnimal,
           layer::kNpc, layer::kPlayerBlocker, layer::kCauldron);
// Pressed against what holds her off, her middle stands this far short of it.
constexpr float kHalfHerWidthMetres = 0.3f;
// Her body is swept along the way as a ball a little narrower than she is, so that what she stands pressed against is
// met rather than started inside: at her knees, clear of a doorstep, for a crate as low as them; and at a counter's
// or a table's top, which stands on legs that the knees pass between.
constexpr float kSweptMetres = 0.2f;  // narrower than her body, 0.24 m round her middle
constexpr float kKneeMetres = 0.45f;
constexpr float kCounterTopMetres = 0.8f;
// Someone walking on leaves reach a moment before a player who saw the prompt can press; it waits that long.
constexpr float kTalkLingerSeconds = 0.8f;
// The one offered stays offered as she turns a little further, to about 80 degrees, within the reach she would have
// facing them: at the edge of her sight the prompt does not blink as she or they shift about.
constexpr float kKeptTalkFacingCosine = 0.17f;

ContextPrompt::Offer PickUp(SceneObject& thing, const std::string& name) {
    if (name.empty()) return {.target = &thing, .label = kPickUpLabel};
    return {.target = &thing, .label = TranslateNamed(kPickUpNamedLabel, name), .localize = false};
}

ContextPrompt::Offer UsePotionOn(SceneObject& animal, const std::string& name) {
    if (name.empty()) return {.target = &animal, .label = kPotionLabel};
    return {.target = &animal, .label = TranslateNamed(kPotionNamedLabel, name), .localize = false};
}

}  // namespace

void ContextPrompt::OnCreate() {
    player = Owner().GetInParents<char_controller>();
}

void ContextPrompt::OnPhysicsStep() {
    const bool free = !player->paused && !TalkUnderWay();
    playerAvailable = free && !player->m_Holding && !player->Mounted();
    talkAvailable = free;
    if (player->ToyShown() && !player->toyControl->promptLabel.empty())
        SetTarget(*player->toyControl->equippedObject, player->toyControl->promptLabel, true);
    SettleTalkAndThing();
    KeepTalkOffer();
    ShowChoice();
    SceneObject* choice = currentTarget ? currentTarget.Get() : currentTalk.Get();
    if (choice != lastChoice) offeredSince = Time::Now();
    lastChoice = choice;
    NoteWalkedUpTo();
    NoteSetDown();
    lastTalk = currentTalk;
    NoteCameUpTo();
    currentTarget = nullptr;
    currentTalk = nullptr;
    frameFirst = true;
    useAnimal = false;
    chosen = Rank();
    chosenTalk = Rank();
    OfferTalkRoundHer();
    OfferAnimalRoundHer();
    OfferPiecesRoundHer();
}

// A thing offered as she walks straight at it is what she came for, while she stops by it; not once she heads rather
// at someone she faces beyond it, nor once the prompt offers something else.
void ContextPrompt::NoteWalkedUpTo() {
    if (lastChoice != walkedUpTo) walkedUpTo = nullptr;
    const Collider* thing = currentTarget ? currentTarget->Get<Collider>() : nullptr;
    const Vec3 pace = Flat(player->rigidbody->velocity);
    if (!thing || Length(pace) <= kStandingMetresPerSecond) return;
    const auto aim = [&](Vec3 way) { return Length(way) > 0 ? Dot(Normalized(way), Normalized(pace)) : -1; };
    const float atThing = aim(WayTo(*thing));
    const bool towards = atThing >= kFacingCosine && (!facedWay || atThing > aim(*facedWay));
    walkedUpTo = towards ? currentTarget.Get() : nullptr;
}

void ContextPrompt::NoteSetDown() {
    if (heldLast && heldLast != player->m_Holding) setDown = heldLast;
    heldLast = player->m_Holding;
}

// Each is counted as one more thing in reach, so the same rules and the same preference for what she faces apply.
void ContextPrompt::OfferAnimalRoundHer() {
    const kitty_AI* animal = player->AnimalInReach();
    Collider* body = animal ? animal->Owner().Get<Collider>() : nullptr;
    if (!body || !body->ActiveAndEnabled()) return;
    // One offered already is kept a little further, and as she steps, so that it does not blink.
    const bool kept = &animal->Owner() == lastChoice;
    const bool standing = Length(Flat(player->rigidbody->velocity)) <= kStandingMetresPerSecond;
    // One she walks up to is offered on the way; one beside or behind her waits till she stands.
    const bool ahead = Dot(WayTo(*body), Flat(player->Owner().Forward())) > 0;
    if ((standing || kept || ahead) && InLiftReach(*animal, *body, kept, false)) Consider(*body);
}

bool ContextPrompt::InLiftReach(const kitty_AI& animal, const Collider& body, bool kept, bool faced) const {
    const float reach = kept ? kLiftReachMetres / keepShare : kLiftReachMetres;
    const float beside = kept ? kStepBesideMetres + kKeptBesideMetres : kStepBesideMetres;
    const Vec3 way = WayTo(body);
    const float middle = Length(Flat(animal.Owner().Position() - player->Owner().Position()));
    // A step off only about her side: one at her back is out of her sight, and within her arms' reach or not at all.
    const bool atHerBack = !faced && Length(way) > 0 &&
                           Dot(Normalized(way), Normalized(Flat(player->Owner().Forward()))) < kAtHerBackCosine;
    const bool stepBeside = animal.sizeClass == kitty_AI::kSmall && !atHerBack && middle <= beside;
    // A big one's fur stands out past its body: where her hand meets its side to pet it, it lifts it too.
    const bool atBigSide = animal.sizeClass == kitty_AI::kBig && player->InPetReach(animal);
    // With a potion in her hands, she sprays a big one from wherever the ride button shows for it: both buttons shown
    // work from there.
    const bool sprayedWhereRidden = player->potionObject && &animal == player->AnimalToRide();
    return Length(way) <= reach || stepBeside || atBigSide || sprayedWhereRidden || AgainstHer(body);
}

SceneObject* ContextPrompt::LiftedOnTurning() const {
    if (shownTarget || player->Turning()) return nullptr;
    kitty_AI* animal = player->AnimalInReach();
    const Collider* body = animal ? animal->Owner().Get<Collider>() : nullptr;
    if (!body || !body->ActiveAndEnabled() || !InLiftReach(*animal, *body, false, true)) return nullptr;
    const std::optional<Offer> offer = OfferOf(animal->Owner());
    return offer && offer->target == &animal->Owner() ? &animal->Owner() : nullptr;
}

// Each is counted as one more thing in reach; what lies at her back is left to the trigger before her.
void ContextPrompt::OfferPiecesRoundHer() {
    otherPieceFaced = false;
    underHandMetres = kInfinity;
    facingMarked.reset();
    if (!player->tiny || !playerAvailable) return;
    const SceneObject& her = player->Owner();
    const float scale = her.WorldScale().y;
    const float reach = kCounterReachMetres * scale;
    const float facedReach = kFacedCounterReachMetres * scale;
    const Vec3 middle = her.Position() + kUp * kPieceReachHeightMetres * scale;
    const Vec3 facing = Normalized(Flat(her.Forward()));
    std::vector<Collider*> offered;
    for (Collider* piece : Use<Physics>().OverlapSphere(middle, kMakingForMetres * scale, QueryFilter(kOnTheCounter))) {
        if (piece->isTrigger || !PieceOnCounter(*piece)) continue;
        const Vec3 way = WayTo(*piece);
        const float metres = Length(way);
        const bool kept = &piece->Owner() == lastChoice;
        const bool marked = Marked(piece->Owner());
        if (marked && Food(*piece) && FacingMiddleOf(*piece) >= kFacingCosine)
            facingMarked = std::max(facingMarked.value_or(-1.0f), FacingMiddleOf(*piece));
        const bool drawsHer = marked && FacingMiddleOf(*piece) >= (kept ? kKeptAtHerSideCosine : kFacingCosine);
        if (metres <= 0 || metres > (drawsHer ? facedReach : reach) || Dot(way / metres, facing) <= kAtHerBackCosine)
            continue;
        offered.push_back(piece);
        if (&piece->Owner() != lastChoice && FacingMiddleOf(*piece) >= kFacingCosine) otherPieceFaced = true;
        if (PieceUnderHerHand(*piece)) underHandMetres = std::min(underHandMetres, MetresToMiddle(*piece));
    }
    for (Collider* piece : offered) Consider(*piece);
}

void ContextPrompt::OfferTalkRoundHer() {
    facedWay.reset();
    if (!talkAvailable || player->tiny) return;
    for (Collider* reach : TalkTriggersWithin(kFarthestTalkMetres)) {
        if (!Greetable(*reach)) continue;
        const Vec3 way = WayTo(*reach);
        if (TalkPlacing(*reach) == Placing::Before && (!facedWay || Length(way) < Length(*facedWay))) facedWay = way;
        Consider(*reach);
    }
}

bool ContextPrompt::Greetable(const Collider& talkTrigger) const {
    return TalkPlacing(talkTrigger) != Placing::OutOfReach && WithinAStep(talkTrigger) && OfferOf(talkTrigger.Owner());
}

bool ContextPrompt::WithinAStep(const Collider& talkTrigger) const {
    const float metres = Length(WayTo(talkTrigger));
    if (metres <= TalkReachOf(talkTrigger.Owner()) || Touches(talkTrigger.Owner())) return true;
    if (metres > PressedOverMetres(talkTrigger.Owner())) return false;
    const std::optional<Vec3> thing = ThingInHerWay(talkTrigger.Owner());
    if (!thing) return false;
    const bool pressed = Length(Flat(*thing - player->Owner().Position())) <= kHalfHerWidthMetres + kPressedGapMetres;
    return metres <= kOverThingsMetres || pressed;
}

float ContextPrompt::TalkReachOf(const SceneObject& someone) const {
    // A villager stopped on their way for her, turned to her, waits for a word: she is not sent nearer to one plainly
    // waiting, unless she goes for something nearer. A stroller stands for her only once she is up to them.
    const bool waiting = CharacterOf(someone) && NPCManager::WaitsNow(someone) && NearerThanShown(someone);
    return waiting ? kFarthestTalkMetres : StepReachOf(someone, FacesOrStillFaces(someone));
}

bool ContextPrompt::UpTo(const SceneObject& someone) const {
    return Length(Flat(someone.Position() - player->Owner().Position())) <=
           StepReachOf(someone, FacesOrStillFaces(someone));
}

float ContextPrompt::StepReachOf(const SceneObject& someone, bool faced) const {
    const NPC_Character* character = CharacterOf(someone);
    const NPCNav* nav = character ? character->nav.Get() : nullptr;
    if (!nav) return kTalkReachMetres;
    if (nav->Seated()) return kTalkReachMetres + kLapMetres;
    // Her greeting says she has seen the shopper before her counter, who cannot step round it: she answers from there,
    // serving or, before she opens, standing about her shop front, where the shopper cannot tell the hour has not come.
    // The side of her counter, not of herself: pacing about before she opens, she turns this way and that.
    const UseObject* counter = nav->StallKept();
    const SceneObject& front = counter ? counter->Owner() : nav->Owner();
    const bool shopperSide = Dot(Flat(player->Owner().Position() - front.Position()), Flat(front.Forward())) > 0;
    const float over = nav->TalkOverMetres() > 0 ? nav->TalkOverMetres() : TalkOverCounterClosed(*nav, faced);
    if (shopperSide && over > 0) return std::max(kTalkReachMetres, over);
    // A keeper about her own stall, behind it or pacing by it, is plainly the one she comes to from any side: a step
    // and a half off, she is not sent nearer. So is one not met yet standing at her post there, while she faces them
    // and the picture shows them: one faded out of the camera's way, between it and her, she has walked past.
    if (nav->AtOwnCounter() || (counter && faced && InThePicture(someone, false))) return kMeantMetres;
    return kTalkReachMetres;
}

// Pressed against the back or the end of a keeper's own stall, with her out before it, she is as plainly come to her as
// a shopper before it, and can come no nearer there.
float ContextPrompt::PressedOverMetres(const SceneObject& someone) const {
    const NPC_Character* character = CharacterOf(someone);
    const NPCNav* nav = character ? character->nav.Get() : nullptr;
    // One keeping shop behind her counter is come to round it, as from behind her.
    const UseObject* counter = nav && !nav->AtOwnCounter() ? nav->StallKept() : nullptr;
    return counter ? std::max(kPressedOverMetres, counter->talkOverMetres) : kPressedOverMetres;
}

float ContextPrompt::TalkOverCounterClosed(const NPCNav& nav, bool faced) {
    // One not met yet keeps no plan and stands at her post: faced across it, she is talked to as one met would be.
    const UseObject* counter = nav.OwnCounter() ? nav.OwnCounter() : faced ? nav.StallKept() : nullptr;
    return counter && !nav.OnTheWay() ? counter->talkOverMetres : 0;
}

std::optional<Vec3> ContextPrompt::ThingInHerWay(const SceneObject& someone) const {
    const SceneObject& her = player->Owner();
    const Vec3 way = Flat(someone.Position() - her.Position());
    if (Length(way) <= 0) return {};
    // Their own body, the one she would walk into last, is not in her way to them; nor is her own.
    const SceneObject& them = someone.Parent() ? *someone.Parent() : someone;
    const auto inTheWay = [&](const RaycastHit& hit) {
        const SceneObject& thing = hit.collider->Owner();
        return !thing.IsWithin(them) && !thing.IsWithin(her);
    };
    std::optional<Vec3> nearest;
    for (const float metres : {kKneeMetres, kCounterTopMetres}) {
        const Vec3 from = her.Position() + kUp * metres;
        for (const RaycastHit& hit : Use<Physics>().SphereCastAll(from, kSweptMetres, way, Length(way), kHoldsHerOff)) {
            if (!inTheWay(hit)) continue;
            if (!nearest || Length(Flat(hit.point - from)) < Length(Flat(*nearest - from))) nearest = hit.point;
            break;
        }
    }
    return nearest;
}

bool ContextPrompt::StopsShortOf(const SceneObject& someone) const {
    const std::optional<Vec3> thing = ThingInHerWay(someone);
    return thing && Length(Flat(someone.Position() - *thing)) + kHalfHerWidthMetres > kPressedOverMetres;
}

std::vector<Collider*> ContextPrompt::TalkTriggersWithin(float metres) const {
    std::vector<Collider*> near;
    for (const DialogueTrigger* trigger : Use<DialogueTriggers>().all) {
        if (!trigger || !trigger->ActiveAndEnabled() || trigger->Owner().tag != tag::kNpc) continue;
        if (!OnHerStorey(trigger->Owner())) continue;
        Collider* reach = trigger->Owner().Get<Collider>();
        if (reach && reach->ActiveAndEnabled() && Length(WayTo(*reach)) <= metres) near.push_back(reach);
    }
    return near;
}

bool ContextPrompt::OnHerStorey(const SceneObject& someone) const {
    return std::abs(someone.Position().y - player->Owner().Position().y) <= kTalkReachUpMetres;
}

bool ContextPrompt::CanGoUpTo(const SceneObject& someone) const {
    return OnHerStorey(someone) && FaceToFace(someone);
}

bool ContextPrompt::Before(Vec3 way) const {
    const float distance = Length(way);
    return distance > 0 && Dot(way / distance, Normalized(Flat(player->Owner().Forward()))) >= kFacingCosine;
}

ContextPrompt::Placing ContextPrompt::TalkPlacing(const Collider& talkTrigger) const {
    const Vec3 way = Flat(talkTrigger.Owner().Position() - player->Owner().Position());
    if (FacesOrStillFaces(talkTrigger.Owner())) return Placing::Before;  // how far before her is the caller's reach
    if (Length(way) <= kArmsLengthMetres || Touches(talkTrigger.Owner()) || StoodAfterComingUpTo(talkTrigger.Owner()))
        return Placing::AtHand;
    return Placing::OutOfReach;
}

bool ContextPrompt::StoodAfterComingUpTo(const SceneObject& someone) const {
    return &someone == cameUpTo && Length(Flat(player->rigidbody->velocity)) <= kStandingMetresPerSecond;
}

// Steering straight at someone she is led round their side rather than into them, or held off by their stall, and may
// stop turned past them: she came up to them. That holds while she stays within a few steps of them, until she steers
// another way or turns her back on them.
void ContextPrompt::NoteCameUpTo() {
    const Vec3 push = player->thirp ? Flat(player->thirp->m_Move) : Vec3();
    const bool pushed = Length(push) > 0;
    const Collider* reach = cameUpTo ? cameUpTo->Get<Collider>() : nullptr;
    if (reach) {
        const Vec3 way = WayTo(*reach);
        const bool elsewhere = pushed && Dot(Normalized(push), cameUpToPush) < kSamePushCosine;
        const bool atHerBack =
            Length(way) > 0 && Dot(Normalized(way), Normalized(Flat(player->Owner().Forward()))) < kAtHerBackCosine;
        if (elsewhere || atHerBack || Length(way) > kStepUpHintMetres || !reach->ActiveAndEnabled()) cameUpTo = nullptr;
    } else {
        cameUpTo = nullptr;
    }
    if (!pushed || !talkAvailable || player->tiny) return;
    float nearestMetres = kInfinity;
    for (Collider* someone : TalkTriggersWithin(kStepUpHintMetres)) {
        const Vec3 way = WayTo(*someone);
        const float metres = Length(way);
        const bool heading = metres > 0 && Dot(way / metres, Normalized(push)) >= kFacingCosine;
        if (!heading || metres >= nearestMetres || !Faces(someone->Owner())) continue;
        cameUpTo = &someone->Owner();
        cameUpToPush = Normalized(push);
        nearestMetres = metres;
    }
}

std::optional<ContextPrompt::TalkHint> ContextPrompt::HintToTalk() const {
    if (!talkAvailable || player->tiny || TalkOffer()) return {};
    std::optional<TalkHint> hint;
    float nearestMetres = kInfinity;
    for (Collider* reach : TalkTriggersWithin(kTalkHintMetres)) {
        const Vec3 way = WayTo(*reach);
        const float metres = Length(way);
        const bool before = Before(way);
        // Before her and a step off, they are not to be stepped up to: something nearer has the prompt.
        if (before && WithinAStep(*reach)) continue;
        // The one she faces is the one she means, though somebody passes nearer at her back.
        const bool nearer = hint && hint->before != before ? before : metres < nearestMetres;
        if (!nearer || !OfferOf(reach->Owner())) continue;
        hint = TalkHint{.someone = &reach->Owner(),
                        .before = before,
                        .inReach = WithinAStep(*reach),
                        .roundAbout = before && StopsShortOf(reach->Owner())};
        nearestMetres = metres;
    }
    return hint;
}

SceneObject* ContextPrompt::GreetedOnTurning() const {
    if (player->sitting || player->Riding() || TalkUnderWay()) return nullptr;
    const std::optional<TalkHint> hint = HintToTalk();
    return hint && !hint->before && hint->inReach ? hint->someone : nullptr;
}

// One at her back whom the talk button would turn to and greet is named as plainly as one she faces; but not once they
// have faded out of the camera's way or left the picture, as when she has slipped past them: the prompt would stand
// over her, naming somebody nowhere to be seen. The button still turns her to them.
SceneObject* ContextPrompt::NamedOnTurning() const {
    SceneObject* someone = GreetedOnTurning();
    return someone && InThePicture(*someone, true) ? someone : nullptr;
}

bool ContextPrompt::InThePicture(const SceneObject& someone, bool ghosts) const {
    const Camera* camera = talkPrompt ? talkPrompt->MainCamera.Get() : nullptr;
    // Only looked at: the figure's renderers are read, not changed.
    return !camera || InSight(*camera, FigureOf(const_cast<SceneObject&>(someone)), ghosts);
}

SceneObject* ContextPrompt::TalkButtonGreets() const {
    if (SceneObject* offered = TalkOffer()) return offered;
    return GreetedOnTurning();
}

bool ContextPrompt::Faces(const SceneObject& someone) const {
    return Before(Flat(someone.Position() - player->Owner().Position()));
}

bool ContextPrompt::FacesOrStillFaces(const SceneObject& someone) const {
    if (Faces(someone)) return true;
    const Vec3 way = Flat(someone.Position() - player->Owner().Position());
    const float distance = Length(way);
    return &someone == shownTalk && distance > 0 && distance <= StepReachOf(someone, true) &&
           Dot(way / distance, Normalized(Flat(player->Owner().Forward()))) >= kKeptTalkFacingCosine;
}

std::optional<ContextPrompt::TalkHint> ContextPrompt::WordToTalk() const {
    if (std::optional<TalkHint> hint = HintToTalk()) return hint;
    if (!talkAvailable || player->tiny || TalkOffer()) return {};
    SceneObject* faced = nullptr;
    float nearestMetres = kInfinity;
    for (Collider* reach : TalkTriggersWithin(kStepUpHintMetres)) {
        const Vec3 way = WayTo(*reach);
        // One a step before her is offered in the next step, as she turns to them or they walk up: never told to step
        // up to, as she touches them.
        if (!Before(way) || WithinAStep(*reach) || Length(way) >= nearestMetres || !OfferOf(reach->Owner())) continue;
        faced = &reach->Owner();
        nearestMetres = Length(way);
    }
    if (!faced) return {};
    return TalkHint{.someone = faced, .before = true, .roundAbout = StopsShortOf(*faced)};
}

SceneObject* ContextPrompt::TalkOfferOrNearly() const {
    if (SceneObject* offered = TalkOffer()) return offered;
    const std::optional<TalkHint> hint = WordToTalk();
    return hint && hint->before ? hint->someone : nullptr;
}

bool ContextPrompt::NearerThanShown(const SceneObject& someone) const {
    if (!shownTarget) return true;
    const Vec3 feet = player->Owner().Position();
    return Length(Flat(someone.Position() - feet)) < Length(Flat(shownTarget->Position() - feet));
}

// One who stopped on their way for her but whom the talk prompt cannot greet, as at her back beyond her arms, does not
// keep her from what she faces: the prompt would offer nothing at all.
bool ContextPrompt::GrabLeftToTalk() const {
    const Collider* beside = player->TalkTriggerBeside();
    return player->BesideSomeone() && (!beside || !NPCManager::WaitsNow(beside->Owner()) || Greetable(*beside));
}

// A talk holds the player only after a moment, and a shop asked for opens a moment after the talk ends: the prompts
// go at once, not when the player is held.
bool ContextPrompt::TalkUnderWay() {
    const Ref<DialogueBridge> bridge = MireloGlobal::lua();
    return Dialogue().IsConversationActive() || (bridge && bridge->StoreOpening());
}

// A menu in front has the screen, and a paused world does not step to take the offer back: nothing is offered under it.
// Someone chosen since the last step is shown in the same frame as the button would greet them.
void ContextPrompt::OnLateFrame() {
    if (TalkUnderWay() || Use<UiSystem>().InScreen()) return Withdraw();
    SettleTalkAndThing();
    ShowTalk();
}

// The one she faces keeps the talk prompt beside whatever the grab prompt offers, as a seat behind them or a cat at her
// feet; someone at her back or elbow only while nothing else is offered.
// But one she touches keeps it too: a seat at her back does not take it from them.
void ContextPrompt::SettleTalkAndThing() {
    if (currentTalk && currentTarget && chosenTalk.tier == Tier::AtHerBack && !Touches(*currentTalk))
        currentTalk = nullptr;
}

bool ContextPrompt::Touches(const SceneObject& someone) const {
    const SceneObject& them = someone.Parent() ? *someone.Parent() : someone;
    const Collider* body = them.Get<Collider>();
    return body && !body->isTrigger && body->ActiveAndEnabled() && OnHerStorey(someone) && AgainstHer(*body);
}

// Measured level from her side, so that a cat at her feet or one a step below her on a stair counts as one beside her.
bool ContextPrompt::AgainstHer(const Collider& body) const {
    const SceneObject& her = player->Owner();
    const float scale = her.WorldScale().y;
    const float radius = player->playerCapsule ? player->playerCapsule->radius * scale : kHalfHerWidthMetres;
    const Vec3 knees = her.Position() + kUp * kKneeMetres * scale;
    return Length(Flat(body.ClosestPoint(knees) - her.Position())) <= radius + kPressedGapMetres * scale;
}

void ContextPrompt::ShowChoice() {
    shownTarget = currentTarget;
    shownForAnimal = useAnimal;
    if (uiControl && currentTarget && uiControl->displayName != label) uiControl->SetLabel(label, localizeLabel);
    if (UIFollow) {
        // A toy in her hand is named over it as anything else she reaches is: raised over her head, the word floated
        // off above whoever she stood by.
        UIFollow->worldOffset = player->tiny ? Vec3() : worldOffset;
        // What it names is to be seen, not covered.
        UIFollow->clearOfTarget = currentTarget != nullptr;
        UIFollow->SetTransform(player->currentPetting ? nullptr : currentTarget.Get());
    }
    ShowTalk();
}

// Whom the talk button greets now, or who would be greeted on turning to them, in sight.
void ContextPrompt::ShowTalk() {
    SceneObject* greeted = TalkOffer() ? TalkOffer() : NamedOnTurning();
    if (talkPrompt) talkPrompt->SetTransform(greeted);
    if (greeted) NameTalkTarget(*greeted);
}

SceneObject* ContextPrompt::SettledOffer() const {
    return shownTarget && Time::Now() - offeredSince >= kReadSeconds ? shownTarget.Get() : nullptr;
}

// What she sees named is what the button does: stopping, say, may bring a cat at her heels into reach in the very step
// that she presses for the seat before her.
void ContextPrompt::PressShown() {
    currentTarget = shownTarget ? shownTarget.Get() : LiftedOnTurning();
    useAnimal = shownForAnimal;
}

// Only leaving reach lingers: a talk given up for something nearer, or no longer possible, goes at once.
void ContextPrompt::KeepTalkOffer() {
    if (currentTalk) {
        shownTalk = currentTalk;
        talkInReachAt = Time::Now();
        return;
    }
    const Collider* reach = shownTalk ? shownTalk->Get<Collider>() : nullptr;
    // She turned from them: that is plain at once, and the prompt goes with it.
    const bool faced = shownTalk && FacesOrStillFaces(*shownTalk);
    const bool lingers = reach && reach->ActiveAndEnabled() && talkAvailable && !player->tiny && !currentTarget &&
                         Time::Now() - talkInReachAt < kTalkLingerSeconds && faced && FaceToFace(*shownTalk);
    if (!lingers) shownTalk = nullptr;
}

void ContextPrompt::Withdraw() {
    currentTarget = nullptr;
    currentTalk = nullptr;
    shownTalk = nullptr;
    ShowChoice();
}

bool ContextPrompt::FaceToFace(const SceneObject& someone) const {
    const Vec3 way = Flat(someone.Position() - player->Owner().Position());
    const Vec3 across = Length(way) > 0 ? Normalized(Cross(kUp, way)) : Vec3{};
    const auto clear = [&](float metres, float side) {
        const Vec3 point = kUp * metres + across * (side * kShoulderMetres);
        return player->NothingBetween(someone.Position() + point * someone.WorldScale().y, metres);
    };
    for (const float metres : {kFaceMetres, kOverHeadsMetres}) {
        for (const float side : {0.0f, -1.0f, 1.0f})
            if (clear(metres, side)) return true;
    }
    return false;
}

// The one the prompt names on screen, though a choice made since the picture would greet somebody else; the choice
// only until it is shown.
SceneObject* ContextPrompt::TalkOffer() const {
    return shownTalk ? shownTalk.Get() : currentTalk.Get();
}

void ContextPrompt::OnTriggerStay(Collider& other) {
    const bool npc = other.Owner().tag == tag::kNpc;
    if (npc && (!InTalkReach(other) || TalkPlacing(other) == Placing::OutOfReach)) return;
    Consider(other);
}

bool ContextPrompt::InTalkReach(const Collider& other) const {
    if (!talkReach) return true;
    const SceneObject& her = player->Owner();
    const Vec3 half = kUp * std::max(talkReach->height / 2 - talkReach->radius, 0.0f);
    const Vec3 low = her.LocalToWorld(talkReach->middle - half);
    const Vec3 high = her.LocalToWorld(talkReach->middle + half);
    const auto onSpine = [&](Vec3 point) {
        const Vec3 spine = high - low;
        const float along = Dot(spine, spine) > 0 ? Clamp01(Dot(point - low, spine) / Dot(spine, spine)) : 0;
        return low + spine * along;
    };
    // Its nearest point to where on her spine it is nearest.
    const Vec3 touch = other.ClosestPoint(onSpine(other.WorldBounds().Center()));
    return Distance(touch, onSpine(touch)) <= talkReach->radius * her.WorldScale().y;
}

// Talk and the grab button are chosen apart: each prompt names the best of its own.
void ContextPrompt::Consider(Collider& other) {
    if (PassedForMarked(other)) return;
    const std::optional<Offer> offer = OfferOf(other.Owner());
    if (!offer) return;
    const Rank rank = RankOf(other);
    Rank& best = offer->talk ? chosenTalk : chosen;
    if (!(rank < best)) return;
    best = rank;
    if (offer->talk) return TalkTarget(*offer->target);
    SetTarget(*offer->target, offer->label, offer->localize);
    useAnimal = offer->forAnimal;
}

// Measured on the ground from the player to the nearest point of a solid thing, or to the middle of an area to use, but
// for one that is the piece itself.
Vec3 ContextPrompt::WayTo(const Collider& other) const {
    const Vec3 feet = player->Owner().Position();
    if (!other.isTrigger) return Flat(other.ClosestPoint(Owner().Position()) - feet);
    const UseObject* usable = other.Owner().Get<UseObject>();
    // From her own feet: her reach, ahead of her, may lie over the bed already.
    if (usable && usable->nearAtItsEdge) return Flat(other.ClosestPoint(feet) - feet);
    return Flat(other.Owner().Position() - feet);
}

// The nearest, counted so that what she faces comes before what is beside or behind, and a marked thing before one
// about as near; anyone before her before one at her back. Among the pieces on the counter the marked one is what the
// recipe asks for and what she walked to, so it comes first, but for a piece her hand is on, and after any before or
// beside her when it lies behind her. What the step asks for at a station she faces, as the bellows to pump, comes
// before even a piece under her hand: that is mostly the jar she has just set down there. But not before one between
// her and the station, as the jar she has just set down by the pot and turned back to: her hand is on that.
ContextPrompt::Rank ContextPrompt::RankOf(const Collider& other) const {
    const Vec3 way = WayTo(other);
    const float distance = Length(way);
    const float facing = distance > 0 ? Dot(way / distance, Normalized(Flat(player->Owner().Forward()))) : 1;
    // One at her elbow is as near as it stands: she need hardly turn to lift it.
    const float turn = AnimalAtHerElbow(other) ? 0 : turnCost;
    float cost = distance * (1 + turn * (1 - facing) / 2);
    Tier tier = Tier::Ordinary;
    const bool marked = Marked(other.Owner());
    if (marked) cost *= markedShare;
    if (other.Owner().tag == tag::kNpc && TalkPlacing(other) == Placing::AtHand) tier = Tier::AtHerBack;
    // A cat or a ball at her feet or in her way is not who she came up to talk to; she turns to it to lift it. But one
    // she walked up to keeps the prompt from someone beyond it who came within a step.
    const bool underfoot = other.Owner().tag == tag::kAnimal || other.Owner().tag == tag::kGrabObject;
    const bool wentFor = &other.Owner() == walkedUpTo && facedWay && distance < Length(*facedWay);
    if (underfoot && facedWay && !wentFor) tier = Tier::Yielding;
    const bool kept = &other.Owner() == lastChoice || &other.Owner() == lastTalk;
    if (Aside(other, kept)) tier = Tier::Yielding;
    if (PieceOnCounter(other)) {
        // Well round behind her it waits for her to turn, marked or not, while anything before or beside her is in
        // reach: she cannot see what the prompt would name there.
        if (FacingMiddleOf(other) < kBehindHerCosine)
            tier = Tier::AtHerBack;
        else if (marked)
            tier = Tier::Marked;
        if (PieceUnderHerHand(other)) tier = marked ? Tier::Asked : Tier::UnderHerHand;
    } else if (StationAsked(other, marked)) {
        tier = Tier::Asked;
    }
    return {.tier = tier,
            .cost = kept ? cost * keepShare : cost,
            .animal = other.Owner().tag == tag::kAnimal,
            .kept = &other.Owner() == SettledOffer()};
}

// Only among the ingredients: a jar at her side is what she pours into the marked bowl she faces. One she faces as
// squarely as the marked one, or with her hand on it, may be what she means; one further round is not.
bool ContextPrompt::PassedForMarked(const Collider& other) const {
    if (!facingMarked || !PieceOnCounter(other) || !Food(other) || Marked(other.Owner()) || PieceUnderHerHand(other))
        return false;
    const auto offFacing = [](float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); };
    return offFacing(FacingMiddleOf(other)) > offFacing(*facingMarked) + Radians(kAsSquarelyDegrees);
}

bool ContextPrompt::StationAsked(const Collider& other, bool marked) const {
    return marked && player->tiny && !PieceOnCounter(other) && FacingMiddleOf(other) >= kFacingCosine &&
           MetresToMiddle(other) <= underHandMetres;
}

// The marker may sit on the thing, on what holds it, or float over it as its own child, as over a jar or the bowl.
bool ContextPrompt::Marked(const SceneObject& thing) {
    const auto points = [](const TargetMarker* marker) { return marker && marker->PointsNow(); };
    if (points(thing.GetInParents<TargetMarker>())) return true;
    const auto& over = thing.Children();
    return std::any_of(over.begin(), over.end(),
                       [&](const SceneObject* child) { return points(child->Get<TargetMarker>()); });
}

bool ContextPrompt::Food(const Collider& piece) {
    return piece.Owner().tag == tag::kFood;
}

bool ContextPrompt::PieceOnCounter(const Collider& other) const {
    return player->tiny && (other.Owner().tag == tag::kFood || other.Owner().tag == tag::kGrabObject);
}

// By its middle, as she sees it, as for which way it lies.
bool ContextPrompt::PieceUnderHerHand(const Collider& other) const {
    return MetresToMiddle(other) < kUnderHandMetres * player->Owner().WorldScale().y &&
           FacingMiddleOf(other) >= kSquarelyCosine;
}

float ContextPrompt::MetresToMiddle(const Collider& other) const {
    return Length(Flat(other.WorldBounds().Center() - player->Owner().Position()));
}

// A thing at her side or back, however close it presses, gives way to one she faces: a cat let down beside her does
// not take the prompt from the seat before her, and shrunk on the counter, with the cheese at her face she means the
// cheese, not the egg at her elbow. Which way it lies is told by its middle, as she sees it: the nearest point of the
// cat's fur to her reach lies well ahead of where it sits, and the corner of an egg at her side is as near her face as
// the cheese. One offered already keeps a little more of the turn, so that it does not blink as she wavers at the
// edge; but not against another piece she faces plainly, as when keys steer her a little off the way she walks and
// the egg she brushed past sits just past the edge. An animal at her elbow that she did not let down there is another
// matter: it came to her, and is what the grab button is for.
bool ContextPrompt::Aside(const Collider& other, bool kept) const {
    if (other.Owner().tag == tag::kNpc || (player->tiny && !PieceOnCounter(other))) return false;
    if (AnimalAtHerElbow(other)) return false;
    const bool keepsTheTurn = kept && !otherPieceFaced;
    return FacingMiddleOf(other) < (keepsTheTurn ? kKeptFacingCosine : kFacingCosine);
}

// One that came to her side on its own is what she would lift: she did not let it down there to use something else.
bool ContextPrompt::AnimalAtHerElbow(const Collider& other) const {
    if (other.Owner().tag != tag::kAnimal || &other.Owner() == setDown) return false;
    const float metres = Length(Flat(other.Owner().Position() - player->Owner().Position()));
    return metres <= kLiftReachMetres && FacingMiddleOf(other) >= kAtHerBackCosine;
}

float ContextPrompt::FacingMiddleOf(const Collider& piece) const {
    const Vec3 way = Flat(piece.WorldBounds().Center() - player->Owner().Position());
    const float metres = Length(way);
    if (metres <= 0) return 1;
    return Dot(way / metres, Normalized(Flat(player->Owner().Forward())));
}

std::optional<ContextPrompt::Offer> ContextPrompt::OfferOf(SceneObject& thing) const {
    if (player->HoldsAnimalInArms() && thing.tag == tag::kUseAnimal) {
        std::optional<Offer> use = OfferUse(thing);
        if (use) use->forAnimal = true;
        return use;
    }
    if (thing.tag == tag::kNpc) {
        const bool justTalked = player->inputs && player->inputs->JustTalkedTo(thing);
        if (talkAvailable && !player->tiny && !justTalked && FaceToFace(thing))
            return Offer{.target = &thing, .talk = true};
        return {};
    }
    // Right beside someone the grab button greets them, so a cat at their feet must not take the prompt.
    if (!playerAvailable || player->ToyShown() || GrabLeftToTalk()) return {};
    return OfferToFreeHands(thing);
}

std::optional<ContextPrompt::Offer> ContextPrompt::OfferToFreeHands(SceneObject& thing) const {
    // Seated, her hands reach nothing but the way up: the grab button would be refused.
    if (player->sitting && !player->tiny) return {};
    if (thing.tag == tag::kAnimal) return OfferAnimal(thing);
    if (thing.tag == tag::kFood) return player->tiny ? OfferFood(thing) : std::nullopt;
    if (thing.tag == tag::kGrabObject) {
        if (FacesAnimalPast(thing)) return {};
        const auto* pickup = thing.Get<PickupObject>();
        return PickUp(thing, pickup && !pickup->niceName.empty() ? Translate(pickup->niceName) : "");
    }
    const bool usable =
        thing.tag == tag::kFurniture || thing.tag == tag::kUseObject || thing.tag == tag::kTinyUseObject;
    if (usable) return OfferUse(thing);
    return {};
}

// A can or a ball nearer her than the animal she faces, with the animal within a step of her or lying against the
// thing, is not what she came for: the grab button waits for the animal, and says to step up to it until it is in
// reach. Facing the thing rather, or where a marker points to it, she means the thing; and a thing at her feet with the
// animal steps beyond it is hers, while the pet hint goes on naming the animal for its own button.
bool ContextPrompt::FacesAnimalPast(const SceneObject& thing) const {
    const kitty_AI* animal = player->AnimalInReach();
    if (!animal || animal->DisablePickup || player->potionObject) return false;
    if (Marked(thing)) return false;
    const Vec3 feet = player->Owner().Position();
    const Vec3 toAnimal = Flat(animal->Owner().Position() - feet);
    const Vec3 toThing = Flat(thing.Position() - feet);
    if (!Before(toAnimal) || Length(toThing) <= 0 || Length(toThing) >= Length(toAnimal)) return false;
    const bool byHer = Length(toAnimal) <= kStepBesideMetres;
    if (!byHer && Length(toAnimal - toThing) > kAgainstAnimalMetres) return false;
    const Vec3 facing = Normalized(Flat(player->Owner().Forward()));
    const auto offFacing = [&](Vec3 way) { return std::acos(std::clamp(Dot(Normalized(way), facing), -1.0f, 1.0f)); };
    return offFacing(toAnimal) <= offFacing(toThing) + Radians(kAsSquarelyDegrees);
}

std::optional<ContextPrompt::Offer> ContextPrompt::OfferAnimal(SceneObject& thing) const {
    const kitty_AI* animal = thing.Get<kitty_AI>();
    // One on the player's own head is taken down with another button; one beyond a wall is not to be reached, nor one
    // she cannot see, as under a table: the prompt would name what is not there. One still in the air from a throw
    // is caught by nobody.
    if (!animal || &thing == player->m_Stored_1 || animal->InFlight() || !player->NothingBetween(*animal) ||
        !player->Sees(*animal))
        return {};
    if (player->potionObject) return UsePotionOn(thing, animal->animalName);
    if (!player->tiny && !animal->DisablePickup) return PickUp(thing, animal->animalName);
    return {};
}

std::optional<ContextPrompt::Offer> ContextPrompt::OfferFood(SceneObject& thing) const {
    const auto* piece = thing.GetInParents<IngredientObject>();
    if (!piece || piece->hideName) return PickUp(thing, "");
    if (piece->canPickUp) return PickUp(thing, Translate(piece->niceName));
    return {};
}

std::optional<ContextPrompt::Offer> ContextPrompt::OfferUse(SceneObject& thing) const {
    const UseObject* usable = thing.Get<UseObject>();
    if (!usable || usable->promptLabel.empty() || usable->inUse || !usable->Enabled()) return {};
    if (!usable->WayToUse(player->Owner().Position())) return {};
    return Offer{.target = &thing, .label = usable->promptLabel, .localize = usable->localizeLabel};
}

void ContextPrompt::SetTarget(SceneObject& target, const std::string& newLabel, bool localize) {
    currentTarget = target;
    frameFirst = false;
    label = newLabel;
    localizeLabel = localize;
}

void ContextPrompt::TalkTarget(SceneObject& npc) {
    currentTalk = npc;
    frameFirst = false;
}

// A newcomer learns the names from Kiva, and looks for them in the square; a stranger passing through has none.
void ContextPrompt::NameTalkTarget(SceneObject& npc) {
    if (!talkControl) return;
    const std::string name = TalkName(npc);
    if (name.empty()) {
        if (talkControl->displayName != kTalkLabel) talkControl->SetLabel(kTalkLabel, true);
        return;
    }
    const std::string text = TranslateNamed(kTalkToLabel, name);
    if (talkControl->displayName != text) talkControl->SetLabel(text, false);
}

const NPC_Character* ContextPrompt::CharacterOf(const SceneObject& npc) {
    return npc.Parent() ? npc.Parent()->GetInChildren<NPC_Character>() : nullptr;
}

std::string ContextPrompt::TalkName(const SceneObject& npc) {
    const NPC_Character* character = CharacterOf(npc);
    return character ? character->character : "";
}

}  // namespace mirelo
