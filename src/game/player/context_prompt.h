#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class NPC_Character;
class NPCNav;

class char_controller;
class kitty_AI;
class UIControl;
class UIFollowTransform;

/// Chooses, each physics step, what the grab button would act on or whom the player could talk to, and shows it.
/// It sits on a trigger in front of the player. Whom she would talk to and what the grab button acts on are chosen
/// apart. Of all that qualifies: the nearest, counted so that what she faces comes before what is beside or behind, and
/// a marked thing before one about as near; an animal or a thing to pick up only while she faces nobody to talk to, or
/// one she walked up to; someone at her back only when nothing else.
class ContextPrompt : public Component, public PhysicsListener {
public:
    /// What one thing in reach would be offered as.
    struct Offer {
        SceneObject* target = nullptr;
        std::string label;
        bool localize = true;
        bool talk = false;
        bool forAnimal = false;  ///< the animal in the player's arms is to use it
    };

    /// An upright capsule of the player's own space, in her metres.
    struct Sense {
        Vec3 middle;
        float radius = 0;
        float height = 0;  ///< from tip to tip
    };

    /// The talk prompt's words for someone whose name it does not give.
    static constexpr const char* kTalkLabel = "Talk";

    void SetTarget(SceneObject& target, const std::string& label, bool localize);
    void TalkTarget(SceneObject& npc);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnTriggerStay(Collider& other) override;

    /// Whom the talk button would greet: the one the talk prompt shows, in reach or still shown as they walk on; else
    /// the one chosen in this step, whose prompt shows next.
    SceneObject* TalkOffer() const;
    /// A prompt shows: the use button acts on what it names.
    bool Offers() const { return lastChoice != nullptr; }
    /// What the grab prompt names on screen, which a choice made in this step has not yet replaced.
    SceneObject* ShownTarget() const { return shownTarget; }
    /// What the grab prompt has named long enough to be read, which she means to press for: an animal named so keeps
    /// the prompt from another coming as near while it stays in reach. One named only a moment may still give way to a
    /// better, as when a cat she lets down lands while the dog she faces was named.
    SceneObject* SettledOffer() const;
    static constexpr float kReadSeconds = 0.4f;
    /// The grab button is to act on what the prompt shows, though something else was chosen since; with nothing
    /// shown, on the animal that it lifts on turning.
    void PressShown();
    /// With nothing shown, the animal at her side or back that the prompt would offer were she to face it: the grab
    /// button turns her to it and lifts it, as it would once she had turned.
    SceneObject* LiftedOnTurning() const;
    /// Someone she could talk to were she to turn to them or step up, while nobody is offered.
    struct TalkHint {
        SceneObject* someone = nullptr;
        bool before = false;   ///< she faces them, and needs only to step up
        bool inReach = false;  ///< a step off, so that she needs only to turn
        /// Before her, but something low on the straight way would hold her off too far to talk over it: she must go
        /// round it.
        bool roundAbout = false;
    };
    std::optional<TalkHint> HintToTalk() const;
    /// Someone a step off at her elbow or back, whom the talk button turns her to and then greets.
    SceneObject* GreetedOnTurning() const;
    /// The one the talk prompt names for the talk button to turn her to: one she can see.
    SceneObject* NamedOnTurning() const;
    /// Whom the talk button would greet, at once or once turned.
    SceneObject* TalkButtonGreets() const;
    /// Her body against theirs, within a few centimetres, whichever way she faces: the talk is hers to begin.
    bool Touches(const SceneObject& someone) const;
    /// Whether she faces someone, as a talk begins face to face.
    bool Faces(const SceneObject& someone) const;
    /// The talk button's word: the hint, or else whom she faces a few steps off, to step up to.
    std::optional<TalkHint> WordToTalk() const;
    /// The one offered a talk, or else the one she faces whom she would be told to step up to.
    SceneObject* TalkOfferOrNearly() const;
    /// Within the step from which they would be offered if they were not waiting for her: come up to them.
    bool UpTo(const SceneObject& someone) const;
    /// Whether someone stands nearer her than what the grab prompt shows, or it shows nothing: the one she goes up to.
    bool NearerThanShown(const SceneObject& someone) const;
    /// On her storey with no wall or shut door between, at the feet of whose talk trigger it is: one she sees and could
    /// walk up to.
    bool CanGoUpTo(const SceneObject& someone) const;
    /// Beside someone the grab button is theirs, so that a cat at their feet is not lifted; but not beside one who
    /// stopped for her and whom the talk prompt cannot greet.
    bool GrabLeftToTalk() const;
    /// The name the talk prompt gives someone; none for a stranger passing through.
    static std::string TalkName(const SceneObject& npc);

    /// Within 60 degrees of straight ahead: what she faces.
    static constexpr float kFacingCosine = 0.5f;
    /// Whom she faces this far off she is told to step up to, and they wait for her.
    static constexpr float kStepUpHintMetres = 4;

    Vec3 worldOffset;  ///< of the prompt over its target, at normal size
    Ref<UIFollowTransform> UIFollow;
    Ref<UIControl> uiControl;
    Ref<UIFollowTransform> talkPrompt;
    /// The talk prompt's control; it names whom the player would talk to.
    Ref<UIControl> talkControl;

    Ref<char_controller> player;
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> currentTalk;
    bool useAnimal = false;  ///< the target is for the animal in the player's arms
    bool playerAvailable = false;
    bool talkAvailable = false;
    bool frameFirst = true;  ///< nothing has been chosen yet in this step
    /// A thing right behind the player counts as 1 + this many times as far as one straight ahead; one beside, 1 +
    /// half.
    float turnCost = 3;
    /// Someone to talk to in the trigger is greeted only within this, when it is set: her reach for things is longer.
    std::optional<Sense> talkReach;
    /// What was offered in the last step seems this much nearer, so that two things about as near do not take turns.
    float keepShare = 0.8f;
    /// What a marker points to, as an ingredient a recipe still wants, seems this much nearer: of two about as near, it
    /// is offered, but not over one plainly nearer her hand.
    float markedShare = 0.6f;

private:
    /// A conversation, or the shop it asked for, which opens a moment after it.
    static bool TalkUnderWay();
    /// Takes both prompts away at once.
    void Withdraw();
    void Consider(Collider& other);
    /// An animal she could pet, and someone she could talk to, beside or behind her, are offered as if they stood in
    /// the trigger.
    void OfferAnimalRoundHer();
    /// Within her arms' reach, or for a small one a step off at her side; one offered already a little further.
    /// Faced, one at her back is as near her side.
    bool InLiftReach(const kitty_AI& animal, const Collider& body, bool kept, bool faced) const;
    /// A solid thing, person or animal, pressed against her side.
    bool AgainstHer(const Collider& body) const;
    void OfferTalkRoundHer();
    /// Shrunk on the counter, a piece at her side or before her is offered as far off as it looks within reach from
    /// behind her.
    void OfferPiecesRoundHer();
    enum class Placing { Before, AtHand, OutOfReach };

    Vec3 WayTo(const Collider& other) const;
    bool Before(Vec3 way) const;
    /// Where someone stands for talk: before her, at her back or elbow within arm's length or once she stood after
    /// coming up to them, or out of reach there.
    Placing TalkPlacing(const Collider& talkTrigger) const;
    /// She faces them, or they are offered within the reach she would have facing them, and she has turned only a
    /// little past that.
    bool FacesOrStillFaces(const SceneObject& someone) const;
    bool StoodAfterComingUpTo(const SceneObject& someone) const;
    void NoteCameUpTo();
    std::vector<Collider*> TalkTriggersWithin(float metres) const;
    bool OnHerStorey(const SceneObject& someone) const;
    /// The camera shows them, or with `ghosts` shows at least their ghost as they fade out of its way.
    bool InThePicture(const SceneObject& someone, bool ghosts) const;
    bool InTalkReach(const Collider& other) const;
    /// Nothing stands between her face and theirs, at the feet of whose talk trigger it is.
    bool FaceToFace(const SceneObject& someone) const;
    /// Where something would stop her body, walking straight up to them, such as a crate, a counter, a stall's post,
    /// a potted plant or somebody else: where she meets it. None when nothing would.
    std::optional<Vec3> ThingInHerWay(const SceneObject& someone) const;
    bool HeldOffFrom(const SceneObject& someone) const { return ThingInHerWay(someone).has_value(); }
    /// Walking straight up to them, she would be held off by something low further from them than she can talk over.
    bool StopsShortOf(const SceneObject& someone) const;
    /// A comfortable step off, or as near as a crate or a counter between lets her come.
    bool WithinAStep(const Collider& talkTrigger) const;
    /// The talk prompt could offer them: before her within a step, or at her elbow, face to face.
    bool Greetable(const Collider& talkTrigger) const;
    /// Metres between middles within which someone is a comfortable step off, or, before a keeper at her counter, as
    /// far as she greets a shopper; for one who stands for her on their way, as far as anyone notices her.
    float TalkReachOf(const SceneObject& someone) const;
    /// `faced`: as when she faces them, which a keeper not met yet is talked to across her counter only so.
    float StepReachOf(const SceneObject& someone, bool faced) const;
    /// Metres between middles within which she is greeted pressed against what holds her off from someone.
    float PressedOverMetres(const SceneObject& someone) const;
    /// How far off a shopper talks over the counter of a keeper who stands by it but does not serve at it: before
    /// opening, or, `faced`, at her post before the player has met her; else 0.
    static float TalkOverCounterClosed(const NPCNav& nav, bool faced);
    static const NPC_Character* CharacterOf(const SceneObject& npc);
    /// Asked: what the step wants that she is at, a marked station she faces or a marked piece under her hand.
    enum class Tier { Asked, UnderHerHand, Marked, Ordinary, Yielding, AtHerBack };
    struct Rank {
        Tier tier = Tier::AtHerBack;
        float cost = kInfinity;
        /// An animal the prompt has named a while keeps it from another as near while it stays in reach: one that
        /// trots up between her look and her press would get what the prompt promised the first.
        bool animal = false;
        bool kept = false;
        bool operator<(const Rank& other) const {
            if (tier != other.tier) return tier < other.tier;
            if (animal && other.animal && kept != other.kept) return kept;
            return cost < other.cost;
        }
    };
    Rank RankOf(const Collider& other) const;
    /// A thing she does not face, which one she faces comes before: at full size anything but someone to talk to,
    /// shrunk a piece on the counter.
    bool Aside(const Collider& other, bool kept) const;
    /// A marker points to it, as to an ingredient the recipe still wants.
    static bool Marked(const SceneObject& thing);
    /// Shrunk, a station she faces that a marker points to, as the bellows when the step is to pump, with no piece
    /// under her hand nearer her than it.
    bool StationAsked(const Collider& other, bool marked) const;
    /// Shrunk and making for a marked piece she faces, a piece no marker points to that lies further round from her
    /// face: it is not what she came for.
    bool PassedForMarked(const Collider& other) const;
    static bool Food(const Collider& piece);
    /// Shrunk, she takes food or a thing to carry from the counter.
    bool PieceOnCounter(const Collider& other) const;
    /// Shrunk, a piece she faces squarely with her hand all but on it.
    bool PieceUnderHerHand(const Collider& other) const;
    /// Level metres from her to the middle of what it draws in the physics world.
    float MetresToMiddle(const Collider& other) const;
    /// How squarely she faces a piece's middle, as the cosine of the turn to it.
    float FacingMiddleOf(const Collider& piece) const;
    std::optional<Offer> OfferOf(SceneObject& thing) const;
    std::optional<Offer> OfferToFreeHands(SceneObject& thing) const;
    std::optional<Offer> OfferAnimal(SceneObject& thing) const;
    /// A loose thing lies nearer her than the animal she could lift, and she faces the animal rather than it.
    bool FacesAnimalPast(const SceneObject& thing) const;
    std::optional<Offer> OfferFood(SceneObject& thing) const;
    std::optional<Offer> OfferUse(SceneObject& thing) const;
    void KeepTalkOffer();
    void ShowTalk();
    void NoteWalkedUpTo();
    void NoteSetDown();
    /// An animal within arm's reach at her side, not one she has just let down.
    bool AnimalAtHerElbow(const Collider& other) const;
    void SettleTalkAndThing();
    void ShowChoice();
    void NameTalkTarget(SceneObject& npc);

    Rank chosen;
    Rank chosenTalk;
    /// The way to the nearest one she faces within talking reach in this step, if anyone.
    std::optional<Vec3> facedWay;
    /// Shrunk, whether a piece in reach other than the one offered already lies before her face in this step.
    bool otherPieceFaced = false;
    /// Shrunk, metres level from her to the middle of the nearest piece under her hand in this step; endless for none.
    float underHandMetres = kInfinity;
    /// Shrunk, how squarely she faces the marked piece she makes for in this step, offered or not yet in reach, as the
    /// cosine of the turn to it; none when she faces none within a few steps.
    std::optional<float> facingMarked;
    Ref<SceneObject> lastChoice;
    float offeredSince = 0;  ///< when the prompt began to name `lastChoice` (game seconds)
    Ref<SceneObject> lastTalk;
    /// What was in her hands in the last step, and the last thing she let out of them.
    Ref<SceneObject> heldLast;
    Ref<SceneObject> setDown;
    /// The thing offered as she walked towards it, while it is offered still.
    Ref<SceneObject> walkedUpTo;
    /// Whom she walked straight at a few steps off, while she stays by them.
    Ref<SceneObject> cameUpTo;
    Vec3 cameUpToPush;  ///< the way the stick sent her then, level, one long
    Ref<SceneObject> shownTarget;
    bool shownForAnimal = false;
    /// The one the talk prompt shows, and when they were last in reach (game seconds).
    Ref<SceneObject> shownTalk;
    float talkInReachAt = 0;
    std::string label;
    bool localizeLabel = true;
};

}  // namespace mirelo
