#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/camera/CameraFlags.h"
#include "platform/engine/camera/ViewProjection.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Signal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {

// A camera as math: projection, conversions between world, viewport and screen points, rays
// through the view, culling mask, draw order and clear settings. Nothing is drawn; the render
// phase of each frame raises PreRender and PostRender for every camera in AllCameras order.
//
// Conventions (see ViewProjection): screen points are pixels with the origin bottom-left,
// viewport points run 0..1, and the z of either is the distance in world units from the camera
// along its forward axis. The camera's position and rotation place the view; its scale is
// ignored.
class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera)

 public:
  static constexpr const char* MainCameraTag = "MainCamera";

  // The first camera in AllCameras order whose object is tagged "MainCamera"; nullptr if none.
  static Camera* Main();
  // Enabled cameras on objects active in their hierarchy, by depth (lowest first) and, at equal
  // depth, in the order they were enabled (a camera switched off and on again moves last).
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();
  // The camera whose render callbacks are running; nullptr outside the render phase.
  static Camera* Current();
  // Raised in the render phase for each camera in AllCameras order: PreRender, then
  // PostRender, before the next camera's.
  static Signal<Camera&>& PreRender();
  static Signal<Camera&>& PostRender();

  // Vertical field of view in degrees, kept within [0.00001, 179].
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  bool IsOrthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the height of the view in world units, for the orthographic projection.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  // Width over height: the pixel rectangle's unless set; 1 while that rectangle has no height.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  // Back to following the pixel rectangle.
  void ResetAspect() { aspect_.reset(); }

  // Normalized viewport rectangle on the screen or target (0, 0, 1, 1 = all of it).
  const Rect& ViewportRect() const { return rect_; }
  void SetViewportRect(const Rect& rect) { rect_ = rect; }
  // The viewport rectangle in pixels of the target texture when one is set, else of the
  // screen; its edges are clamped to the target first.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // The texture the camera draws into; none (the screen) when unset or destroyed.
  RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* target) { targetTexture_ = target; }

  // Draw order: lower depths draw first.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Layers drawn, one bit per layer; all bits set by default.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // True when bit (layer mod 32) of the culling mask is set.
  bool RendersLayer(int layer) const;
  // Layers that receive pointer events through this camera; all by default.
  int EventMask() const { return eventMask_; }
  void SetEventMask(int mask) { eventMask_ = mask; }

  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
  // DepthTextureMode bits.
  int GetDepthTextureMode() const { return depthTextureMode_; }
  void SetDepthTextureMode(int mode) { depthTextureMode_ = mode; }
  bool AllowHDR() const { return allowHDR_; }
  void SetAllowHDR(bool allow) { allowHDR_ = allow; }
  bool AllowMSAA() const { return allowMSAA_; }
  void SetAllowMSAA(bool allow) { allowMSAA_ = allow; }
  RenderingPath GetRenderingPath() const { return renderingPath_; }
  void SetRenderingPath(RenderingPath path) { renderingPath_ = path; }

  // World to camera space (right-handed, looking down -z): the inverse of the camera's
  // placement followed by a z flip.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  // Perspective or orthographic from the fields above, unless a custom matrix is set.
  Matrix4x4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& projection) { customProjection_ = projection; }
  void ResetProjectionMatrix() { customProjection_.reset(); }
  bool HasCustomProjection() const { return customProjection_.has_value(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Rays start on the near plane (z of the point is ignored). Perspective rays point away
  // from the camera's position; orthographic rays run parallel to its forward axis.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  // The corners of `viewport` (normalized) at distance `z`, in the camera's local space (z
  // forward): bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> CalculateFrustumCorners(const Rect& viewport, float z) const;

  // The values every conversion above uses, taken from the camera as it is now.
  ViewProjection View() const;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  std::optional<float> aspect_;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  Ref<RenderTexture> targetTexture_;
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  int eventMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_ = Color::Black();
  int depthTextureMode_ = DepthTextureMode::None;
  bool allowHDR_ = true;
  bool allowMSAA_ = true;
  RenderingPath renderingPath_ = RenderingPath::Forward;
  std::optional<Matrix4x4> customProjection_;
};

}  // namespace engine
