#pragma once

#include "game/creator/colors/record_editor.h"

namespace mirelo {

/// Edits the gradient of one surface. Whoever opens it closes it, on "UICancel".
class GradientUI : public RecordEditor {
public:
    /// Drops the listeners of `OnGradientChange`: add yours afterwards.
    void OpenGradient(Renderer& newTarget, GradientPtr g, int clothingSlot);
    void CloseGradient();

    void SetScale(float s);
    void SetPos(float p);
    void SetDir(float d);
    void Swap();
    void FastSlider(bool right);
    void UpdateGradient();
    void UpdateMat(Material& mat) const { UpdateMat(mat, *gradient); }
    static void UpdateMat(Material& mat, const MireloGradient& record);
    bool IsGradient(const Material& mat) const { return mat.shader == gradientMaterial->shader; }

    GradientPtr gradient = std::make_shared<MireloGradient>();
    Dial scale;
    Dial position;
    Dial direction;
    MaterialPtr gradientMaterial = Material::Create("gradient");
    PickGradientEvent OnGradientChange;

private:
    MireloGradient& Record() const override { return *gradient; }
    void Push() override { UpdateGradient(); }
    void ReadActions() override;
};

}  // namespace mirelo
