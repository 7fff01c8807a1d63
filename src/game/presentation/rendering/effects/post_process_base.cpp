/*
 * Decides whether an image effect can run on this device and makes its materials. CheckSupport
 * starts the verdict afresh, and a required ability that is missing clears it and switches the
 * effect off through NotSupported. Derived effects put their own needs into CheckResources, which
 * by default runs on the first frame.
 */
#include "game/presentation/rendering/effects/post_process_base.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace mirelo {

std::string PostProcessBase::Describe() const {
    // The typeid of the object itself names the derived effect, not this base.
    return Owner().name + " (" + TypeName(typeid(*this)) + ")";
}

MaterialPtr PostProcessBase::CheckShaderAndCreateMaterial(const ShaderPtr& shader, const MaterialPtr& m2Create) {
    if (MaterialPtr material = CreateMaterial(shader, m2Create)) return material;
    SetEnabled(false);
    // A missing shader switches the effect off too, but leaves isSupported as it was.
    if (shader) {
        isSupported = false;
        LogInfo("The shader {} on effect {} is not supported on this platform!", shader->name, Describe());
    }
    return nullptr;
}

MaterialPtr PostProcessBase::CreateMaterial(const ShaderPtr& shader, const MaterialPtr& m2Create) {
    if (!shader) LogInfo("Missing shader in {}", Describe());
    if (!shader || !Use<Graphics>().Supports(*shader)) return nullptr;
    // A material that already uses this shader is handed back, so repeated checks keep the values
    // set on it.
    return m2Create && m2Create->shader == shader ? m2Create : std::make_shared<Material>(shader);
}

bool PostProcessBase::CheckSupport(bool needDepth, bool needHdr) {
    const DeviceFeatures& features = Use<Graphics>().features;
    // Only the flag is reset; an effect that was switched off stays off.
    isSupported = true;
    supportHDRTextures = features.CanRenderTo(TextureFormat::RgbaHalf);
    supportDX11 = features.computeShaders;
    if (needDepth) {
        if (features.CanRenderTo(TextureFormat::RFloat)) {
            Owner().Require<Camera>().makesDepthTexture = true;
        } else {
            NotSupported();
        }
    }
    if (needHdr && !supportHDRTextures) NotSupported();
    return isSupported;
}

void PostProcessBase::ReportAutoDisable() const {
    LogWarning("The image effect {} has been disabled as it's not supported on the current platform.", Describe());
}

void PostProcessBase::NotSupported() {
    SetEnabled(false);
    isSupported = false;
}

bool PostProcessBase::CheckResources() {
    LogWarning("CheckResources () for {} should be overloaded.", Describe());
    return isSupported;
}

}  // namespace mirelo
