#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;
class SkinnedMeshRenderer;
class TextureCombine;

/// Gives a person the baker's skin colour, and passes the head's expression on to its face shader.
class PaintedFace : public Component {
public:
    void OnLateFrame() override;

    Ref<TextureCombine> baker;
    Ref<SkinnedMeshRenderer> head;
    std::vector<Ref<MeshRenderer>> skin;
};

}  // namespace mirelo
