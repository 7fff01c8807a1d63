#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class BlendShapeSync;
class CharCreatorMain;
class SimpleAnim;
class TextureCombine;
class UiImage;
class UiSlider;

/// The slider, from 0 to 1, of one body shape.
struct ShapeSlider {
    std::string name;
    int index = 0;
    Ref<UiSlider> slide;
};

/// What the body panel and the body tab share: each change reaches the player and the preview at once.
class BodyEditor : public Component {
public:
    void SliderChange();
    /// The sliders take the preview's shape, the first time only.
    void UpdateSliders();
    void SkinColor(Color color);

    Ref<CharCreatorMain> ccMain;
    /// In the order of the blend shapes.
    std::vector<ShapeSlider> sliders;
    Ref<BlendShapeSync> playerBlendShapeSync;
    Ref<BlendShapeSync> previewBlendShapeSync;
    Ref<UiImage> skinColorSquare;
    Ref<TextureCombine> baker;
    Ref<SimpleAnim> playerAnim;
    Ref<SimpleAnim> creatorAnim;
    bool slidersInitiated = false;

protected:
    /// Places in the hub's lists.
    void ChooseIdle(int index) const;
    void ChooseRun(int index) const;
    void ShowRun(bool running) const;
};

}  // namespace mirelo
