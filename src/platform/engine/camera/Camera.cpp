/*
 * Turns a camera's settings and its transform into projection and conversion math. View gathers
 * position, rotation, projection matrix and pixel rectangle into a ViewProjection, and the point,
 * ray and matrix conversions each build a new one, so no cached result can go stale. The
 * projection takes its aspect from Aspect, which by default follows PixelRect and so the size of
 * the target texture or screen. Enabling and disabling keep CameraList up to date, which orders
 * the cameras and fires PreRender and PostRender.
 */
#include "platform/engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/CameraList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

namespace {

// Both ends stay clear of angles without a usable perspective: at 0 degrees the view has no
// height, and at 180 the tangent of the half angle has no finite value.
constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;

}  // namespace

const TypeInfo& Camera::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Camera", &Behaviour::StaticType(), [] { return std::make_unique<Camera>(); });
    info.AddField(MakeProperty("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView))
        .AddField(MakeProperty("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane))
        .AddField(MakeProperty("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane))
        .AddField(MakeProperty("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic))
        .AddField(MakeProperty("orthographicSize", &Camera::OrthographicSize,
                               &Camera::SetOrthographicSize))
        .AddField(MakeProperty("rect", &Camera::ViewportRect, &Camera::SetViewportRect))
        .AddField(MakeProperty("depth", &Camera::Depth, &Camera::SetDepth))
        .AddField(MakeProperty("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask))
        .AddField(MakeProperty("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags))
        .AddField(
            MakeProperty("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor));
    return info;
  }();
  return type;
}

Camera* Camera::Main() {
  // Asked for by every gesture event's ray cast: found without building the ordered list.
  static const std::string tag(MainCameraTag);
  return CameraList::FirstTagged(tag);
}

std::vector<Camera*> Camera::AllCameras() {
  return CameraList::Ordered();
}

int Camera::AllCamerasCount() {
  return CameraList::Count();
}

Camera* Camera::Current() {
  return CameraList::Current();
}

// One signal serves all cameras, which is why the camera is passed to the listener. As a
// function-local static it is built on first use, so connecting early is fine.
Signal<Camera&>& Camera::PreRender() {
  static Signal<Camera&> signal;
  return signal;
}

Signal<Camera&>& Camera::PostRender() {
  static Signal<Camera&> signal;
  return signal;
}

void Camera::OnWake() {
  // Runs for each camera that wakes, but returns early when the current player already has the
  // hook. With no current player nothing is installed.
  CameraList::EnsureRenderHook();
}

void Camera::OnEnable() {
  // Depth is not stored in the list but read when cameras are ordered, so SetDepth needs no new
  // registration.
  CameraList::Add(*this);
}

void Camera::OnDisable() {
  CameraList::Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
  fieldOfView_ = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

float Camera::Aspect() const {
  // A set aspect wins and ignores later size changes. Otherwise the left half of a 1920 by 1080
  // screen gives 960 / 1080, about 0.89.
  if (aspect_) return *aspect_;
  const Rect pixels = PixelRect();
  return pixels.height == 0.0f ? 1.0f : pixels.width / pixels.height;
}

Rect Camera::PixelRect() const {
  const RenderTexture* target = targetTexture_.Get();
  const float width = static_cast<float>(target ? target->GetWidth() : Screen::Width());
  const float height = static_cast<float>(target ? target->GetHeight() : Screen::Height());
  // Clamping edges, not the size, cuts off what lies outside: x -0.25 with width 1 becomes 0 to
  // 0.75, which is 600 pixels of an 800 pixel target.
  const float xMin = Mathf::Clamp01(rect_.XMin());
  const float yMin = Mathf::Clamp01(rect_.YMin());
  const float xMax = Mathf::Clamp01(rect_.XMax());
  const float yMax = Mathf::Clamp01(rect_.YMax());
  // The max turns an inverted rectangle into an empty one: edges 0.6 and 0.4 give width 0, not a
  // negative width.
  return Rect::MinMaxRect(xMin * width, yMin * height, std::max(xMin, xMax) * width,
                          std::max(yMin, yMax) * height);
}

int Camera::PixelWidth() const {
  return static_cast<int>(std::lround(PixelRect().width));
}

int Camera::PixelHeight() const {
  return static_cast<int>(std::lround(PixelRect().height));
}

bool Camera::RendersLayer(int layer) const {
  // The remainder keeps the sign in C++, so 32 is added before the second one: -1 gives 31 and 33
  // gives 1. The shift below needs 0 to 31, since a wider or negative one is undefined.
  const int bit = ((layer % 32) + 32) % 32;
  return ((static_cast<unsigned>(cullingMask_) >> bit) & 1u) != 0;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  return View().WorldToCamera();
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  return View().CameraToWorld();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  // Returned as it is: field of view, size, aspect and clip planes have no effect on the matrix
  // until it is reset.
  if (customProjection_) return *customProjection_;
  const float aspect = Aspect();
  if (orthographic_) {
    // The size fixes the height and the aspect widens it: size 5 at aspect 1.6 spans 16 by 10
    // units.
    const float halfWidth = orthographicSize_ * aspect;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_,
                            nearClipPlane_, farClipPlane_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect, nearClipPlane_, farClipPlane_);
}

// The result is a snapshot that does not follow later changes to the camera. Code converting many
// points can take it once and reuse it, instead of having the matrix rebuilt for each point.
// Without a transform, position and rotation keep their defaults.
ViewProjection Camera::View() const {
  ViewProjection view;
  if (const Transform* transform = GetTransform()) {
    view.position = transform->Position();
    view.rotation = transform->Rotation();
  }
  view.projection = ProjectionMatrix();
  view.pixelRect = PixelRect();
  return view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return View().WorldToScreenPoint(world);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return View().WorldToViewportPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return View().ScreenToWorldPoint(screen);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return View().ViewportToWorldPoint(viewport);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return View().ScreenToViewportPoint(screen);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return View().ViewportToScreenPoint(viewport);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  // One snapshot serves both steps, so the pixel rectangle and projection are worked out once.
  const ViewProjection view = View();
  return view.ViewportPointToRay(view.ScreenToViewportPoint(screen), nearClipPlane_);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The near distance goes along as an argument because View fills in no separate clip distance.
  return View().ViewportPointToRay(viewport, nearClipPlane_);
}

std::array<Vector3, 4> Camera::CalculateFrustumCorners(const Rect& viewport, float z) const {
  return View().FrustumCorners(viewport, z);
}

}  // namespace engine
