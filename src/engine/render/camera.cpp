/*
 * Turns a camera's settings into matrices and carries points between the world, the viewport and
 * the screen. The conversions rest on the pixel rectangle and the two matrices, which are worked
 * out anew on each call, so a changed field counts at once. Screen methods only add or take off
 * the rectangle and leave the rest to the viewport ones. Enabling a camera puts it in the list
 * that Main searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/window/screen.h"

namespace mirelo {

Camera* Camera::Main() {
    for (Camera* camera : Use<Graphics>().cameras)
        if (camera->Owner().tag == kMainCameraTag) return camera;
    return nullptr;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = targetTexture ? targetTexture->Size() : Use<Screen>().size;
    // At least one pixel each way, so that Aspect and the screen conversions do not divide by
    // zero.
    return {glm::round(viewport.min * whole), glm::max(glm::round(viewport.size * whole), 1.0f)};
}

Vec2i Camera::PixelSize() const {
    return glm::max(Vec2i(glm::round(PixelRect().size * renderScale)), 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Vec2 Camera::NearPlaneHalfSize() const {
    const float halfHeight = nearClip * std::tan(Radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::ViewMatrix() const {
    // glm::translate multiplies on the right, so a point is first moved by the negated position
    // and then turned back. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(Inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return customProjection ? *customProjection : UsualProjection();
}

Mat4 Camera::UsualProjection() const {
    if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ObliqueProjection(Vec3 planePoint, Vec3 planeNormal) const {
    const Mat4 view = ViewMatrix();
    const Vec3 normal = Mat3(view) * planeNormal;
    const Vec4 plane(normal, -Dot(normal, Vec3(view * Vec4(planePoint, 1))));

    // Scaled so that the far plane still passes through the corner furthest from the new near plane.
    const Mat4 projection = UsualProjection();
    const Vec4 corner = glm::inverse(projection) * Vec4(Sign(plane.x), Sign(plane.y), 1, 1);
    Mat4 rows = glm::transpose(projection);
    // Depth becomes k * plane - w. On the plane that is -w, the near limit; at the corner, where w
    // is 1, k makes it 2 - 1 = 1, the far limit.
    rows[2] = plane * (2 / glm::dot(plane, corner)) - rows[3];
    return glm::transpose(rows);
}

// Behind the lens of a perspective view w is negative and x and y come out mirrored, so a caller
// has to look at z too, as Pictures does.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Mat4 projection = ProjectionMatrix();
    // The depth is given, so only x and y are solved for. The point straight ahead supplies w and
    // the shift of an off-centre projection. At 60 degrees, the top edge 10 m ahead lies 1 * 10 /
    // 1.732 = 5.77 m up.
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    const Vec2 across =
        ((Vec2(point) * 2.0f - 1.0f) * onAxis.w - Vec2(onAxis)) / Vec2(projection[0][0], projection[1][1]);
    return Owner().Position() + Owner().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect rect = PixelRect();
    const Vec3 seen = WorldToViewport(point);
    return {rect.min + Vec2(seen) * rect.size, seen.z};
}

bool Camera::Pictures(Vec3 point) const {
    const Vec3 seen = WorldToScreen(point);
    return seen.z > 0 && PixelRect().Contains(Vec2(seen));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect rect = PixelRect();
    return ViewportToWorld({(Vec2(point) - rect.min) / rect.size, point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearClip});
    // Two depths give the direction, which suits an orthographic view too: its rays run parallel.
    return {origin, Normalized(ViewportToWorld({point, farClip}) - origin)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Rect rect = PixelRect();
    return ViewportRay((point - rect.min) / rect.size);
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(bounds);
}

void Camera::AddCommands(CameraEvent event, std::shared_ptr<CommandList> commands) {
    commandLists.emplace_back(event, std::move(commands));
}

void Camera::RemoveCommands(const std::shared_ptr<CommandList>& commands) {
    std::erase_if(commandLists, [&](const auto& entry) { return entry.second == commands; });
}

std::vector<std::shared_ptr<CommandList>> Camera::CommandsAt(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandList>> found;
    for (const auto& [at, commands] : commandLists)
        if (at == event) found.push_back(commands);
    return found;
}

void Camera::OnEnable() {
    Use<Graphics>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds a bare pointer, so it has to go before the camera does.
    std::erase(Use<Graphics>().cameras, this);
}

}  // namespace mirelo
