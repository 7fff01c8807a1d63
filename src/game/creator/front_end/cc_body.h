#pragma once

#include <vector>

#include "game/creator/panels/body_editor.h"

namespace mirelo {

class CC_Main;
class HsvPicker;

/// The body tab: shape, skin colour, idle pose and run style.
class CC_Body : public BodyEditor {
public:
    void OpenColorPicker();
    /// Both count from 1.
    void SetPose(int num);
    void SetRun(int num);
    void ZoomToFace() const { playerTransform->SetLocalPosition(facePos); }
    void ResetZoom() const { playerTransform->SetLocalPosition(bodyPos); }
    void UpdateEquipped();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { ShowRun(false); }

    /// Where the preview stands to be seen whole, and for a look at its face.
    Vec3 bodyPos;
    Vec3 facePos;
    Ref<SceneObject> playerTransform;
    Ref<HsvPicker> colorPicker;
    /// The preview runs while the focus is below it.
    Ref<SceneObject> runButtonParent;
};

}  // namespace mirelo
