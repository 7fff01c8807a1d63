#include "game/player/camera/see_through.h"

#include "game/player/camera/see_through_shapes.h"

namespace mirelo {

using namespace see_through;

// A banner or a sign, however broad, hangs from the post that it meets within its height, unless it rests on something
// lower, as a stall's counter top does on the counter rather than on the post beside it.
SeeThrough::Pieces::Pieces(const Mesh& mesh)
    : pieces(SplitIntoPieces(mesh)), touching(pieces.size()), heldBy(pieces.size()), strungFrom(pieces.size()) {
    std::vector<std::vector<std::size_t>> meeting(pieces.size());
    for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            const Bounds &one = pieces[a].bounds, &other = pieces[b].bounds;
            if (NearlyMeet(one, other)) meeting[a].push_back(b), meeting[b].push_back(a);
        }
    const auto restsElsewhere = [&](std::size_t piece, std::size_t holder) {
        return std::ranges::any_of(meeting[piece], [&](std::size_t under) {
            return under != holder && pieces[under].bounds.min.y < pieces[piece].bounds.min.y - kHangingGapMetres;
        });
    };
    for (std::size_t holder = 0; holder < pieces.size(); ++holder)
        for (const std::size_t piece : meeting[holder]) {
            const Bounds &held = pieces[piece].bounds, &by = pieces[holder].bounds;
            if (SmallerThan(held, by) || (HangsWithin(held, by) && !restsElsewhere(piece, holder)))
                touching[holder].push_back(piece), heldBy[piece].push_back(holder);
        }
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) FindWhatItIsStrungFrom(piece, meeting[piece]);
}

// A string hangs within posts that stand apart, as bunting does between its two, and rests on nothing else, though the
// smaller things that hang from it, such as pennants, come lower. Held so by both, it rests on neither, so that neither
// holds it above.
void SeeThrough::Pieces::FindWhatItIsStrungFrom(std::size_t piece, const std::vector<std::size_t>& meeting) {
    const Bounds& string = pieces[piece].bounds;
    std::vector<std::size_t> posts;
    for (const std::size_t other : meeting) {
        const Bounds& by = pieces[other].bounds;
        if (HangsWithin(string, by))
            posts.push_back(other);
        else if (by.min.y < string.min.y - kHangingGapMetres && !SmallerThan(by, string))
            return;
    }
    const auto apart = [&](std::size_t one) {
        return std::ranges::any_of(
            posts, [&](std::size_t other) { return !NearlyMeet(pieces[one].bounds, pieces[other].bounds); });
    };
    if (std::ranges::any_of(posts, apart)) strungFrom[piece] = std::move(posts);
}

bool SeeThrough::Standing::HoldsTheCamera(Vec3 point) const {
    return InAny(stoppers, point) && !InAny(slim, point);
}

void SeeThrough::OnFirstFrame() {
    for (SceneObject* thing : scenery) Add(*thing, leastHidingHeight).outdoors = true;
    for (SceneObject* thing : whole) {
        Standing& one = Add(*thing, leastHidingHeight);
        one.outdoors = one.whole = true;
    }
    for (SceneObject* thing : fittings) Add(*thing, leastFittingHeight).fitting = true;
    // A continued game lays out its furniture, and so has a room looked over, before this frame.
    for (SceneObject* room : rooms) Refit(*room);
    for (SceneObject* door : doors) Add(*door, leastFittingHeight).swings = true;
    for (SceneObject* thing : opening) {
        Standing& opens = Add(*thing, leastHidingHeight);
        opens.outdoors = opens.swings = true;
    }
    for (SceneObject* person : people)
        for (Collider* body : person->GetAllInChildren<Collider>(Inactive::Include))
            if (!body->isTrigger) {
                crowd.push_back(Figure{person, body});
                break;
            }
    for (SceneObject* bunting : hung) {
        Figure& strung = crowd.emplace_back(Figure{bunting});
        for (MeshRenderer* renderer : bunting->GetAllInChildren<MeshRenderer>(Inactive::Include))
            strung.drawn.emplace_back(renderer);
    }
}

SeeThrough::Standing& SeeThrough::Add(SceneObject& thing, float hidingHeight, const SceneObject* room) {
    Standing& found = standing.emplace_back();
    found.leastHidingHeight = hidingHeight;
    found.room = room;
    if (room == &thing) piecesIn[room] = thing.Children().size();
    for (MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // A room's pieces are drawn by one mesh, but for a moment in furniture mode, each by itself.
        if (!renderer->mesh || (room && !renderer->Enabled())) continue;
        Part& part = found.parts.emplace_back(Part{renderer, renderer->mesh});
        Measure(part);
        found.bounds.Include(part.bounds);
    }
    if (room == &thing)
        for (SceneObject* piece : thing.Children()) {
            Bounds around;
            for (const MeshRenderer* renderer : piece->GetAllInChildren<MeshRenderer>(Inactive::Include))
                if (renderer->mesh) around.Include(renderer->WorldBounds());
            if (around.Empty()) continue;
            found.furniture.push_back(around);
            found.furnitureObjects.emplace_back(piece);
        }
    for (const Collider* collider : thing.GetAllInChildren<Collider>(Inactive::Include)) {
        if (collider->isTrigger) continue;
        const bool stops = MaskHas(cameraStoppers, collider->Owner().layer);
        (stops ? found.stoppers : found.slim).push_back(AroundCollider(*collider));
    }
    return found;
}

// What was veiled there is shown whole again, and the room's pieces are found anew. Its old meshes may be gone, and
// another take their place in memory.
void SeeThrough::Refit(SceneObject& room) {
    const auto inRoom = [&room](const Standing& thing) { return thing.room == &room; };
    const auto veiledThere = [&](const Veiled& cut) {
        return std::ranges::any_of(standing, [&](const Standing& thing) {
            return inRoom(thing) &&
                   std::ranges::any_of(thing.parts, [&](const Part& part) { return &part == cut.part; });
        });
    };
    for (Veiled& cut : veiled)
        if (veiledThere(cut)) Unveil(cut);
    std::erase_if(veiled, veiledThere);
    for (const Standing& thing : standing)
        if (inRoom(thing))
            for (const Part& part : thing.parts) piecesOf.erase(part.mesh.get());
    std::erase_if(standing, inRoom);
    Add(room, leastFittingHeight, &room);
}

bool SeeThrough::MayFade(const SceneObject& object) const {
    const auto holds = [&object](const SceneObject* thing) { return thing && object.IsWithin(*thing); };
    return std::ranges::any_of(scenery, holds) || std::ranges::any_of(fittings, holds) ||
           std::ranges::any_of(rooms, holds) || std::ranges::any_of(doors, holds) ||
           std::ranges::any_of(opening, holds) || std::ranges::any_of(whole, holds);
}

void SeeThrough::Measure(Part& part) {
    const SceneObject& placed = part.renderer->Owner();
    part.measuredPose = placed.PoseVersion();
    part.bounds = part.renderer->WorldBounds();
    if (!part.split) return;
    part.pieceBounds.clear();
    for (const MeshPiece& piece : part.split->pieces)
        part.pieceBounds.push_back(piece.bounds.Transformed(placed.WorldMatrix()));
}

// In furniture mode each piece is drawn by itself, and the one in hand is moved about; a door or a lid swings.
void SeeThrough::FollowWhatMoves() {
    for (Standing& thing : standing) {
        if (!thing.room && !thing.swings) continue;
        bool moved = false;
        for (Part& part : thing.parts)
            if (part.renderer && part.renderer->Owner().PoseVersion() != part.measuredPose) Measure(part), moved = true;
        if (!moved) continue;
        thing.bounds = {};
        for (const Part& part : thing.parts) thing.bounds.Include(part.bounds);
    }
}

// A piece bought or brought out in furniture mode is put down in a room, and fades there at once, as the others do.
void SeeThrough::TakeInWhatIsPutDown() {
    for (SceneObject* room : rooms) {
        if (!room || room->Children().size() == piecesIn[room]) continue;
        piecesIn[room] = room->Children().size();
        for (SceneObject* piece : room->Children())
            if (piece->GetInChildren<MeshRenderer>() && !Knows(*piece)) Add(*piece, leastFittingHeight, room);
    }
}

bool SeeThrough::Knows(const SceneObject& piece) const {
    return std::ranges::any_of(standing, [&piece](const Standing& thing) {
        return std::ranges::any_of(thing.parts, [&piece](const Part& part) {
            return part.renderer && part.renderer->Owner().IsWithin(piece);
        });
    });
}

void SeeThrough::Unveil(Veiled& cut) {
    for (Veil& veil : cut.veils)
        if (veil.faded) Destroy(veil.faded->Owner());
    if (cut.rest) Destroy(cut.rest->Owner());
    if (cut.part->renderer) ShowSolid(cut, true);
}

// A room that is hidden, as the upper floor is from below, only casts shadows; a veiled part does too. A piece in hand
// is what the player is placing, so it stays in sight. A door leaf held off the screen, as one standing open in a wall
// cut down, hides nobody: veiled meanwhile, it came back as a ghost of itself once the wall stood again.
bool SeeThrough::Drawn(const Standing& thing, const Part& part) const {
    if (thing.swings && !thing.outdoors) {
        const auto cut = std::ranges::find(veiled, &part, &Veiled::part);
        return part.renderer->Enabled() || (cut != veiled.end() && cut->castWas == ShadowCasting::Off);
    }
    if (!thing.room) return true;
    if (!part.renderer->Owner().IsWithin(*thing.room)) return false;
    return std::ranges::find(veiled, &part, &Veiled::part) != veiled.end() ||
           (part.renderer->Enabled() && part.renderer->shadows != ShadowCasting::ShadowsOnly);
}

void SeeThrough::OnLateFrame() {
    TakeInWhatIsPutDown();
    FollowWhatMoves();
    FollowTheLoad();
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->Owner().Position();
        if (settling || Time::Frame() % kFramesBetweenLooks == 0)
            FindWhatHidesThePlayer(eye), FindWhoHidesThePlayer(eye);
        // The camera can swing into something within a few frames, so this is looked at in every one.
        FindWhatIsAtTheLens(eye);
    }
    ShowWhoIsWithHer();
    FadeFigures();
    // A room's old mesh may go before the room is looked over again.
    std::erase_if(veiled, [](const Veiled& cut) { return !cut.part->renderer; });
    for (Veiled& cut : veiled) {
        for (Veil& veil : cut.veils) Fade(veil, *cut.part->renderer);
        if (std::erase_if(cut.veils, [](const Veil& veil) { return !veil.faded; }) > 0) cut.recut = true;
        if (cut.recut) Recut(cut);
    }
    std::erase_if(veiled, [](const Veiled& cut) { return cut.veils.empty(); });
    settling = false;
}

float SeeThrough::Step(float seconds) const {
    return settling ? 1 : Time::RealDelta() / seconds;
}

// Only a part that the camera comes near is split, the first time, so that the village loads without a stall. Things of
// one model share their pieces.
SeeThrough::Part& SeeThrough::Split(Part& part) {
    if (part.split) return part;
    auto& split = piecesOf[part.mesh.get()];
    if (!split) split = std::make_shared<const Pieces>(*part.mesh);
    part.split = split;
    Measure(part);
    return part;
}

}  // namespace mirelo
