/*
 * Gives effects the means to build command lists for their camera and to tell when these are out
 * of date. An effect can note the sizes as it builds, compare them each frame, and drop and
 * rebuild its list when they differ. The camera can also be pointed at textures of the effect's
 * own and set back later.
 */
#include "game/presentation/rendering/effects/camera_effect.h"

#include "engine/window/screen.h"

namespace mirelo {
namespace {

constexpr int kSmallestScreenPixels = 8;

}  // namespace

Camera& CameraEffect::Cam() {
    if (!m_Camera) m_Camera = Owner().Require<Camera>();
    return *m_Camera;
}

void CameraEffect::Drop(CommandListPtr& commands) {
    // Reads the field rather than calling Cam(), so that dropping a list does not demand a camera
    // that was never looked up.
    if (m_Camera) m_Camera->RemoveCommands(commands);
    commands = nullptr;
}

bool CameraEffect::NoteSize() {
    // Noted even when the screen proves too small, so that SizeChanged stays false until a size
    // changes again.
    res = Use<Screen>().size;
    cameraSize = Cam().PixelSize();
    return std::min(res.x, res.y) >= kSmallestScreenPixels;
}

bool CameraEffect::SizeChanged() {
    return res != Use<Screen>().size || cameraSize != Cam().PixelSize();
}

void CameraEffect::RedirectCamera(std::vector<TexturePtr>& colorTextures, TexturePtr& depthTexture,
                                  const std::vector<std::pair<std::string, TextureFormat>>& targets) {
    const Vec2i size = Cam().PixelSize();
    depthTexture = Texture::Blank(size, TextureFormat::Depth, "DepthCustom");
    // This appends, so the list must come in empty.
    for (const auto& [name, format] : targets) colorTextures.push_back(Texture::Blank(size, format, name));
    Cam().colorBuffers = colorTextures;
    Cam().depthBuffer = depthTexture;
}

void CameraEffect::RestoreCamera(std::vector<TexturePtr>& colorTextures, TexturePtr& depthTexture) {
    // A filled list is the sign that the camera was redirected; otherwise its buffers are left
    // alone.
    if (m_Camera && !colorTextures.empty()) {
        m_Camera->colorBuffers.clear();
        m_Camera->depthBuffer = nullptr;
    }
    colorTextures.clear();
    depthTexture = nullptr;
}

void RecordStencil(CommandList& commands, const MaterialPtr& stencilMat, const Target& depth) {
    commands.GetTemporary("_Temp2");
    commands.SetTarget("_Temp2", depth);
    commands.ClearTarget(kClear);
    commands.DrawFullscreen(stencilMat, CommandList::kAllPasses);
    commands.SetGlobalTexture("_StencilGlobal", "_Temp2");
}

void RecordCopy(CommandList& commands, const Target& source, PropertyId temporary, PropertyId published,
                TextureFormat format) {
    // The copy lets a later pass read the picture while drawing into the source itself.
    commands.GetTemporary(temporary, format);
    commands.Blit(source, temporary);
    commands.SetGlobalTexture(published, temporary);
}

}  // namespace mirelo
