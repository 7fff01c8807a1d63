/*
 * Sells from a row of stands, one close-up at a time. A conversation calls `EnterShop`, which
 * hides the player and starts `ControlDelay`; once that routine sets `inShop`, `ShopInput` begins
 * passing moves, purchases and cancel to the manager. `currentNum` picks the stand that the
 * camera, the motion and the purchase work on. `ExitShop` undoes the entry, aiming the camera
 * again at the target kept in `tempTarget`.
 */
#include "game/items/shops/shop_manager.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/items/item.h"
#include "game/items/oscillator.h"
#include "game/items/pick_up_item.h"
#include "game/items/shops/purchase.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr float kEnteringStepSeconds = 1;
constexpr float kFlashSeconds = 1;
constexpr Color kFlashColor{1, 0, 0, 1};

struct Lens {
    float nearClip, farClip, zoomSpeed, height, minDistance, distance, maxDistance;
};
// `CamRevert` goes back to these fixed numbers, not to what the camera had on entry; only the
// target is remembered.
constexpr Lens kFollowLens{0.1f, 700, 5, 0.8f, 1, 4, 10};

void Fit(my_Cam& cam, const Lens& lens, SceneObject* target) {
    cam.cam->nearClip = lens.nearClip;
    cam.cam->farClip = lens.farClip;
    cam.zoomSpeed = lens.zoomSpeed;
    cam.offset = kUp * lens.height;
    cam.minDistance = lens.minDistance;
    cam.SetDistance(lens.distance);
    cam.maxDistance = lens.maxDistance;
    cam.SetTarget(target);
}

UiText& LabelOf(SceneObject& stand) {
    return *stand.GetInChildren<UiText>(Inactive::Include);
}

SimpleAnim* AnimOf(const DialogueTrigger* keeper) {
    return keeper ? keeper->Owner().GetInParents<SimpleAnim>() : nullptr;
}

}  // namespace

void ShopManager::OnEnable() {
    Dialogue().scripts.RegisterFunction("Store" + ShopName, Procedure([this](const ScriptArgs&) { EnterShop(); }));
}

void ShopManager::OnDisable() {
    Dialogue().scripts.UnregisterFunction("Store" + ShopName);
}

void ShopManager::OnFirstFrame() {
    for (SceneObject* stand : Items) {
        PickUpItem& piece = *stand->GetInChildren<PickUpItem>(Inactive::Include);
        piece.Init();
        LabelOf(*stand).text = MoneyText(piece.item.price);
    }
}

// The search skips inactive children, and `Buy` deactivates what it sells, so a sold stand yields
// null. `Items` must not be empty.
PickUpItem* ShopManager::CurrentPiece() const {
    return Items[currentNum]->GetInChildren<PickUpItem>();
}

void ShopManager::EnterShop() {
    if (SimpleAnim* anim = AnimOf(ShopKeep)) anim->PlayLoop("HandsOut");
    if (ShopKeep) ShopKeep->SetEnabled(false);
    tempTarget = MireloGlobal::cam()->target;
    MireloGlobal::player()->HidePlayer();
    StartRoutine(ControlDelay());
    Animate(true);
}

Routine ShopManager::ControlDelay() {
    // The end of the conversation that called gives the player back the controls.
    co_await Until([] { return !Dialogue().IsConversationActive(); });
    MireloGlobal::player()->HidePlayer();
    if (SimpleAnim* anim = AnimOf(ShopKeep)) anim->PlayLoop("HandsOut");
    co_await Seconds(kEnteringStepSeconds);
    StartRoutine(scaleOverTime(scaleBig));
    CamStore();
    Shop->SetActive(true);
    OnPieceChanged.Raise();
    co_await Seconds(kEnteringStepSeconds);
    // Until here `ShopInput` ignores the player. `Begin` comes now rather than in `EnterShop`, so
    // that its opening quarter second runs from when presses first count.
    inShop = true;
    carriedOver.Begin();
    Time::SetScale(screen_time::kMenu);
}

Routine ShopManager::ExitShop() {
    if (SimpleAnim* anim = AnimOf(ShopKeep)) anim->StopLoop();
    if (ShopKeep) ShopKeep->SetEnabled(true);
    inShop = false;
    Time::SetScale(1);
    CamRevert();
    // `scaleOverTime` does nothing while another run is under way, so leaving during the growth
    // must wait for it; otherwise the shrink would be dropped.
    co_await Until([this] { return !isScaling; });
    co_await scaleOverTime(scaleSmall);
    Shop->SetActive(false);
    MireloGlobal::player()->ShowPlayer();
}

Routine ShopManager::scaleOverTime(float toScale) {
    if (std::exchange(isScaling, true)) co_return;
    const Vec3 start = Owner().LocalScale();
    for (float seconds = 0; seconds < ScaleDuration;) {
        seconds += Time::Delta();
        Owner().SetLocalScale(Lerp(start, Vec3(toScale), seconds / ScaleDuration));
        co_await NextFrame();
    }
    isScaling = false;
}

void ShopManager::Animate(bool on) {
    if (auto* motion = Items[currentNum]->GetInChildren<Oscillator>()) motion->SetEnabled(on);
}

void ShopManager::Select(float h) {
    carriedOver.Chose();
    // `Animate` works on the current stand, so the old one is stilled before the index moves and
    // the new one started after. With three stands, 2 steps on to 3, wrapped to 0, and 0 steps
    // back to -1, wrapped to 2.
    Animate(false);
    currentNum = WrapIndex(currentNum + (h > 0 ? 1 : -1), std::ssize(Items));
    Animate(true);
    CamStore();
    OnPieceChanged.Raise();
}

void ShopManager::CamStore() {
    my_Cam& cam = *MireloGlobal::cam();
    // `zoom` is the least, the set and the greatest distance alike, so at 0.4 the close-up has no
    // range to zoom over.
    Fit(cam, {0.01f, 200, 3, 0.07f, zoom, zoom, zoom}, Items[currentNum]);
    cam.freezeAngle = true;
    cam.manualRotation = viewRotation;
    cam.manualSpeed = kShopTurnDegreesPerSecond;
}

void ShopManager::CamRevert() {
    my_Cam& cam = *MireloGlobal::cam();
    Fit(cam, kFollowLens, tempTarget);
    cam.freezeAngle = false;
}

void ShopManager::Buy() {
    PickUpItem* piece = CurrentPiece();
    // `Settled` comes last because asking it can put the moment off again; a press at a sold stand
    // never gets that far.
    if (!piece || !inShop || !carriedOver.Settled()) return;
    if (DialogueBridge::Money() <= piece->item.price) return NotEnough();
    // Pick up first, pay after, so that a refusal costs nothing. The sold piece is only
    // deactivated, and its `item` can still be read for the payment and the pop-up.
    if (!piece->Pickup()) return AlertNoRoom();
    piece->Owner().SetActive(false);
    LabelOf(*Items[currentNum]).text = Translate("SOLD!");
    Pay(piece->item);
    TellBought(piece->item);
    OnPieceChanged.Raise();
}

void ShopManager::NotEnough() {
    PlayInterfaceSound("Error");
    // A label already red is left alone: a second `FlashRed` would save red as the usual colour
    // and put that back at the end.
    if (UiText& label = LabelOf(*Items[currentNum]); label.color != kFlashColor) StartRoutine(FlashRed(label));
}

Routine ShopManager::FlashRed(Ref<UiText> label) {
    const Color usual = std::exchange(label->color, kFlashColor);
    co_await Seconds(kFlashSeconds);
    label->color = usual;
}

void ShopInput::OnFrame() {
    auto& shop = Owner().Require<ShopManager>();
    if (!shop.inShop) return;
    // Heeded first, so a press is already counted when `Buy` asks `Settled`, which does not count
    // it twice in one frame.
    shop.carriedOver.Heed(Use<Input>());
    if (shop.buyPrompt) shop.buyPrompt->Require<CanvasGroup>().alpha = shop.carriedOver.Opacity();
    if (Use<UiSystem>().TakeCancel()) return void(shop.StartRoutine(shop.ExitShop()));
    EachStep(RepeatedSteps(InputAction::MoveHorizontal), [&shop](int across) { shop.Select(across); });
    if (Use<Input>().Pressed(InputAction::UISubmit)) shop.Buy();
}

}  // namespace mirelo
