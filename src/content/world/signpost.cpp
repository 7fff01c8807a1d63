/*
 * Builds a card with one row for each arm listed in the signpost's data, and hands it to the two
 * components that run it. UIFollowTransform ties the card to the post, and SignpostCard is given
 * both post and card. The rows are made once, here, so later changes to the data do not reach a
 * card already built.
 */
#include "content/world/signpost.h"

#include "content/kit/kit.h"
#include "content/kit/theme.h"
#include "engine/script/data.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/ui/signpost_card.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr float kBesideThePostMetres = 1.5f;  // up among its arms, which it stands clear of
constexpr float kChipSize = 26;
constexpr float kChipGap = 12;
constexpr float kRowGap = 6;
constexpr float kFollowMetres = 12;

// A dot of the arm's own colour, then where it leads.
void AddArmRow(SceneObject& card, const Data& arm) {
    const std::string place = arm["place"].Text();
    SceneObject& row = kit::Row(card, place, kChipGap);
    // Names differ in length; lined up on the left, the dots stand in one column.
    row.Require<UiStack>().align = Anchor::Left;
    kit::Shape(row, "Colour", arm["color"].Colour()).Box().Sized(kChipSize, kChipSize);
    kit::Label(row, place, kit::kSmallSize);
}

}  // namespace

void AddSignpostCard(SceneObject& post) {
    SceneObject& layer = kit::Layer(post.AddChild("Signpost Card"), kit::Order::WorldMarkers);
    SceneObject& card = kit::Card(layer, "Card");
    auto& rows = card.Require<UiStack>();
    rows.spacing = kRowGap;
    // Gives the rows the card's full width, without which their left edges need not agree.
    rows.stretch = true;
    // Lifted off the world, as the bubbles over it are.
    UiImage& face = card.Require<UiImage>();
    face.shadowColor = kit::kShadow;
    face.shadowOffset = {0, -4};
    face.shadowBlur = 8;
    for (const Data& arm : Data::Load("world/signpost.lua").Items()) AddArmRow(card, arm);
    auto& follow = card.Add<UIFollowTransform>();
    follow.WorldTransform = post;
    follow.worldOffset = kUp * kBesideThePostMetres;
    follow.clearOfTarget = true;
    follow.clearOfMarkers = true;
    follow.maxDistance = kFollowMetres;
    // Sits on the layer and not on the card, so that it stays active while the card is hidden.
    auto& reader = layer.Add<SignpostCard>();
    reader.post = post;
    reader.card = card;
    // Hidden last, once its rows and followers are in place.
    card.SetActive(false);
}

}  // namespace mirelo
