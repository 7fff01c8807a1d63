#pragma once

#include "engine/render/camera.h"
#include "engine/render/command_list.h"

namespace mirelo {

/// The base of the effects that record their passes into command lists on the camera beside them.
class CameraEffect : public Component {
public:
    Camera& Cam();

protected:
    /// Takes a list off the camera and forgets it; nothing when there is none.
    void Drop(CommandListPtr& commands);
    /// Notes the sizes that the passes are about to be built for. False when the screen is too small to build any.
    bool NoteSize();
    bool SizeChanged();
    /// Makes "DepthCustom" and a colour target for each entry, and has the camera draw into them.
    void RedirectCamera(std::vector<TexturePtr>& colorTextures, TexturePtr& depthTexture,
                        const std::vector<std::pair<std::string, TextureFormat>>& targets);
    /// Undoes that, if it was done.
    void RestoreCamera(std::vector<TexturePtr>& colorTextures, TexturePtr& depthTexture);

private:
    Ref<Camera> m_Camera;
    Vec2i res;
    Vec2i cameraSize;
};

/// Records a pass that publishes "_StencilGlobal": what the stencil material draws against that depth.
void RecordStencil(CommandList& commands, const MaterialPtr& stencilMat, const Target& depth);
/// Records a copy of `source` into a new temporary, which is published under another name.
void RecordCopy(CommandList& commands, const Target& source, PropertyId temporary, PropertyId published,
                TextureFormat format = TextureFormat::Rgba8);

}  // namespace mirelo
