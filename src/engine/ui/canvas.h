#pragma once

#include "engine/ui/ui_rect.h"

namespace mirelo {

class Camera;
class CanvasRenderer;
struct CanvasBatch;

/// The root of one layer of interface. Disabling it hides all below it without stopping any component. A canvas below
/// another is a layer of its own that is shown only while the one above is.
class Canvas : public Component {
public:
    /// A screen canvas is at least this big, and larger on the axis where the window has room to spare.
    static inline const Vec2 kReferenceSize{1920, 1080};

    enum class Mode {
        Screen,
        /// Like `Screen`, but drawn `planeDistance` ahead of `viewCamera`, so that nearer things cover it.
        Camera,
        /// Stands in the world, in the x-y plane of its object; a canvas unit is one unit of the object's scale.
        World,
    };

    bool Shown() const;
    /// Pixels to a canvas unit.
    float Scale() const;
    Vec2 ToScreen(Vec2 canvasPoint) const;
    Vec2 FromScreen(Vec2 screenPoint) const;
    /// Appends the last layout as triangles: in pixels, or for a world canvas in its object's space.
    void Paint(std::vector<CanvasBatch>& batches) const;

    void OnCreate() override;

    Mode mode = Mode::Screen;
    /// Higher is in front.
    int sortOrder = 0;
    /// Hidden while `UiSystem::interfaceCamera` is inactive.
    bool usesInterfaceCamera = false;
    /// The main camera when not set.
    Ref<Camera> viewCamera;
    float planeDistance = 10;  // metres
    /// A world canvas that the world can hide.
    bool depthTest = false;
    /// Off lets every pointer through.
    bool takesPointers = true;

private:
    friend class UiSystem;

    Camera* View() const;
    void LayOut(std::int64_t pass, int drawOrder);
    void Gather(UiRect& rect, std::int64_t pass);
    void GatherChildren(UiRect& rect, const SceneObject& object, std::int64_t pass);
    void Place(UiRect& rect, const UiRect& parent);
    void PlaceContent(UiRect& rect);

    /// Every enabled element, back to front.
    std::vector<Ref<UiElement>> elements;
    Ref<CanvasRenderer> renderer;
};

/// Fades, or switches off, everything on and below its object.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesPointers = true;
};

/// Cuts what is below its object to the object's rectangle.
class UiMask : public UiElement {};

/// Makes the object a canvas with a rectangle.
Canvas& AddCanvas(SceneObject& object, int sortOrder = 0);

}  // namespace mirelo
