#pragma once

#include <string>
#include <vector>

#include "engine/render/properties.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Gives the renderer beside it a colour and a texture of its own, and its look in the showcase.
class SetSkin : public Component {
public:
    bool active = true;
    Color m_Color = kWhite;
    TexturePtr m_Texture;
    bool random = false;  ///< takes another of `RandomList` each time
    std::vector<TexturePtr> RandomList;
    std::string colorName;  ///< the property to write in place of the usual two

    void Apply();
    void SetNewSkin(TexturePtr texture);
    /// Also for every skin below this one.
    void GleamMat(bool unlocked, bool highlight, bool focus);

    void OnCreate() override { Apply(); }
};

}  // namespace mirelo
