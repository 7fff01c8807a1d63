/*
 * Turns a model into loose triangles and paints them in software. Posed bakes clip, blend shapes
 * and joints into points, Framing can fit a view round them, and Sketch projects them onto a
 * Canvas that keeps a colour and a depth for each sample, at kOversampling times the wanted size.
 * The canvas must be filled first, outlined from the finished depths next, and shrunk last.
 */
#include "sketch.h"

#include <algorithm>

#include "engine/assets/model.h"

namespace mirelo::bake {
namespace {

constexpr int kOversampling = 2;
constexpr float kFrameMargin = 1.12f;
constexpr float kOutlineStep = 0.03f;  // a jump in depth, as a share of the view's width
const Vec3 kLit(1, 0.99f, 0.97f), kShade(0.8f, 0.76f, 0.92f);
const Vec3 kToLight = glm::normalize(Vec3(-0.3f, 0.55f, -0.78f));  // in the view's space

template <class T>
void SampleInto(T& value, const std::vector<T>& samples, float progress) {
    // A track without samples leaves the rest value. With 4 samples and progress 0.5, place is
    // 1.5, so samples 1 and 2 are mixed equally; at progress 1 the min keeps the second index in
    // range.
    if (samples.empty()) return;
    const float place = Clamp01(progress) * float(samples.size() - 1);
    const auto index = static_cast<size_t>(place);
    value = Lerp(samples[index], samples[std::min(index + 1, samples.size() - 1)], place - float(index));
}

std::vector<Mat4> PosedMatrices(const Model& model, const Posing& posing) {
    // A copy, so that the clip moves these nodes and not the model's own. Tracks that name no node
    // are passed over.
    std::vector<ModelNode> nodes = model.nodes;
    if (!posing.clip) return NodeMatrices(nodes);
    for (const ClipTrack& track : posing.clip->tracks) {
        const auto node = std::ranges::find(nodes, track.node, &ModelNode::name);
        if (node == nodes.end()) continue;
        SampleInto(node->position, track.positions, posing.progress);
        SampleInto(node->rotation, track.rotations, posing.progress);
        SampleInto(node->scale, track.scales, posing.progress);
    }
    return NodeMatrices(nodes);
}

SketchPoint RestPoint(const Mesh& mesh, uint32_t i, const ModelMaterial& material, const Posing& posing) {
    SketchPoint point{mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i],
                      (mesh.colors.empty() ? material.color : mesh.colors[i] * material.color).Rgba(), material.glow,
                      mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i]};
    // The offsets are in the mesh's own space, so they must go in before Posed applies a matrix.
    for (const BlendShape& shape : mesh.blendShapes) {
        if (std::ranges::count(posing.blendShapes, shape.name) == 0) continue;
        point.position += shape.positions[i];
        if (!shape.normals.empty()) point.normal += shape.normals[i];
    }
    return point;
}

Mat3 ToView(const SketchView& view) {
    return glm::mat3_cast(Inverse(Euler(view.pitchDegrees, view.yawDegrees + 180, 0)));
}

class Canvas {
public:
    explicit Canvas(int size) : size(size), colors(size_t(size) * size), depths(colors.size(), kInfinity) {}

    /// Positions are in pixels.
    void Fill(const SketchPoint& a, const SketchPoint& b, const SketchPoint& c) {
        const auto edge = [](Vec2 from, Vec2 to, Vec2 p) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const float area = edge(a.position, b.position, c.position);
        // Drops triangles that have no area or are wound the other way. For the rest area is
        // negative, as are the edge values of points inside, so the division gives positive
        // weights.
        if (area >= 0) return;
        const Vec2i low = glm::max(Vec2i(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(a.position, glm::max(b.position, c.position))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const Vec3 w = Vec3(edge(b.position, c.position, p), edge(c.position, a.position, p),
                                    edge(a.position, b.position, p)) /
                               area;
                // The tolerance lets both triangles on a shared edge claim a sample lying on it,
                // so rounding leaves no pinholes.
                if (w.x < -1e-5f || w.y < -1e-5f || w.z < -1e-5f) continue;
                const auto mixed = [&](auto field) { return a.*field * w.x + b.*field * w.y + c.*field * w.z; };
                Vec4 color = mixed(&SketchPoint::color);
                if (a.texture) color *= a.texture->Sample(mixed(&SketchPoint::uv)).Rgba();
                Plot(y * size + x, mixed(&SketchPoint::position).z, mixed(&SketchPoint::normal), color, a.glow);
            }
        }
    }

    void Outline() {
        const int reach = std::max(1, size / 300);
        for (int y = reach; y < size - reach; ++y) {
            for (int i = y * size + reach; i < (y + 1) * size - reach; ++i) {
                // On a flat slope the neighbours average to the middle depth, so the difference is
                // 0 however steep it is; only a sample well in front of its neighbours passes.
                // Depths are in samples: at size 600 the reach is 2 and the limit 18. Empty
                // samples are infinitely deep, so a rim against them passes and they themselves do
                // not.
                const float across = std::max(depths[i - reach] + depths[i + reach],
                                              depths[i - reach * size] + depths[i + reach * size]);
                if (across - 2 * depths[i] > kOutlineStep * size)
                    colors[i] = Vec4(Vec3(colors[i] * colors[i]) * Vec3(0.6f, 0.48f, 0.6f), 1);
            }
        }
    }

    Image Reduced() const {
        Image image(size / kOversampling, size / kOversampling);
        for (int i = 0; i < image.width * image.height; ++i) {
            const int x = i % image.width, y = i / image.width;
            Vec4 sum(0);
            for (int s = 0; s < kOversampling * kOversampling; ++s) {
                sum += colors[(y * kOversampling + s / kOversampling) * size + x * kOversampling + s % kOversampling];
            }
            // Drawn samples have alpha 1 and empty ones 0. With 3 of 4 drawn, the colour is the
            // mean of those 3 and alpha is 0.75, so the clear background does not darken the
            // edges.
            if (sum.a > 0)
                image.SetPixel(x, y,
                               {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kOversampling * kOversampling)});
        }
        return image;
    }

private:
    void Plot(int index, float depth, Vec3 normal, Vec4 color, float glow) {
        // Nearly clear samples must not write a depth, or they would hide what lies behind them.
        if (depth >= depths[index] || color.a < 0.05f) return;
        const float facing = Dot(Normalized(normal), kToLight);
        // The narrow smoothstep makes the two tones: shade below 0.2, lit above 0.3.
        const Vec3 light = glm::mix(kShade, kLit, glm::smoothstep(0.2f, 0.3f, facing)) * (0.94f + 0.06f * facing);
        depths[index] = depth;
        colors[index] = Vec4(Vec3(color) * glm::mix(light, Vec3(1), glow), 1);
    }

    int size;
    // Must stay declared before depths, which takes its length from it.
    std::vector<Vec4> colors;
    std::vector<float> depths;
};

}  // namespace

Figure Posed(const Model& model, const Posing& posing) {
    const std::vector<Mat4> matrices = PosedMatrices(model, posing);
    std::vector<Mat4> joints;
    // joints.size() is the index of the matrix about to be added, which pairs each joint with its
    // own inverse bind matrix.
    for (const int joint : model.joints) joints.push_back(matrices[joint] * model.inverseBindMatrices[joints.size()]);
    Figure figure;
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const ModelNode& node = model.nodes[n];
        if (!node.mesh) continue;
        // Level 0 is the node's own mesh. With 2 lods, level 5 is cut to 2 and reads lods[1], the
        // last.
        const size_t level = std::min(size_t(posing.level), node.lods.size());
        const Mesh& mesh = level == 0 ? *node.mesh : *node.lods[level - 1];
        const Image* texture =
            posing.findTexture && !node.material.texture.empty() ? posing.findTexture(node.material.texture) : nullptr;
        for (const uint32_t i : mesh.indices) {
            // A skinned mesh is placed by its joints alone, so the sum starts from zero instead of
            // the node's matrix.
            Mat4 matrix = mesh.joints.empty() ? matrices[n] : Mat4(0);
            for (int j = 0; j < 4 && !mesh.joints.empty(); ++j)
                matrix += joints[mesh.joints[i][j]] * mesh.weights[i][j];
            SketchPoint& point = figure.emplace_back(RestPoint(mesh, i, node.material, posing));
            point.position = Vec3(matrix * Vec4(point.position, 1));
            point.normal = Mat3(matrix) * point.normal;
            point.texture = texture;
        }
    }
    return figure;
}

SketchView SketchView::Framing(const Figure& figure) const {
    if (figure.empty()) return *this;
    const Mat3 toView = ToView(*this);
    Bounds bounds;
    for (const SketchPoint& point : figure) bounds.Include(toView * point.position);
    // A vector times a rotation applies its inverse, which takes the centre back to world space.
    // An extent of 2 by 1 in the view gives 2.24 metres across.
    return {yawDegrees, pitchDegrees, bounds.Center() * toView,
            std::max(bounds.Size().x, bounds.Size().y) * kFrameMargin};
}

Image Sketch(const Figure& figure, const SketchView& view, int pixels) {
    const int size = pixels * kOversampling;
    const Mat3 toView = ToView(view);
    const auto projected = [&](SketchPoint point) {
        // The view's centre lands mid-canvas. Depth is scaled like width, which lets Outline
        // compare it with a share of the size.
        point.position = (toView * (point.position - view.centre) / view.metresAcross + 0.5f) * float(size);
        point.normal = toView * point.normal;
        return point;
    };
    Canvas canvas(size);
    for (size_t i = 0; i + 2 < figure.size(); i += 3) {
        canvas.Fill(projected(figure[i]), projected(figure[i + 1]), projected(figure[i + 2]));
    }
    canvas.Outline();
    return canvas.Reduced();
}

}  // namespace mirelo::bake
