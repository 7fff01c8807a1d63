/*
 * Samples a blob's distance field on a grid, lays a fine mesh over it, and makes coarser meshes
 * from that on request. Net does all its work in its constructor, where the samples must be
 * complete before the points, and the points of lower cells before the quads that use them.
 * BlobMesh keeps the result with a second, bent set of positions under the same indices, which
 * only the simplifier sees.
 */
#include "blob_mesher.h"

#include <meshoptimizer.h>

#include <stdexcept>

#include "field.h"

namespace mirelo::bake {
namespace {

constexpr float kDefaultCellsAcross = 60;
constexpr int kBlock = 4;  // samples a side that are skipped together when far from the surface
constexpr double kMaxSamples = 4e7;
constexpr float kSmoothError = 0.004f;  // of the blob's size

using Cell = glm::ivec3;

template <class Visit>
void ForEachCell(Cell count, Visit visit) {
    for (Cell c(0); c.z < count.z; ++c.z) {
        for (c.y = 0; c.y < count.y; ++c.y) {
            for (c.x = 0; c.x < count.x; ++c.x) visit(c);
        }
    }
}

/// Surface nets: a point in every cell that the surface passes through, a quad across every edge that it crosses.
class Net {
public:
    Net(const Shape& blob, const Bounds& bounds, float grain) : blob(blob), grain(grain) {
        // Leaves room for four more cells and rounds up to whole blocks. A side of 1 with a grain
        // of 0.1 needs 14 samples, so it gets 4 blocks of 4, or 16, centred on the bounds from
        // -0.25 to 1.25.
        const Cell blocks(glm::ceil((bounds.Size() / grain + 4.0f) / float(kBlock)));
        count = blocks * kBlock;
        // Multiplied as doubles, since the product could overflow an int before the check.
        if (double(count.x) * count.y * count.z > kMaxSamples) throw std::runtime_error("a blob's grain is too fine");
        origin = (bounds.min + bounds.max - Vec3(count - 1) * grain) / 2.0f;
        samples.resize(size_t(count.x) * count.y * count.z);
        pointOfCell.resize(samples.size());
        ForEachCell(blocks, [this](Cell block) { SampleBlock(block * kBlock); });
        ForEachCell(count - 1, [this](Cell cell) { AddPoint(cell); });
    }

    Surface surface;

private:
    size_t Index(Cell c) const { return c.x + size_t(count.x) * (c.y + size_t(count.y) * c.z); }
    Vec3 Position(Vec3 cell) const { return origin + cell * grain; }

    void SampleBlock(Cell first) {
        const float centre = DistanceTo(blob, Position(Vec3(first) + (kBlock - 1) / 2.0f));
        // The farthest sample of a block lies about 2.6 grains from its centre, and a block is far
        // beyond 5. For a true distance, no sample in it can then have another sign, so the
        // centre's value serves for all 64.
        const bool isFar = std::abs(centre) > grain * kBlock * 1.25f;
        ForEachCell(Cell(kBlock), [&](Cell offset) {
            samples[Index(first + offset)] = isFar ? centre : DistanceTo(blob, Position(Vec3(first + offset)));
        });
    }

    void AddPoint(Cell cell) {
        // The bits of a corner's number are its x, y and z steps, so corner 6 is (0, 1, 1).
        const auto corner = [](int i) { return Cell(i & 1, i >> 1 & 1, i >> 2); };
        float values[8];
        int insideCount = 0;
        for (int i = 0; i < 8; ++i) insideCount += (values[i] = samples[Index(cell + corner(i))]) < 0;
        // With no corner or all eight inside, the surface does not pass through.
        if (insideCount % 8 == 0) return;

        Vec4 sum(0);
        for (int i = 0; i < 8; ++i) {
            for (const int j : {i | 1, i | 2, i | 4}) {
                // If `i` already has the bit, `j` equals `i` and is skipped here, so each of the
                // 12 edges counts once.
                if ((values[i] < 0) == (values[j] < 0)) continue;
                // Values of -1 and 3 cross zero a quarter of the way along. The fourth component
                // counts the crossings for the mean.
                sum += Vec4(glm::mix(Vec3(corner(i)), Vec3(corner(j)), values[i] / (values[i] - values[j])), 1);
            }
        }
        pointOfCell[Index(cell)] = static_cast<uint32_t>(surface.points.size());
        surface.points.push_back({Position(Vec3(cell) + Vec3(sum) / sum.w)});
        // Only the three edges at corner 0 are handled, as the others belong to neighbouring
        // cells.
        for (int axis = 0; axis < 3; ++axis) {
            if ((values[0] < 0) != (values[1 << axis] < 0)) AddQuad(cell, axis, values[0] < 0);
        }
    }

    void AddQuad(Cell cell, int axis, bool facesForward) {
        Cell u(0), v(0);
        u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        // The quad joins the four cells around the edge, and at the grid's lower border some of
        // those do not exist.
        if (glm::any(glm::lessThan(cell - u - v, Cell(0)))) return;
        // Swapping reverses the winding, so that the quad faces out of the blob.
        if (!facesForward) std::swap(u, v);
        for (const Cell& corner : {cell, cell - u, cell - u - v, cell, cell - u - v, cell - v}) {
            surface.indices.push_back(pointOfCell[Index(corner)]);
        }
    }

    const Shape& blob;
    float grain;
    Vec3 origin;
    Cell count;
    std::vector<float> samples;
    std::vector<uint32_t> pointOfCell;
};

}  // namespace

BlobMesh::BlobMesh(const Shape& blob, const std::function<Vec3(Vec3)>& bend) : blob(blob) {
    const Bounds bounds = BoundsOf(blob);
    const Vec3 size = bounds.Size();
    if (size.x <= 0) throw std::runtime_error("a blob has no shapes");
    // By default a cell is a sixtieth of the side of a cube with the same volume as the bounds.
    grain = blob.grain > 0 ? blob.grain * blob.leastScale : std::cbrt(size.x * size.y * size.z) / kDefaultCellsAcross;
    fine = Net(blob, bounds, grain).surface;
    if (fine.indices.empty()) throw std::runtime_error("nothing is left of a blob");
    for (const SurfacePoint& point : fine.points) bentPositions.push_back(point.position + bend(point.position));
}

Surface BlobMesh::Reduced(int triangles) const {
    Surface reduced = fine;
    // The bent positions steer which points survive, but the indices still refer to the true ones.
    // With a count, the error limit is wide open and the count decides; with 0, the error alone
    // decides.
    reduced.indices.resize(meshopt_simplify(reduced.indices.data(), fine.indices.data(), fine.indices.size(),
                                            &bentPositions[0].x, bentPositions.size(), sizeof(Vec3),
                                            std::min(size_t(triangles) * 3, fine.indices.size()),
                                            triangles > 0 ? 1.0f : kSmoothError, 0, nullptr));
    reduced.DropUnusedPoints();
    // Normals come from the field and not from the triangles, so a coarse mesh is still shaded
    // like the blob. Unused points are dropped first to spare them the sampling.
    for (SurfacePoint& point : reduced.points) point.normal = NormalAt(blob, point.position, grain * 0.6f);
    return reduced;
}

}  // namespace mirelo::bake
