/*
 * Takes a picture of an object with a see-through background. `RenderPortrait` collects the points
 * to be held, aims a short-lived camera at them and draws the same renderers twice at three times
 * the size, over black and over white. `Reduce` compares the two to find the opacity and shrinks
 * them to the asked size. The outline is drawn by a command list that reads the camera's colour
 * buffers by index, so these must exist before it is built.
 */
#include "engine/render/portrait.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

constexpr int kOversampling = 3;
constexpr Color kInkTint{0.62f, 0.46f, 0.58f};

/// Points that the picture must hold.
std::vector<Vec3> Extremes(const std::vector<Renderer*>& renderers, const std::optional<Bounds>& frame) {
    // A given frame replaces the vertices altogether. Without one only mesh renderers count, so an
    // object with nothing but particles yields no points.
    std::vector<Vec3> points;
    for (int corner = 0; frame && corner < 8; ++corner) points.push_back(frame->Corner(corner));
    for (const Renderer* renderer : renderers)
        if (const auto* solid = dynamic_cast<const MeshRenderer*>(renderer); solid && solid->mesh && !frame)
            for (std::size_t i = 0; i < solid->mesh->positions.size(); ++i) points.push_back(solid->VertexPosition(i));
    return points;
}

void Aim(Camera& camera, Quat rotation, const std::vector<Vec3>& points, const PortraitOptions& options) {
    Bounds seen;
    for (const Vec3& point : points) seen.Include(Inverse(rotation) * point);
    // Half the picture's width and height at a distance of 1, less the margins: a margin of 0.1
    // leaves 0.8 of it.
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(Radians(options.fieldOfView / 2)) * (1 - 2 * options.margin);
    float distance = 1e-3f;
    for (const Vec3& point : points) {
        const Vec3 offset = Inverse(rotation) * point - seen.Center();
        // A point at depth z from the centre is seen from distance + z, and must lie within the
        // slope there. With x at 1, a slope of 0.5 and z at -0.5, the camera has to stand 2.5
        // away.
        distance = std::max(distance, std::max(std::abs(offset.x) / slope.x, std::abs(offset.y) / slope.y) - offset.z);
    }
    camera.Owner().SetPose(rotation * (seen.Center() - kForward * distance), rotation);
    camera.fieldOfView = options.fieldOfView;
    // Both planes follow the distance, so small and large subjects use the depth buffer alike.
    camera.nearClip = distance / 50;
    camera.farClip = distance * 10;
}

/// The world's outline with none of its fading, and a flood of single steps.
CommandListPtr InkCommands(const Camera& camera, float width) {
    const MaterialPtr outline = Material::Create("effects/jump_flood_outline");
    outline->SetFloat("_OutlineWidth", width);
    outline->SetColor("_OutlineColor", kInkTint);
    outline->SetFloat("_Mod1", kInfinity);
    outline->SetFloat("_Mod2", 0.004f);
    outline->SetFloat("_NormalsSensitivity", 1.5f);

    auto commands = std::make_shared<CommandList>("Portrait ink");
    commands->SetGlobalTexture("_MainColor", camera.colorBuffers[0]);
    commands->SetGlobalTexture("_CameraDepthNormalsTexture", camera.colorBuffers[1]);
    commands->SetGlobalTexture("_CameraDepthTexture", camera.colorBuffers[2]);
    commands->GetTemporary("_WorldColor");
    commands->Blit(kCameraTarget, "_WorldColor", Material::Create("effects/world_color"));
    Target field = "_NearestPoint", spare = "_NearestPointPingPong";
    commands->GetTemporary(field.temporary, TextureFormat::Rg16Int);
    commands->GetTemporary(spare.temporary, TextureFormat::Rg16Int);
    commands->SetTarget(field);
    commands->DrawFullscreen(outline);
    commands->SetGlobalFloat("_StepWidth", 1);
    // Each pass reaches one pixel further, so a width of 4.5 takes 5. The swap after each leaves
    // the newest result in `field`, which is read below.
    for (int step = 0; step < CeilToInt(width); ++step, std::swap(field, spare))
        commands->Blit(field, spare, outline, 3);
    commands->GetTemporary("_Inked");
    commands->Blit(field, "_Inked", outline, 2);
    commands->Blit("_Inked", kCameraTarget);
    return commands;
}

/// Averages blocks of samples. How far the two backgrounds show through tells how opaque a pixel is.
Image Reduce(const Image& onBlack, const Image& onWhite, const PortraitOptions& options) {
    Image image(options.size.x, options.size.y);
    const Color back = options.background;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                const Vec2i at = Vec2i(x, y) * kOversampling + Vec2i(i % kOversampling, i / kOversampling);
                const Color dark = onBlack.Pixel(at.x, at.y);
                // Something half opaque with a green of 0.8 gives 0.4 on black and 0.9 on white;
                // the difference of 0.5 leaves an alpha of 0.5. The colour on black is already
                // multiplied by that alpha, so samples can simply be added up.
                sum += dark.WithAlpha(Clamp01(1 - (onWhite.Pixel(at.x, at.y).g - dark.g))).Rgba();
            }
            sum /= kOversampling * kOversampling;
            // Lays the background behind, only as far as the subject lets it through.
            sum += back.WithAlpha(1).Rgba() * back.a * (1 - sum.a);
            // Divides the alpha back out of the colour. Pixels with none are left as the image
            // began, as there is nothing to divide by.
            if (sum.a > 0) image.SetPixel(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
        }
    }
    return image;
}

}  // namespace

void SetUpPortraitCamera(Camera& camera, Vec2i size, float outlinePixels) {
    camera.plainDaylight = true;
    camera.clear = CameraClear::Color;
    camera.targetTexture = Texture::Blank(size);
    camera.depthBuffer = Texture::Blank(size, TextureFormat::Depth);
    // The order matters: `InkCommands` binds these by index as colour, depth with normals, and
    // depth.
    for (const auto format : {TextureFormat::Rgba8, TextureFormat::Rgb10A2, TextureFormat::RFloat})
        camera.colorBuffers.push_back(Texture::Blank(size, format));
    camera.AddCommands(CameraEvent::AfterTransparent, InkCommands(camera, outlinePixels));
}

Image RenderPortrait(SceneObject& subject, const PortraitOptions& options) {
    std::vector<Renderer*> renderers = subject.GetAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->Enabled(); });
    const std::vector<Vec3> points = Extremes(renderers, options.frame);
    // With nothing to frame or no context to draw with, the result is the plain background.
    if (points.empty() || !Graphics::HasContext()) return Image(options.size.x, options.size.y, options.background);

    SceneObject& stand = Use<Scenes>().Persistent().Add("Portrait Camera");
    stand.SetActive(false);
    // Asked for at once, so that it holds however the method ends; the code below counts on the
    // object lasting until then.
    Destroy(stand);
    const Vec2i size = options.size * kOversampling;
    auto& camera = stand.Add<Camera>();
    // Widened like the picture, so the outline has the asked width once reduced.
    SetUpPortraitCamera(camera, size, options.outlineWidth * kOversampling);
    // At a yaw of 0 the half turn makes the camera look against the subject's forward axis, and so
    // at its front.
    Aim(camera, subject.Rotation() * Euler(options.pitch, 180 + options.yaw, 0), points, options);

    const auto shoot = [&](Color background) {
        camera.background = background;
        Use<Graphics>().Draw(camera, &renderers);
        return Use<Graphics>().Read(camera.targetTexture);
    };
    const Image onBlack = shoot(kBlack), onWhite = shoot(kWhite);
    // A tool may take many portraits without ever ending a frame.
    camera.targetTexture = camera.depthBuffer = nullptr;
    camera.colorBuffers.clear();
    // The command list was given the colour buffers too, so it goes along with them.
    camera.RemoveCommands(camera.CommandsAt(CameraEvent::AfterTransparent).front());
    return Reduce(onBlack, onWhite, options);
}

}  // namespace mirelo
