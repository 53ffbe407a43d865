#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace orvessa {

class CameraMoveXY;
class CameraZoom;
class KECameraFollow;

// The camera rig: the component on the root object of the world scene's camera rig. It owns
// the main world camera (scene field "_mainCamera") with the pivot mover and the zoom-amount
// holder on its object, a slave camera ("_slaveCamera", beside the main camera) that mirrors
// it and serves the pinch zoom as a probe, the mini-map camera, the seven-slot stack of
// interface cameras, and the visibility states of the world cameras that take turns
// rendering. It answers where on the ground the main camera looks, and converts DF values
// (camera distance × field of view) into a distance and a field of view on the zoom table.
//
// Reached through Instance(), set when it wakes and reading none once it is destroyed (a later
// rig that wakes takes the place). Main thread only.
class CameraManager : public engine::Behaviour {
  ENGINE_COMPONENT(CameraManager)

 public:
  enum class CameraCtrlMode : int { CtrlOnPanel = 0, CtrlByFollow = 1, CtrlPVEChoose = 2 };

  // One world camera taking part in switching.
  struct CameraState {
    engine::Ref<engine::Camera> cameraCompoenet;
    bool showInScene = true;    // wants to render
    bool showUnderUI = true;    // stays true
    bool holdeInScene = false;  // renders whatever showInScene says; set when created
    bool actived = true;        // the activity last applied to the camera's object
  };

  // The ground plane of the view rectangles: y = 0, facing up.
  static const engine::Plane GroundPane;

  // --- Class-wide operations (none, false or nothing without a rig) ---

  // The rig, or none.
  static CameraManager* Instance() { return instatnce.Get(); }
  // The rig's main camera; the engine's main camera when there is no rig.
  ORVESSA_PROPERTY static engine::Camera* main();
  static engine::Camera* GetMainCamera();
  static engine::Camera* GetSlaveCamera();
  // The camera now rendering the world.
  static engine::Camera* GetCurrentActiveCamera();
  // Stores and applies the control mode, then places the main camera for it.
  static void ChangeControlMode(int mode, const engine::Vector3& pos1, const engine::Vector3& pos2);
  // The field of view of every attached camera.
  static void ChangeCameraFOV(float fov);
  // The main camera's local position, local Euler angles, field of view and forward
  // direction; false with zeros and fov 20 without a rig or main camera.
  static bool GetCameraInfo(engine::Vector3& pos, engine::Vector3& rot, float& fov,
                            engine::Vector3& forward);
  // Lets `other` render in place of the main camera (activeOther) or hands back to it. The
  // states apply in the next late tick; requests made while they apply are ignored.
  static void SwitchMainCamera(engine::Camera* other, bool activeOther);
  // Forgets the camera's state; destroying the current camera is an error (logged).
  static void DestroyMainCamera(engine::Camera* camera);
  // Has no effect.
  static void ActiveCurrentCamera(bool active);
  // Enables or disables the follow camera; nothing without a rig or follow camera.
  static void ActiveFollowControll(bool active);
  // Switches the interface cameras on up to slot `index` (kept within the seven slots) and
  // the others off, and tells the scripts ("EUI.UICamera.MaxUICameraChange") when the
  // topmost interface camera changed. Nothing until SetDynmaicUICamera(true).
  static void RefreshUICameras(int index);
  static void SetDynmaicUICamera(bool enabled);
  // The ground rectangle the main camera sees, grown by `border`; empty without a rig or
  // main camera.
  static engine::Rect CreateCameraTestRect(float border);
  // x min ≤ x < x max and z min ≤ z < z max of a rectangle (x, z, width, depth).
  static bool CheckPointInRect(const engine::Rect& rect, float x, float z);
  // Where the rays through the viewport corners (0,0), (1,0), (1,1), (0,1) meet the plane (the
  // reversed ray when a ray misses; the origin when that misses too). Zeros for no camera.
  static std::array<engine::Vector3, 4> GetCameraCornors(const engine::Camera* camera,
                                                         const engine::Plane& plane);
  // SetDF(25 × sight distance) on the rig.
  static void ChangeCameraDistance(float dist);
  // DF to distance and field of view on the zoom table and the DF locks; false with
  // (110, 25) when nothing answers, or without a zoom table.
  static bool GetDistFov(float df, float& dist, float& fov);
  // The distance and field of view between two rows whose product is df; false with zeros
  // when df lies outside the rows' DF range.
  static bool GetDistFovWithTwoCameraInfo(double distMin, double fovMin, double distMax,
                                          double fovMax, double df, double& dist, double& fov);

  // --- The rig ---

  ORVESSA_PROPERTY CameraMoveXY* MoveController() const;
  ORVESSA_PROPERTY CameraZoom* ZoomController() const;
  ORVESSA_PROPERTY KECameraFollow* FollowController() const { return _followCtrl.Get(); }
  ORVESSA_PROPERTY engine::Camera* MainCamera() const { return _mainCamera.Get(); }
  engine::Camera* MiniMapCamera() const { return _miniMapCamera.Get(); }
  void SetMiniMapCamera(engine::Camera* camera);
  // `main` followed by the seven interface-camera slots (none where a slot is empty).
  std::vector<engine::Camera*> GetAllCamera() const;

  // Caches the view rectangle grown by border (nothing without a main camera).
  void MakeCameraTestRect(float border);
  // Against the cached rectangle, widened by border on every side.
  bool CheckPointInRect(float x, float z, float border) const;
  // Against the live view shrunk by (left, right, near, far) insets; the point's x and z are
  // clamped into that inner rectangle in every case.
  bool CheckPointInRect(engine::Vector3& point, const engine::Vector4& border) const;
  // The live view as (x min, z min, x max, z max).
  engine::Vector4 GetCameraRect() const;
  // Whether the circle lies wholly inside the live view.
  bool CheckCircularInRect(const engine::Vector3& point, float radius) const;
  // Every camera of the rig renders deferred (on) or forward (off).
  void EnableDeferred(bool enabled);
  void ResetMode();

  // --- DF zoom and pinch ---

  // The pivot mover's requested DF; 25 without a mover.
  float GetDF() const;
  // Zooms to a DF: the distance glides there, the field of view changes at once.
  void SetDF(float value);
  // prev × scaleRate kept within the DF locks, else within the zoom table.
  float CaluateDF(float prev, float scaleRate) const;
  // One pinch step: scales the DF by the ratio of finger gaps and keeps the ground point
  // under the fingers where it is. `touchDelta` is not used.
  void HandlePinch(float touchDelta, const engine::Vector2& position, float gap, bool isStarted);
  // The field of view of the main and the slave camera.
  void RefreshFov(float fov);
  // The pivot mover's current distance; -1 without a mover.
  ORVESSA_PROPERTY float Distance() const;
  // Hands a one-shot callback to the pivot mover, called when the pivot and the distance reach
  // their targets; nothing without the zoom-amount holder or the mover.
  void SetOnDistanceReached(std::function<void()> callback);
  // Suspends (or allows again) the raised DF floor of the bounce limits on the main camera.
  void LockRaise(bool locked);
  // Makes the zoom-level manager send every position, distance and level notification now.
  void RefreshCameraLod();

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  // Reads the cached test rectangle for the world's sight walk.
  friend class CameraTestRect;

  void ApplyCameraMode();
  void ChangeCtrlMode(int mode, const engine::Vector3& pos1, const engine::Vector3& pos2);
  void UpdateSlaveCamera();
  void SetCameraFOV(float fov);
  void SetCameraState(engine::Camera* camera, bool visible, bool held);
  void ApplyCameraStates();
  void SwitchCamera(engine::Camera* other, bool activeOther);
  void ForgetCamera(engine::Camera* camera);
  void BuildUICameras();
  void RefreshUICameraStack(int index);
  // The main camera's view on the ground: x min, z min, x max, z max.
  engine::Vector4 ViewOnGround() const;
  engine::Rect TestRect(float border) const;

  CameraCtrlMode _cameraMode = CameraCtrlMode::CtrlOnPanel;
  int _lastCameraMode = -1;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Camera> _slaveCamera;
  std::vector<engine::Ref<engine::Camera>> _attachCameras;
  engine::Ref<CameraZoom> _zoomCtrl;
  engine::Ref<CameraMoveXY> _moveCtrl;
  engine::Ref<KECameraFollow> _followCtrl;
  std::vector<CameraState> _cameraStates;
  bool _cameraStatesChanged = false;
  bool _inLateUpdating = false;
  engine::Ref<engine::Camera> _currentCamera;
  engine::Ref<engine::Camera> _miniMapCamera;
  std::vector<engine::Ref<engine::Camera>> _uicameras;
  bool _uicamerasEnabled = false;
  int _curMaxUICameraIndex = 0;
  engine::Rect _lastRect;

  float _pinDistStart = 0.0f;
  float _pinZoomStart = 0.0f;
  float _pinDistLast = 0.0f;

  static inline engine::Ref<CameraManager> instatnce;
};

}  // namespace orvessa
