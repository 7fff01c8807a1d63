/*
 * Lays out a tree of rectangles and paints the elements on them. LayOut gathers the active
 * rectangles and enabled elements, sizes the root, then walks down again, deriving each
 * rectangle's transform, clip, alpha and input flags from its parent. Paint, reached through the
 * callback set in OnCreate, draws from what the last layout left in the rectangles.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace mirelo {
namespace {

constexpr float kFar = 1e5f;  // canvas units or pixels: off any screen

/// Scales and rolls about `pivot`, which lands on `position`.
Mat3 PoseOnCanvas(const SceneObject& object, Vec2 position, Vec2 pivot, float swell) {
    const Vec2 right = Vec2(object.LocalRotation() * kRight) * object.LocalScale().x * swell;
    const Vec2 up = Vec2(object.LocalRotation() * kUp) * object.LocalScale().y * swell;
    // With a pivot of (50, 20), scale 2, no roll and a position of (300, 100), the origin goes to
    // (200, 60), which brings the pivot to (300, 100).
    return {Vec3(right, 0), Vec3(up, 0), Vec3(position - right * pivot.x - up * pivot.y, 1)};
}

}  // namespace

void Canvas::OnCreate() {
    Use<UiSystem>().canvases.emplace_back(this);
    renderer = Owner().Add<CanvasRenderer>();
    // The renderer keeps this callback, so it holds a Ref and checks it before painting.
    renderer->paint = [self = Ref<Canvas>(this)](std::vector<CanvasBatch>& batches) {
        if (self) self->Paint(batches);
    };
}

bool Canvas::Shown() const {
    const SceneObject* camera = usesInterfaceCamera ? Use<UiSystem>().interfaceCamera.Get() : nullptr;
    if (!ActiveAndEnabled() || (camera && !camera->ActiveSelf())) return false;
    const Canvas* above = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    return !above || above->Shown();
}

float Canvas::Scale() const {
    if (mode == Mode::World) return 1;
    // The size is held to at least 1, as FromScreen divides by the scale. A 2560 x 1080 window
    // gives min(1.33, 1) = 1 and a canvas 2560 units wide.
    const Vec2 scale = Vec2(glm::max(Use<Screen>().size, 1)) / kReferenceSize;
    return std::min(scale.x, scale.y);
}

Camera* Canvas::View() const {
    return viewCamera ? viewCamera.Get() : Camera::Main();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) const {
    if (mode != Mode::World) return canvasPoint * Scale();
    if (!View()) return Vec2(kFar);
    const Vec3 point = View()->WorldToScreen(Owner().LocalToWorld(Vec3(canvasPoint, 0)));
    return point.z > 0 ? Vec2(point) : Vec2(kFar);
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) const {
    if (mode != Mode::World) return screenPoint / Scale();
    if (!View()) return Vec2(kFar);
    const Ray ray = View()->ScreenRay(screenPoint);
    // How far along the ray the plane of the canvas lies. A ray parallel to the plane divides by
    // zero, and the infinity or NaN fails the test below.
    const float distance =
        Dot(Owner().Position() - ray.origin, Owner().Forward()) / Dot(ray.direction, Owner().Forward());
    return distance > 0 && distance < kFar ? Vec2(Owner().WorldToLocal(ray.At(distance))) : Vec2(kFar);
}

void Canvas::LayOut(std::int64_t pass, int drawOrder) {
    renderer->sortingOrder = drawOrder;
    renderer->space = mode == Mode::Screen   ? CanvasSpace::Overlay
                      : mode == Mode::Camera ? CanvasSpace::Camera
                                             : CanvasSpace::World;
    renderer->camera = mode == Mode::Camera ? View() : nullptr;
    renderer->planeDistance = planeDistance;
    renderer->depthTest = depthTest || mode == Mode::Camera;

    elements.clear();
    UiRect& root = Owner().Require<UiRect>();
    Gather(root, pass);
    root.toCanvas = Mat3(1);
    if (mode == Mode::World) {
        root.size.x = root.MeasureWidth();
        root.size.y = root.MeasureHeight(root.size.x);
        root.toCanvas[2] = Vec3(-root.pivot * root.size, 1);
    } else {
        root.size = Vec2(Use<Screen>().size) / Scale();
    }
    // PlaceContent only narrows or multiplies these values and children inherit them, so each pass
    // must start them afresh.
    root.clip = {Vec2(-kFar), Vec2(2 * kFar)};
    root.placedToCanvas = root.toCanvas;
    root.mask = nullptr;
    root.alpha = 1;
    root.interactable = true;
    root.takesPointers = takesPointers;
    PlaceContent(root);
}

// Visits a rectangle before those below it, so that `elements` runs from back to front. A slot
// left from an earlier pass would override the anchors in Place.
void Canvas::Gather(UiRect& rect, std::int64_t pass) {
    rect.canvas = this;
    rect.pass = pass;
    rect.elements.clear();
    rect.children.clear();
    rect.layoutChildren.clear();
    rect.slot.reset();
    rect.measuredWidth.reset();
    rect.measuredHeight.reset();
    for (const auto& component : rect.Owner().Components()) {
        if (component.get() == &rect || !component->Enabled()) continue;
        if (auto* element = ComponentAs<UiElement>(component.get())) {
            rect.elements.push_back(element);
            elements.emplace_back(element);
        }
    }
    GatherChildren(rect, rect.Owner(), pass);
}

void Canvas::GatherChildren(UiRect& rect, const SceneObject& object, std::int64_t pass) {
    for (SceneObject* child : object.Children()) {
        if (!child->ActiveInHierarchy() || child->Get<Canvas>()) continue;
        UiRect* childRect = child->Get<UiRect>();
        if (!childRect) {
            // An object without a rectangle is passed through: its children join the nearest
            // rectangle above, and its own turn and scale are not applied to them.
            GatherChildren(rect, *child, pass);
            continue;
        }
        rect.children.push_back(childRect);
        if (!childRect->ignoreLayout) rect.layoutChildren.push_back(childRect);
        Gather(*childRect, pass);
    }
}

void Canvas::Place(UiRect& rect, const UiRect& parent) {
    // A slot wins over the anchors. `screenPosition` moves the pivot only and leaves the size as
    // it is.
    const Rect place = rect.slot ? *rect.slot : rect.AnchoredIn(parent.size);
    const Vec2 pivot = rect.pivot * place.size;
    const Vec2 position = rect.screenPosition ? parent.ScreenToLocal(*rect.screenPosition) : place.min + pivot;
    rect.size = place.size;
    rect.toCanvas = parent.toCanvas * PoseOnCanvas(rect.Owner(), position + rect.shift, pivot, rect.swell);
    // The same pose without the swell of this rectangle or of those above.
    rect.placedToCanvas = parent.placedToCanvas * PoseOnCanvas(rect.Owner(), position + rect.shift, pivot, 1);
    rect.clip = rect.maskable ? parent.clip : Rect{Vec2(-kFar), Vec2(2 * kFar)};
    rect.mask = parent.mask;
    rect.alpha = parent.alpha;
    rect.interactable = parent.interactable;
    rect.takesPointers = parent.takesPointers;
    PlaceContent(rect);
}

// Groups and masks get a loop of their own before anything is arranged, as Selectable::Arrange
// reads the flags and children inherit them. Alpha multiplies, 0.5 within 0.5 giving 0.25, and a
// flag once off stays off below.
void Canvas::PlaceContent(UiRect& rect) {
    for (UiElement* element : rect.elements) {
        // Compares exact types: a class derived from CanvasGroup or UiMask is not matched.
        if (typeid(*element) == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*element);
            rect.alpha *= Clamp01(group.alpha);
            rect.interactable &= group.interactable;
            rect.takesPointers &= group.takesPointers;
        } else if (typeid(*element) == typeid(UiMask)) {
            rect.clip = Overlap(rect.clip, rect.CanvasBounds());
            rect.mask = &rect;
        }
    }
    // Layouts call PlaceAt on their children here, so every element is arranged before the first
    // child is placed.
    for (UiElement* element : rect.elements) element->Arrange();
    for (UiRect* child : rect.children) Place(*child, rect);
}

void Canvas::Paint(std::vector<CanvasBatch>& batches) const {
    if (!Shown()) return;
    UiPainter painter(batches, Scale());
    for (UiElement* element : elements) {
        // An element may have been destroyed or switched off since the layout.
        if (!element || !element->ActiveAndEnabled()) continue;
        const UiRect& rect = element->Box();
        if (rect.alpha <= 0 || rect.size.x <= 0 || rect.size.y <= 0) continue;
        if (rect.mask && !rect.Visible()) continue;
        painter.Begin(rect.toCanvas, rect.alpha, rect.mask ? std::optional(rect.clip) : std::nullopt);
        element->Paint(painter);
    }
}

Canvas& AddCanvas(SceneObject& object, int sortOrder) {
    if (!object.Get<UiRect>()) object.Add<UiRect>();
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

}  // namespace mirelo
