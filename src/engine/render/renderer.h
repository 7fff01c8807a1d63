#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class DrawList;
struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

enum class ShadowCasting { Off, On, ShadowsOnly };

/// The base of every component that is drawn. It shows while it is enabled, to cameras that see its object's layer.
class Renderer : public Component {
public:
    /// The box around what it draws, in the world.
    virtual Bounds WorldBounds() const = 0;
    /// Whether the main camera may see it. The answer is the same with or without drawing.
    bool IsVisible() const;
    /// Gives this renderer a copy of its material, the first time, and returns that.
    Material& OwnMaterial();

    /// Adds what it draws in one camera's picture. It must change nothing that the game can notice.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    MaterialPtr material;
    /// Values for this renderer alone. One that has any is not drawn together with others.
    Properties properties;
    ShadowCasting shadows = ShadowCasting::On;
    bool receiveShadows = true;
    /// Two values of the shader's own for this renderer alone, such as how far a plant is bent. Unlike `properties`,
    /// they leave it drawn in one call with others of its mesh and material.
    Vec2 instanceValues{0, 0};
    /// Among transparent things, higher is drawn later.
    int sortingOrder = 0;

private:
    friend class Graphics;

    std::weak_ptr<Material> ownMaterial;
    std::size_t place = 0;  // in the list of enabled renderers
};

}  // namespace mirelo
