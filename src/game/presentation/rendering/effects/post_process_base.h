#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace mirelo {

/// The base of image effects: checks what the device can do, and makes the effects' materials.
class PostProcessBase : public ImageEffect {
public:
    /// Null, with the effect switched off, when the shader is missing or unsupported.
    MaterialPtr CheckShaderAndCreateMaterial(const ShaderPtr& shader, const MaterialPtr& m2Create);
    /// The same, but the effect stays on.
    MaterialPtr CreateMaterial(const ShaderPtr& shader, const MaterialPtr& m2Create);
    bool CheckSupport(bool needDepth = false, bool needHdr = false);
    bool Dx11Support() const { return supportDX11; }
    void ReportAutoDisable() const;
    void NotSupported();
    virtual bool CheckResources();

    void OnEnable() override { isSupported = true; }
    void OnFirstFrame() override { CheckResources(); }

    bool supportHDRTextures = true;
    bool supportDX11 = false;
    bool isSupported = true;

private:
    std::string Describe() const;
};

}  // namespace mirelo
