/*
 * Turns a tree of shapes into pieces, each with one look. PiecesOf walks the tree, hands blobs and
 * groups to their own methods, meshes the other shapes directly, and warps the result last. The
 * constructor first walks the tree once to learn how many triangles the blobs may share; Assemble
 * then walks it again for each level. Blob meshes are kept by the address of their shape, so the
 * tree and the skeleton must outlive the assembler and stay in place.
 */
#include "assembler.h"

#include <algorithm>

#include "crisp_mesher.h"
#include "field.h"

namespace mirelo::bake {
namespace {

constexpr int kLeastBlobTriangles = 24;
constexpr float kPaintTolerance = 0.03f;  // of the painted shape's size
constexpr float kPaintAllowance = 0.85f;  // the rest of a budget goes on cutting along the edges of colours
constexpr float kJointMarkMetres = 0.03f;

Vec4 ReadColor(const Value& list) {
    const std::vector<float> channels = list.Numbers();
    return {channels.at(0), channels.at(1), channels.at(2), channels.at(3)};
}

// Blends each point towards the look's colour: a strength of 0 leaves it alone and 1 replaces it.
// A colour function is called per point with its position and normal, and a look without a colour
// changes nothing.
void Tint(Surface& surface, const Look& look, const std::function<float(Vec3)>& strength) {
    const Vec4 plain = look.color.IsTable() ? ReadColor(look.color) : Vec4(1);
    for (SurfacePoint& point : surface.points) {
        const Vec3 p = point.position, n = point.normal;
        const float share = strength(p);
        const Vec4 color = look.color.IsFunction() ? ReadColor(look.color.Call({p.x, p.y, p.z, n.x, n.y, n.z})) : plain;
        if (look.color) point.color = glm::mix(point.color, color, share);
    }
}

// Only what the look sets is replaced, so paint that has just a glow keeps the colour and material
// beneath it.
Piece Dressed(Piece piece, const Look& look) {
    Tint(piece.surface, look, [](Vec3) { return 1.0f; });
    if (!look.material.empty()) piece.material = look.material;
    if (look.glow) piece.glow = *look.glow;
    if (look.uv) piece.uv = look.uv;
    return piece;
}

/// Takes the triangles where the field is negative out of a piece.
Piece TakeInside(Piece& piece, const Field& field, float tolerance) {
    auto [inside, outside] = Split(std::move(piece.surface), field, tolerance);
    // Emptied first, so that the copy below takes only the look and origin and not a surface.
    piece.surface = {};
    Piece taken = piece;
    taken.surface = std::move(inside);
    piece.surface = std::move(outside);
    return taken;
}

float ToleranceFor(const Shape& shape, float detail) {
    const Vec3 size = BoundsOf(shape).Size();
    const float least = std::min({size.x, size.y, size.z});
    const float middle = size.x + size.y + size.z - std::max({size.x, size.y, size.z}) - least;
    return std::min(middle * kPaintTolerance / detail, least / 5);
}

float FinestTolerance(const Shape& shape, float detail) {
    // In a group the finest leaf decides, as one tolerance must serve the whole field.
    float tolerance = shape.children.empty() ? ToleranceFor(shape, detail) : kInfinity;
    for (const Shape& child : shape.children) tolerance = std::min(tolerance, FinestTolerance(child, detail));
    return tolerance;
}

/// Paints with a shape, or as a cut or keep outside a blob, opens the surfaces that it meets.
void Affect(std::vector<Piece>& pieces, const Shape& tool, float detail) {
    // A painting group without a look of its own paints with each child in turn, in that child's
    // look. The children are copied because the tree is const and their role must become Paint.
    if (tool.role == ShapeRole::Paint && !tool.ownLook) {
        for (const Shape& child : tool.children) {
            Shape brush = child;
            brush.role = ShapeRole::Paint;
            Affect(pieces, brush, detail);
        }
        return;
    }
    const Field field = [&](Vec3 point) { return DistanceTo(tool, point); };
    // The count is taken before the loop, since painted pieces are appended and must not be
    // painted again by the same tool.
    for (size_t i = 0, count = pieces.size(); i < count; ++i) {
        // A soft edge splits nothing and only mixes colours at existing points: fully at `soft`
        // inside the surface, half on it, and not at all at `soft` outside.
        if (tool.soft > 0) {
            Tint(pieces[i].surface, tool.look,
                 [&](Vec3 p) { return 1 - glm::smoothstep(-tool.soft, tool.soft, field(p)); });
            continue;
        }
        // The piece keeps what lies outside the tool. For a cut that is all, as the inside is
        // dropped; keeping swaps the inside back in, and painting adds it as a new piece.
        Piece inside = TakeInside(pieces[i], field, FinestTolerance(tool, detail));
        if (tool.role == ShapeRole::Keep) pieces[i] = std::move(inside);
        if (tool.role == ShapeRole::Paint) pieces.push_back(Dressed(std::move(inside), tool.look));
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.surface.indices.empty(); });
}

// The warp function works in the shape's own space, so points go there and back around the call.
void Warp(std::vector<Piece>& pieces, const Shape& shape) {
    const auto move = [&](Vec3 point) {
        const Vec3 local = Moved(shape.toLocal, point);
        return Moved(shape.toModel, ReadVec3(shape.warp.Call({local.x, local.y, local.z})));
    };
    for (Piece& piece : pieces) {
        for (SurfacePoint& point : piece.surface.points) point = Bent(point, move);
    }
}

struct BlobContent {
    std::map<int, std::vector<const Shape*>> byLook;
    std::vector<const Shape*> paints;

    // Sorts the leaves by look, as these decide how the blob's surface is divided. A cut or keep
    // counts only with a look of its own, which then colours the surface it leaves; paints are set
    // aside for afterwards.
    void Collect(const Shape& shape) {
        if (shape.role == ShapeRole::Paint) return paints.push_back(&shape);
        if (shape.role != ShapeRole::Add && !shape.ownLook) return;
        if (shape.children.empty()) byLook[shape.look.id].push_back(&shape);
        for (const Shape& child : shape.children) Collect(child);
    }
};

float NearestSurface(const std::vector<const Shape*>& shapes, Vec3 point) {
    float nearest = 1e6f;
    // The absolute value measures to the surface from either side, so lying deep inside a shape
    // does not count as near.
    for (const Shape* shape : shapes) nearest = std::min(nearest, std::abs(DistanceTo(*shape, point)));
    return nearest;
}

void TintByList(Piece& piece, const Value& list) {
    const std::vector<Value> colors = list.Items();
    for (SurfacePoint& point : piece.surface.points) {
        // The first source is the index of the listed point, which also indexes the colours.
        // Points without sources keep their colour.
        if (!colors.empty() && !point.sources.empty()) point.color = ReadColor(colors.at(point.sources[0].first));
    }
}

}  // namespace

Assembler::Assembler(const Shape& root, const Skeleton& skeleton, int triangleBudget) : root(root), skeleton(skeleton) {
    if (triangleBudget <= 0) return;
    measuring = true;
    // This walk runs at level 0 and detail 1. Blobs without a count add their area and return
    // nothing, so only the other shapes are subtracted. With a budget of 10000, 4000 used and an
    // area of 3, the rate is 6000 * 0.85 / 3 = 1700 triangles per unit of area.
    for (const Piece& piece : PiecesOf(root, nullptr)) triangleBudget -= piece.surface.TriangleCount();
    measuring = false;
    if (sharedArea > 0) trianglesPerArea = std::max(triangleBudget, 1) * kPaintAllowance / sharedArea;
}

std::vector<Piece> Assembler::Assemble(int newLevel, float newDetail) {
    level = newLevel;
    detail = newDetail;
    return PiecesOf(root, nullptr);
}

std::vector<Piece> Assembler::PiecesOf(const Shape& shape, const Shape* part) {
    std::vector<Piece> pieces;
    // Leaving here drops everything below the shape too.
    if (level > shape.lastLod) return pieces;
    if (shape.kind == ShapeKind::Blob) {
        pieces = PiecesOfBlob(shape, part);
    } else if (shape.kind == ShapeKind::Group || shape.kind == ShapeKind::Part) {
        pieces = PiecesOfGroup(shape, shape.kind == ShapeKind::Part ? &shape : part);
    } else {
        pieces.push_back(Dressed({CrispMesh(shape, detail), &shape, part}, shape.look));
        TintByList(pieces.back(), shape.listed["colors"]);
    }
    // Done after the children, so a group's warp bends what their own warps have already bent.
    if (shape.warp) Warp(pieces, shape);
    return pieces;
}

std::vector<Piece> Assembler::PiecesOfGroup(const Shape& group, const Shape* part) {
    std::vector<Piece> pieces;
    // Order matters: a cut, keep or paint affects only the pieces of the children before it.
    for (const Shape& child : group.children) {
        if (child.role == ShapeRole::Add) {
            std::ranges::move(PiecesOf(child, part), std::back_inserter(pieces));
        } else if (level <= child.lastLod) {
            Affect(pieces, child, detail);
        }
    }
    return pieces;
}

std::vector<Piece> Assembler::PiecesOfBlob(const Shape& blob, const Shape* part) {
    const BlobMesh& mesh = MeshOf(blob);
    if (measuring && blob.triangles == 0) {
        sharedArea += mesh.Area();
        return {};
    }
    float triangles = blob.triangles > 0 ? blob.triangles : mesh.Area() * trianglesPerArea;
    // With neither a count nor a budget, the smooth mesh sets the full count, which `detail` then
    // scales: 800 becomes 200 at 0.25.
    if (triangles == 0) triangles = mesh.Reduced(0).TriangleCount();
    Piece rest{mesh.Reduced(std::max(static_cast<int>(triangles * detail), kLeastBlobTriangles)), &blob, part};

    // Each look takes what lies nearer to its shapes than to those of the looks still to come.
    BlobContent content;
    content.Collect(blob);
    std::vector<Piece> pieces;
    const float tolerance = ToleranceFor(blob, detail) / 2;
    while (content.byLook.size() > 1) {
        const auto own = content.byLook.extract(content.byLook.begin()).mapped();
        std::vector<const Shape*> others;
        for (const auto& [id, shapes] : content.byLook) others.insert(others.end(), shapes.begin(), shapes.end());
        // Negative where this look's shapes are nearer, which is the side that TakeInside takes.
        // The last look gets whatever remains.
        const Field field = [&](Vec3 point) { return NearestSurface(own, point) - NearestSurface(others, point); };
        pieces.push_back(Dressed(TakeInside(rest, field, tolerance), own[0]->look));
    }
    pieces.push_back(Dressed(std::move(rest), content.byLook.begin()->second[0]->look));
    for (const Shape* paint : content.paints) {
        if (level <= paint->lastLod) Affect(pieces, *paint, detail);
    }
    return pieces;
}

const BlobMesh& Assembler::MeshOf(const Shape& blob) {
    // Pushing each bone's skin a different way turns joints into corners, which reduction keeps.
    const auto markJoints = [&](Vec3 point) {
        Vec3 push(0);
        if (skeleton.Bones().empty()) return push;
        for (const auto& [bone, share] : skeleton.WeightsAt(blob, point)) {
            // The sines give each bone its own direction. Skin that follows one bone moves as a
            // whole, while skin shared between bones bends.
            push += glm::sin(Vec3(2.4f, 4.1f, 1.3f) * float(bone)) * share * kJointMarkMetres;
        }
        return push;
    };
    // The mesh is built only on the first request. Map entries do not move, so the reference stays
    // good as other blobs are added.
    return blobs.try_emplace(&blob, blob, markJoints).first->second;
}

}  // namespace mirelo::bake
