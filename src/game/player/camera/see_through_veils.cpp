#include "game/player/camera/see_through_shapes.h"

namespace mirelo {

using namespace see_through;

SeeThrough::Veil& SeeThrough::VeilOf(const Part& part, std::size_t piece) {
    auto cut = std::ranges::find(veiled, &part, &Veiled::part);
    if (cut == veiled.end()) {
        veiled.push_back(Veiled{&part, nullptr, part.renderer->shadows});
        cut = std::prev(veiled.end());
    }
    const auto found = std::ranges::find(cut->veils, piece, &Veil::piece);
    if (found != cut->veils.end()) return *found;

    MeshRenderer& solid = *part.renderer;
    const auto mesh = std::make_shared<const Mesh>(MeshOfTriangles(*part.mesh, part.Piece(piece).indices));
    auto& faded = solid.Owner().AddChild("Veil").Add<MeshRenderer>(mesh, solid.material->Clone());
    faded.shadows = ShadowCasting::Off;
    // No line where it meets the rest of the part, once it is solid again.
    faded.outlineGroup = solid.OutlineGroup();
    cut->recut = true;
    return cut->veils.emplace_back(Veil{piece, faded});
}

// Coming back, it shows no inside, and once it is solid its outline is inked in by degrees before the part takes it
// back, so that the line does not snap on.
void SeeThrough::Fade(Veil& veil, const MeshRenderer& solid) const {
    const bool hides = veil.hides || Time::RealNow() < veil.hidUntil;
    const bool cleared = veil.atLens || veil.clears;
    const float goal = cleared ? 0 : hides ? leastOpacity : veil.fills ? 0 : 1;
    veil.opacity = MoveTowards(veil.opacity, goal, Step(cleared ? clearSeconds : fadeSeconds));
    const bool solidAgain = veil.opacity >= 1 && goal >= 1;
    veil.ink = solidAgain ? MoveTowards(veil.ink, 1, Step(inkSeconds)) : 0;
    veil.faded->SetEnabled(veil.opacity > 0);
    // Drawn as the part is now, such as cut off where the house is cut open, the whole time that it comes back too.
    Tint(*veil.faded->material, *solid.material, veil.opacity, solidAgain, veil.ink);
    veil.faded->properties = solid.properties;
    veil.faded->instanceValues = solid.instanceValues;
    if (veil.ink < 1) return;
    Destroy(veil.faded->Owner());
    veil.faded = nullptr;
}

/// The stand-in draws every piece that is not veiled.
void SeeThrough::Recut(Veiled& cut) {
    cut.recut = false;
    if (cut.veils.empty()) {
        if (cut.rest) Destroy(cut.rest->Owner());
        return ShowSolid(cut, true);
    }
    const Part& part = *cut.part;
    std::vector<std::uint32_t> kept;
    for (std::size_t piece = 0; piece < part.split->pieces.size(); ++piece)
        if (std::ranges::find(cut.veils, piece, &Veil::piece) == cut.veils.end())
            std::ranges::copy(part.Piece(piece).indices, std::back_inserter(kept));
    auto mesh = std::make_shared<const Mesh>(MeshOfTriangles(*part.mesh, kept));
    if (!cut.rest) {
        MeshRenderer& solid = *part.renderer;
        cut.rest = solid.Owner().AddChild("Rest").Add<MeshRenderer>(mesh, solid.material);
        cut.rest->shadows = ShadowCasting::Off;
        cut.rest->outlineGroup = solid.OutlineGroup();
        cut.rest->properties = solid.properties;
        cut.rest->instanceValues = solid.instanceValues;
        ShowSolid(cut, false);
    }
    cut.rest->mesh = std::move(mesh);
}

// A piece that casts a shadow goes on casting it; one that glows, such as a lamp's head, has none to keep.
void SeeThrough::ShowSolid(Veiled& cut, bool shown) {
    MeshRenderer& solid = *cut.part->renderer;
    if (cut.castWas == ShadowCasting::Off) return solid.SetEnabled(shown);
    solid.shadows = shown ? cut.castWas : ShadowCasting::ShadowsOnly;
}

}  // namespace mirelo
