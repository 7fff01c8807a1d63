#pragma once

#include <vector>

#include "game/creator/color_preset.h"
#include "game/presentation/animation/simple_anim.h"

namespace mirelo {

class Camera;
class char_controller;
class CharCreatorBody;
class CharCreatorClothes;
class CharCreatorFace;
class CharCreatorHair;
class ColorPickerUI;
class TextureCombine;

/// The one way into and out of the character creator, and what all its screens share. Its object is active while the
/// creator is open.
class CharCreatorMain : public Component {
public:
    void OpenCreator();
    /// Ignored during the opening of a new game.
    void CloseCreator();

    // The panels, which are the front end unless `disableControls` is set.

    void OpenBody();
    void OpenFace();
    void OpenHair();
    void OpenClothes();
    void ResetClose();
    void CamControl();

    /// The palette, the gradient editor, the pattern designer or the choice between them is shown.
    bool EditorShown() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The tabbed front end has the input and the preview; the panels are only its logic.
    bool disableControls = false;
    bool rotatePlayer = true;
    Ref<Camera> mainCam;
    Ref<CharCreatorBody> body;
    Ref<CharCreatorFace> face;
    Ref<CharCreatorHair> hair;
    Ref<CharCreatorClothes> clothes;
    Ref<TextureCombine> baker;
    Ref<SceneObject> preview;
    /// The preview's depth at full zoom, and at none.
    float minZoom = 0;
    float maxZoom = 5;
    float zoomSpeed = 1;  // a frame
    float zoom = 0;
    /// The preview's height at full zoom, with `vScroll` at 0 and at 1.
    float minVertical = 0;
    float maxVertical = 1;
    float vScroll = 0;
    Vec3 defaultPos;
    Vec3 defaultEuler;
    Ref<char_controller> player;
    /// The opening of a new game is running, and it alone may close the creator.
    bool mainMenu = false;
    bool freezeControls = false;
    /// The face has changed since it was last baked.
    bool rebake = false;
    LayerMask cullMask = 0;
    Ref<ColorPickerUI> colorPicker;
    int currentPreset = 0;
    std::vector<ColorPreset> colorPresets;
    std::vector<AnimOverride> idles;
    std::vector<AnimOverride> runs;

private:
    /// -1 when none is.
    int ShownPanel() const;
    void OpenPanel(int index);
    void MatchPreview();
};

/// One frame's turn by the horizontal camera axis.
void TurnPreview(SceneObject& preview, float axis);

}  // namespace mirelo
