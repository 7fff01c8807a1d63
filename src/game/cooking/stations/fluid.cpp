#include "game/cooking/stations/fluid.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "game/shell/save_slots.h"

namespace mirelo {
namespace {

constexpr int kCellsPerGroup = 8;
constexpr float kRayMetres = 16;
constexpr Vec2 kOffPicture{1, 1};
/// A dragless pen jiggles the fluid this much, as a share of the force.
constexpr float kJiggleShare = 0.025f;
/// Where the spot's weight is above 1 / this, the dye covers what was there at once.
constexpr float kDyeGain = 3;
constexpr float kRainbowTurnsPerSecond = 0.35f;
constexpr float kRainbowSaturation = 0.6f;
/// Slower flow than this, in cells a second, moves the picture by less than its rounding shows.
constexpr float kStillCellsPerSecond = 0.5f;
constexpr int kBlankPictureSize = 64;
/// Of the spot's full weight, where it is taken to end.
constexpr float kLeastWeight = 1e-3f;
constexpr float kLeastExponent = 1;
/// A tilted cup's foam slides towards the lower rim by at most this share of the picture, and stops there.
constexpr float kMostSlide = 0.12f;
/// Foam is thick: left alone, its flow dies away on this time scale.
constexpr float kFoamSettleSeconds = 0.25f;

int RoundUpToGroup(int cells) {
    return (std::max(cells, 1) + kCellsPerGroup - 1) / kCellsPerGroup * kCellsPerGroup;
}

int IndexOf(Vec2i cell, Vec2i size) {
    return cell.y * size.x + cell.x;
}

/// Filtered, at a point measured in cells, whose centres lie at half-cells. Plain arithmetic: this runs for every texel
/// of every step.
template <class T>
T Sample(const std::vector<T>& field, Vec2i size, Vec2 point) {
    const float x = std::clamp(point.x - 0.5f, 0.0f, float(size.x - 1));
    const float y = std::clamp(point.y - 0.5f, 0.0f, float(size.y - 1));
    const int left = int(x), low = int(y);
    const int right = std::min(left + 1, size.x - 1), high = std::min(low + 1, size.y - 1);
    const T* bottom = &field[low * size.x];
    const T* top = &field[high * size.x];
    const T below = bottom[left] + (bottom[right] - bottom[left]) * (x - left);
    const T above = top[left] + (top[right] - top[left]) * (x - left);
    return below + (above - below) * (y - low);
}

/// The four neighbours of a cell, with `outside` for those beyond the edge.
template <class T>
struct Neighbours {
    T left, right, below, above;

    T Sum() const { return left + right + below + above; }
};

template <class T>
Neighbours<T> NeighboursOf(const std::vector<T>& field, Vec2i size, Vec2i cell, int i, T outside) {
    return {cell.x > 0 ? field[i - 1] : outside, cell.x + 1 < size.x ? field[i + 1] : outside,
            cell.y > 0 ? field[i - size.x] : outside, cell.y + 1 < size.y ? field[i + size.x] : outside};
}

using Region = Fluid::Region;

Region Whole(Vec2i size) {
    return {{0, 0}, size};
}

Region Join(const Region& a, const Region& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// What lies within `reach` of a point of the picture, from -0.5 to 0.5 across it; `reach` is in the picture's height.
Region Around(Vec2 point, float reach, Vec2i size) {
    const float aspect = float(size.x) / float(size.y);
    const Vec2 middle = (point + 0.5f) * Vec2(size);
    const Vec2 half = Vec2(reach / aspect, reach) * Vec2(size) + 1.0f;
    return {glm::clamp(Vec2i(glm::floor(middle - half)), Vec2i(0), size),
            glm::clamp(Vec2i(glm::ceil(middle + half)), Vec2i(0), size)};
}

/// The same stretch of the picture in another grid.
Region Rescaled(const Region& region, Vec2i from, Vec2i to) {
    if (region.Empty()) return region;
    const Vec2 scale = Vec2(to) / Vec2(from);
    return {glm::clamp(Vec2i(glm::floor(Vec2(region.min) * scale)) - 1, Vec2i(0), to),
            glm::clamp(Vec2i(glm::ceil(Vec2(region.max) * scale)) + 1, Vec2i(0), to)};
}

template <class Each>
void ForEachCell(const Region& region, Vec2i size, Each each) {
    for (int y = region.min.y; y < region.max.y; ++y)
        for (int x = region.min.x; x < region.max.x; ++x) each(Vec2i{x, y}, IndexOf({x, y}, size));
}

template <class Each>
void ForEachCell(Vec2i size, Each each) {
    ForEachCell(Whole(size), size, each);
}

}  // namespace

void Fluid::OnCreate() {
    if (loadOnStart) return;
    if (_initial.width == 0) _initial = Image(kBlankPictureSize, kBlankPictureSize, kWhite);
    size = {_initial.width, _initial.height};
    grid.x = RoundUpToGroup(_resolution);
    grid.y = RoundUpToGroup(_resolution * size.y / size.x);
    const auto cells = static_cast<std::size_t>(grid.x * grid.y);
    velocity.assign(cells, Vec2(0));
    velocityNext = velocityBase = velocity;
    pressure.assign(cells, 0);
    pressureNext = divergence = pressure;
    PourColor = PourColor1;
    PresetPour();
    texture = Texture::FromImage(_initial);
    texture->name = savePrefix;
    SetColorField(_initial);
    ShowOnRenderer(texture);
}

// The simulation

void Fluid::fluidUpdate(Vec2 input, bool buttonActive, bool drag) {
    const float seconds = Time::PhysicsStep();
    if (!buttonActive && still) {
        _previousInput = input;
        return;
    }
    AdvectVelocity(seconds);
    Diffuse(seconds);
    if (buttonActive) AddForce(input, Push(input, drag));
    Project();
    if (directional) StopAtRim(seconds);
    if (!buttonActive && freeze) FreezeIcing();
    const Region moving = Rescaled(MovingCells(), grid, size);
    still = moving.Empty();
    const bool dyeing = buttonActive && PourColor.a > 0;
    AdvectColor(seconds, input, moving, dyeing ? Around(input, Reach(), size) : Region{});
    _previousInput = input;
}

Vec2 Fluid::Push(Vec2 input, bool drag) const {
    if (directional && !drag) return direction * _force;
    if (drag) return (input - _previousInput) * _force;
    return Rng().InsideCircle() * _force * kJiggleShare;
}

float Fluid::Reach() const {
    return std::sqrt(std::log(1 / kLeastWeight) / std::max(_exponent, kLeastExponent));
}

Region Fluid::MovingCells() const {
    Region moving{grid, {0, 0}};
    ForEachCell(grid, [&](Vec2i cell, int i) {
        if (glm::length(velocity[i]) < kStillCellsPerSecond) return;
        moving.min = glm::min(moving.min, cell);
        moving.max = glm::max(moving.max, cell + 1);
    });
    return moving;
}

void Fluid::AdvectVelocity(float seconds) {
    ForEachCell(grid, [&](Vec2i cell, int i) {
        velocityNext[i] = Sample(velocity, grid, Vec2(cell) + 0.5f - seconds * velocity[i]);
    });
}

void Fluid::Diffuse(float seconds) {
    // Measured in the picture's height, as the input is.
    const float cell = 1.0f / grid.y;
    const float alpha = cell * cell / (seconds * _viscosity);
    if (!std::isfinite(alpha)) return std::swap(velocity, velocityNext);
    const float beta = alpha + 4;
    velocityBase = velocityNext;
    for (int pass = 0; pass < iterations; ++pass) {
        ForEachCell(grid, [&](Vec2i at, int i) {
            velocity[i] = (NeighboursOf(velocityNext, grid, at, i, Vec2(0)).Sum() + alpha * velocityBase[i]) / beta;
        });
        std::swap(velocity, velocityNext);
    }
    std::swap(velocity, velocityNext);
}

void Fluid::AddForce(Vec2 input, Vec2 push) {
    if (push == Vec2(0)) return;
    const Vec2 pushCells = push * Vec2(grid);
    ForEachCell(Around(input, Reach(), grid), grid, [&](Vec2i cell, int i) {
        const Vec2 offset = SpotOffset((Vec2(cell) + 0.5f) / Vec2(grid), input);
        velocity[i] += pushCells * std::exp(-_exponent * glm::dot(offset, offset));
    });
}

void Fluid::Project() {
    // Walls stand round the picture: nothing flows through them, and the pressure pushes back from them.
    ForEachCell(grid, [&](Vec2i at, int i) {
        const Neighbours<Vec2> near = NeighboursOf(velocity, grid, at, i, Vec2(0));
        divergence[i] = (near.right.x - near.left.x + near.above.y - near.below.y) / 2;
    });
    std::ranges::fill(pressure, 0.0f);
    for (int pass = 0; pass < iterations; ++pass) {
        ForEachCell(grid, [&](Vec2i at, int i) {
            pressureNext[i] = (NeighboursOf(pressure, grid, at, i, pressure[i]).Sum() - divergence[i]) / 4;
        });
        std::swap(pressure, pressureNext);
    }
    ForEachCell(grid, [&](Vec2i at, int i) {
        const Neighbours<float> near = NeighboursOf(pressure, grid, at, i, pressure[i]);
        velocity[i] -= Vec2(near.right - near.left, near.above - near.below) / 2.0f;
    });
}

// The foam as a whole drifts with the cup's tilt until it meets the rim; what swirls within it goes on swirling.
void Fluid::StopAtRim(float seconds) {
    const float kept = std::exp(-seconds / kFoamSettleSeconds);
    Vec2 drift(0);
    ForEachCell(grid, [&](Vec2i at, int i) {
        const bool inCup = glm::length((Vec2(at) + 0.5f) / Vec2(grid) - 0.5f) < 0.5f;
        drift += velocity[i] *= inCup ? kept : 0;
    });
    drift /= float(velocity.size()) * Vec2(grid);  // pictures a second
    const Vec2 next = slide + drift * seconds;
    if (glm::length(next) <= kMostSlide) {
        slide = next;
        return;
    }
    const Vec2 held = glm::normalize(next) * kMostSlide;
    const Vec2 correction = ((held - slide) / seconds - drift) * Vec2(grid);
    for (Vec2& cell : velocity) cell += correction;
    slide = held;
}

void Fluid::AdvectColor(float seconds, Vec2 input, const Region& moving, const Region& dyed) {
    if (moving.Empty() && dyed.Empty()) return;
    colorNext = color;
    const Vec2 cellsPerTexel = Vec2(grid) / Vec2(size);
    ForEachCell(moving, size, [&](Vec2i texel, int i) {
        const Vec2 middle = Vec2(texel) + 0.5f;
        const Vec2 flow = Sample(velocity, grid, middle * cellsPerTexel);
        if (glm::dot(flow, flow) < kStillCellsPerSecond * kStillCellsPerSecond) return;
        colorNext[i] = Sample(color, size, middle - seconds * flow / cellsPerTexel);
    });
    const Vec4 dye = Dye().Rgba();
    ForEachCell(dyed, size, [&](Vec2i texel, int i) {
        const Vec2 offset = SpotOffset((Vec2(texel) + 0.5f) / Vec2(size), input);
        const float weight = std::exp(-_exponent * glm::dot(offset, offset));
        colorNext[i] = glm::mix(colorNext[i], dye, Clamp01(weight * dye.a * kDyeGain));
    });
    std::swap(color, colorNext);
    ShowPicture(Join(moving, dyed));
}

Color Fluid::Dye() const {
    if (!randomColor) return PourColor;
    const float hue = std::fmod(Time::Now() * kRainbowTurnsPerSecond, 1.0f);
    return Color::FromHsv(hue, kRainbowSaturation, 1).WithAlpha(PourColor.a);
}

Vec2 Fluid::SpotOffset(Vec2 uv, Vec2 input) const {
    const float aspect = float(size.x) / float(size.y);
    return (uv - 0.5f - input) * Vec2(aspect, 1);
}

// Colours and presets

void Fluid::SetColor(int choice) {
    randomColor = choice > 3;
    if (choice >= 1 && choice <= 3) PourColor = std::array{PourColor1, PourColor2, PourColor3}[choice - 1];
}

void Fluid::PresetPour() {
    _viscosity = 1e-11f;
    _force = 2000;
}

void Fluid::PresetDrawing() {
    _viscosity = 1e10f;
    _force = 10;
}

void Fluid::PresetMix() {
    _viscosity = 5;
    _force = 100;
}

void Fluid::ResetCake() {
    SetColorField(_initial);
    slide = Vec2(0);
}

void Fluid::FreezeIcing() {
    std::ranges::fill(velocity, Vec2(0));
    still = true;
}

// The picture

void Fluid::SetColorField(const Image& image) {
    color.resize(static_cast<std::size_t>(size.x * size.y));
    colorNext.resize(color.size());
    const bool sameSize = image.width == size.x && image.height == size.y;
    ForEachCell(size, [&](Vec2i texel, int i) {
        const Color pixel = sameSize ? image.Pixel(texel.x, texel.y) : image.Sample((Vec2(texel) + 0.5f) / Vec2(size));
        color[i] = pixel.Rgba();
    });
    picture = Image(size.x, size.y);
    ShowPicture(Whole(size));
}

void Fluid::ShowPicture(const Region& changed) {
    // The picture's rows run from the bottom up, as the colour field's do.
    ForEachCell(changed, size, [&](Vec2i, int i) {
        for (int channel = 0; channel < 4; ++channel)
            picture.rgba[4 * i + channel] = std::uint8_t(std::clamp(color[i][channel], 0.0f, 1.0f) * 255 + 0.5f);
    });
    if (texture) texture->SetImage(picture);
}

void Fluid::ShowOnRenderer(TexturePtr shown) const {
    if (renderer) renderer->OwnMaterial().SetMainTexture(std::move(shown));
}

Vec2 Fluid::WorldToUV(Vec2 screenPoint, const Camera* activeCam) const {
    if (!activeCam) return kOffPicture;
    const Ray ray = activeCam->ScreenRay(screenPoint);
    const auto hit = Use<Physics>().Raycast(ray.origin, ray.direction, kRayMetres, {HitLayer, true});
    if (!hit) return kOffPicture;
    // The picture lies flat on the object's xz-plane, a metre across before scaling.
    const Vec3 local = Owner().WorldToLocal(hit->point);
    return {local.x, local.z};
}

Vec2 Fluid::WorldToUV(Vec2 screenPoint) const {
    return WorldToUV(screenPoint, Camera::Main());
}

namespace {
constexpr std::string_view kDecorationMark = "_icing";
constexpr std::string_view kPictureEnding = ".png";

/// Pictures whose file could not be written, by path: shown from here and written again at the next save, so that a
/// failing disk costs no art. They go with the running game.
class UnwrittenDecorations : public Service {
public:
    std::map<std::string, Image> pictures;
};

std::map<std::string, Image>& UnwrittenPictures() {
    return Use<UnwrittenDecorations>().pictures;
}

/// The newest picture at `path`: one still waiting to be written, or the file's.
std::optional<Image> ReadPicture(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (const auto waiting = UnwrittenPictures().find(path); waiting != UnwrittenPictures().end())
        return waiting->second;
    // The first decoration of a slot has no file yet; only one that is there and cannot be read is a fault.
    if (!FileExists(path)) return std::nullopt;
    const auto bytes = ReadFile(path);
    const auto image = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!image) LogWarning("The decoration in {} cannot be read, and is started afresh", path);
    return image;
}

bool WritePicture(const std::string& path, const Image& picture) {
    if (WriteFileAtomically(path, EncodePng(picture))) {
        UnwrittenPictures().erase(path);
        return true;
    }
    UnwrittenPictures()[path] = picture;
    LogWarning("The decoration could not be written to {}; it is kept until the next save writes it", path);
    return false;
}

}  // namespace

bool WriteUnwrittenDecorations() {
    std::vector<std::pair<std::string, Image>> waiting(UnwrittenPictures().begin(), UnwrittenPictures().end());
    bool all = true;
    for (const auto& [path, picture] : waiting) all = WritePicture(path, picture) && all;
    return all;
}

std::string DecorationPrefix(std::string_view dish) {
    return std::string(dish) + std::string(kDecorationMark);
}

void ForgetDecorations(int slot) {
    const std::string& folder = Runtime::Current().options.dataFolder;
    if (folder.empty() || slot < 0) return;
    const std::string ending = std::string(kDecorationMark) + std::to_string(slot) + std::string(kPictureEnding);
    std::erase_if(UnwrittenPictures(), [&ending](const auto& waiting) { return waiting.first.ends_with(ending); });
    for (const std::string& name : ListFiles(folder, ending)) {
        if (name.find('/') != std::string::npos) continue;
        if (!DeleteFile(folder + "/" + name)) LogWarning("The old decoration {} could not be deleted", name);
    }
}

std::string Fluid::PicturePath() const {
    const std::string& folder = Runtime::Current().options.dataFolder;
    if (folder.empty()) return {};
    return folder + "/" + savePrefix + std::to_string(saveSlot) + std::string(kPictureEnding);
}

bool Fluid::SaveTexture() {
    const std::string path = PicturePath();
    if (path.empty()) return false;
    if (WritePicture(path, picture)) return true;
    AlertUnlessSaved(false);
    return false;
}

void Fluid::LoadTexture() {
    const std::string path = PicturePath();
    ShowOnRenderer(texture);
    const auto image = ReadPicture(path);
    if (image) return SetColorField(*image);
    if (!path.empty() && !FileExists(path)) LogInfo("No decoration saved yet at {}: this one starts plain", path);
}

bool Fluid::LoadStatic() {
    const auto image = ReadPicture(PicturePath());
    if (image) ShowOnRenderer(Texture::FromImage(*image));
    return image.has_value();
}

}  // namespace mirelo
