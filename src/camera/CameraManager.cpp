/*
 * Keeps one registered camera rig behind static calls that tolerate a missing rig. Waking gathers
 * the controllers from the main camera's object, registers the rig, applies the control mode and
 * sorts the interface cameras into slots. After that, mode changes take hold at once or on the
 * next tick, while camera switches only edit visibility records that the late tick turns into
 * object activity. The ground-view queries cast rays through the viewport corners onto the ground
 * plane, either live or from a cached rectangle that has to be made before it is tested.
 */
#include "camera/CameraManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "camera/CameraMoveXY.h"
#include "camera/CameraTestRect.h"
#include "camera/CameraZoom.h"
#include "camera/KECameraFollow.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

constexpr const char* kUIBaseCameraTag = "UIBaseCamera";
constexpr const char* kUIOverModCameraTag = "UIOverModCamera";
constexpr const char* kUIOverModCamera2Tag = "UIOverModCamera2";
constexpr const char* kUIOverModCamera3Tag = "UIOverModCamera3";
constexpr const char* kMiniMapCameraTag = "MiniMapCamera";

// Only slots 0, 2, 4 and 6 of the interface stack hold cameras with these tags. The cameras
// matched by layer in between are switched with the stack but never trigger a change of the
// recorded topmost index themselves.
bool HasInterfaceTag(const engine::SceneObject& object) {
  return object.CompareTag(kUIBaseCameraTag) || object.CompareTag(kUIOverModCameraTag) ||
         object.CompareTag(kUIOverModCamera2Tag) || object.CompareTag(kUIOverModCamera3Tag);
}

// True when the camera draws exactly the one layer of that name (an unnamed layer: never).
bool DrawsOnlyLayer(const engine::Camera& camera, const char* layerName) {
  // The sign test comes first because shifting by a negative layer number is undefined. For layer
  // 5 the mask must equal 32; a mask of 33, which draws layer 0 as well, does not match.
  const int layer = engine::LayerMask::NameToLayer(layerName);
  return layer >= 0 && camera.CullingMask() == (1 << layer);
}

}  // namespace

const engine::Plane CameraManager::GroundPane(engine::Vector3::Up(), engine::Vector3::Zero());

const engine::TypeInfo& CameraManager::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraManager", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraManager>(); });
    // The quoted names identify the fields in scene data, so they must stay the same even if the
    // C++ members are renamed.
    info.AddField(engine::MakeField("_cameraMode", &CameraManager::_cameraMode))
        .AddField(engine::MakeField("_mainCamera", &CameraManager::_mainCamera))
        .AddField(engine::MakeField("_slaveCamera", &CameraManager::_slaveCamera));
    return info;
  }();
  return type;
}

// --- Class-wide operations ---

engine::Camera* CameraManager::main() {
  // A rig without a main camera gives none here; the engine's camera is the fallback only when
  // there is no rig at all.
  if (CameraManager* rig = Instance()) return rig->_mainCamera.Get();
  return engine::Camera::Main();
}

engine::Camera* CameraManager::GetMainCamera() {
  CameraManager* rig = Instance();
  return rig ? rig->_mainCamera.Get() : nullptr;
}

engine::Camera* CameraManager::GetSlaveCamera() {
  CameraManager* rig = Instance();
  return rig ? rig->_slaveCamera.Get() : nullptr;
}

engine::Camera* CameraManager::GetCurrentActiveCamera() {
  CameraManager* rig = Instance();
  return rig ? rig->_currentCamera.Get() : nullptr;
}

void CameraManager::ChangeControlMode(int mode, const engine::Vector3& pos1,
                                      const engine::Vector3& pos2) {
  if (CameraManager* rig = Instance()) rig->ChangeCtrlMode(mode, pos1, pos2);
}

void CameraManager::ChangeCameraFOV(float fov) {
  if (CameraManager* rig = Instance()) rig->SetCameraFOV(fov);
}

bool CameraManager::GetCameraInfo(engine::Vector3& pos, engine::Vector3& rot, float& fov,
                                  engine::Vector3& forward) {
  CameraManager* rig = Instance();
  engine::Camera* camera = rig ? rig->_mainCamera.Get() : nullptr;
  if (!camera) {
    pos = rot = forward = engine::Vector3::Zero();
    fov = 20.0f;
    return false;
  }
  const engine::Transform& transform = *camera->GetTransform();
  pos = transform.LocalPosition();
  rot = transform.LocalEulerAngles();
  fov = camera->FieldOfView();
  forward = transform.Forward();
  return true;
}

void CameraManager::SwitchMainCamera(engine::Camera* other, bool activeOther) {
  if (CameraManager* rig = Instance()) rig->SwitchCamera(other, activeOther);
}

void CameraManager::DestroyMainCamera(engine::Camera* camera) {
  if (CameraManager* rig = Instance()) rig->ForgetCamera(camera);
}

void CameraManager::ActiveCurrentCamera(bool) {}

// Lasts until the control mode next changes: ApplyCameraMode writes the enabled flags only on a
// change, so it does not undo this on the following tick.
void CameraManager::ActiveFollowControll(bool active) {
  CameraManager* rig = Instance();
  if (!rig) return;
  if (KECameraFollow* follow = rig->_followCtrl.Get()) follow->SetEnabled(active);
}

void CameraManager::RefreshUICameras(int index) {
  if (CameraManager* rig = Instance()) rig->RefreshUICameraStack(index);
}

// Without a rig the setting is dropped, not remembered for a later one. Switching it off leaves
// the interface cameras as they stand and only stops further refreshes.
void CameraManager::SetDynmaicUICamera(bool enabled) {
  if (CameraManager* rig = Instance()) rig->_uicamerasEnabled = enabled;
}

// Returns the rectangle to the caller and leaves the cached one alone, so it goes with the static
// CheckPointInRect and not with the member overloads.
engine::Rect CameraManager::CreateCameraTestRect(float border) {
  CameraManager* rig = Instance();
  if (!rig || !rig->_mainCamera) return {};
  return rig->TestRect(border);
}

bool CameraManager::CheckPointInRect(const engine::Rect& rect, float x, float z) {
  return CameraTestRect::Contains(rect, x, z);
}

std::array<engine::Vector3, 4> CameraManager::GetCameraCornors(const engine::Camera* camera,
                                                               const engine::Plane& plane) {
  std::array<engine::Vector3, 4> corners{};
  if (!camera) return corners;
  static constexpr float kViewport[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const engine::Ray ray = camera->ViewportPointToRay({kViewport[i][0], kViewport[i][1], 0});
    float enter = 0.0f;
    if (plane.Raycast(ray, enter)) {
      corners[i] = ray.GetPoint(enter);
      continue;
    }
    // A ray that points above the horizon misses the ground, so the line is followed backwards to
    // where it meets the plane behind the camera. A ray parallel to the plane misses both ways and
    // its corner stays at zero.
    const engine::Ray reversed(ray.origin, -ray.direction);
    if (plane.Raycast(reversed, enter)) corners[i] = reversed.GetPoint(enter);
  }
  return corners;
}

// --- The rig ---

CameraMoveXY* CameraManager::MoveController() const {
  return _moveCtrl.Get();
}

CameraZoom* CameraManager::ZoomController() const {
  return _zoomCtrl.Get();
}

void CameraManager::SetMiniMapCamera(engine::Camera* camera) {
  _miniMapCamera = engine::Ref<engine::Camera>(camera);
}

// Empty slots are kept as null entries so that slot i is found at index i + 1; callers must check
// each pointer. Before the stack is built the list holds only the first entry.
std::vector<engine::Camera*> CameraManager::GetAllCamera() const {
  std::vector<engine::Camera*> cameras;
  cameras.reserve(1 + _uicameras.size());
  cameras.push_back(main());
  for (const engine::Ref<engine::Camera>& camera : _uicameras) cameras.push_back(camera.Get());
  return cameras;
}

// Has to run before the cached tests, and again after the camera moves, since nothing else in the
// rig refreshes the rectangle. Without a main camera the previous one is kept.
void CameraManager::MakeCameraTestRect(float border) {
  if (_mainCamera) _lastRect = TestRect(border);
}

bool CameraManager::CheckPointInRect(float x, float z, float border) const {
  return CameraTestRect::ContainsWidened(_lastRect, x, z, border);
}

// Takes a copy of the cached rectangle and works out its far edges once, so many points can be
// tested cheaply. A later MakeCameraTestRect does not reach an existing copy. With no rig the
// members keep their initial values.
CameraTestRect::CameraTestRect(const CameraManager* rig) {
  if (!rig) return;
  _rect = rig->_lastRect;
  _xMax = _rect.x + _rect.width;
  _zMax = _rect.y + _rect.height;
  _rig = true;
}

// The answer is taken before the clamp, so it speaks of the point as it came in. With a view of
// (-8, 0, 8, 20) and insets (1, 1, 2, 3) the inner range is x -7 to 7 and z 2 to 17: a point at x
// 9, z 5 gives false and moves to x 7. As the upper edges are exclusive, testing the moved point
// again still gives false.
bool CameraManager::CheckPointInRect(engine::Vector3& point, const engine::Vector4& border) const {
  const engine::Vector4 view = ViewOnGround();
  const float xMin = view.x + border.x;
  const float xMax = view.z - border.y;
  const float zMin = view.y + border.z;
  const float zMax = view.w - border.w;
  const bool inside = xMin <= point.x && point.x < xMax && zMin <= point.z && point.z < zMax;
  // max before min: an inner rectangle turned inside out by large insets still gives one answer.
  point.x = std::max(xMin, std::min(point.x, xMax));
  point.z = std::max(zMin, std::min(point.z, zMax));
  return inside;
}

engine::Vector4 CameraManager::GetCameraRect() const {
  return ViewOnGround();
}

// Touching the lower edges counts as inside, touching the upper ones does not. In a view whose x
// runs from -8 to 8, a circle of radius 2 passes at x -6 and fails at x 6.
bool CameraManager::CheckCircularInRect(const engine::Vector3& point, float radius) const {
  const engine::Vector4 view = ViewOnGround();
  return view.y <= point.z - radius && view.x <= point.x - radius && point.z + radius < view.w &&
         point.x + radius < view.z;
}

void CameraManager::EnableDeferred(bool enabled) {
  engine::Debug::Log(Format(" Change to Deferred {0}\n", enabled));
  const engine::RenderingPath path =
      enabled ? engine::RenderingPath::Deferred : engine::RenderingPath::Forward;
  for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>(true)) {
    camera->SetRenderingPath(path);
  }
}

void CameraManager::ResetMode() {
  if (!_mainCamera) engine::Debug::Log("Not found main camera.");
}

// --- Life cycle ---

void CameraManager::OnWake() {
  // Without a main camera the controller references stay empty, which is why their users check
  // them, but the rig still registers and builds its interface stack.
  if (engine::Camera* mainCamera = _mainCamera.Get()) {
    engine::SceneObject* object = mainCamera->GetSceneObject();
    _moveCtrl = engine::Ref<CameraMoveXY>(object->GetComponent<CameraMoveXY>());
    _zoomCtrl = engine::Ref<CameraZoom>(object->GetComponent<CameraZoom>());
    _followCtrl = engine::Ref<KECameraFollow>(object->GetComponent<KECameraFollow>());
    _attachCameras.clear();
    for (engine::Camera* camera : object->GetComponentsInChildren<engine::Camera>(true)) {
      _attachCameras.emplace_back(camera);
    }
    _currentCamera = _mainCamera;
    SetCameraState(mainCamera, true, false);
    // The record just made already says active, so there is nothing for the first late tick to
    // apply.
    _cameraStatesChanged = false;
    if (CameraZoom* zoom = _zoomCtrl.Get()) zoom->InitZoomAmount(100.0f);
  }
  // Set before the remaining steps, so that code reached from them already finds this rig through
  // Instance().
  instatnce = engine::Ref<CameraManager>(this);
  ApplyCameraMode();
  BuildUICameras();
}

void CameraManager::OnTick() {
  ApplyCameraMode();
}

void CameraManager::OnLateTick() {
  // Switching an object on or off can run code that asks for another camera switch. The flag makes
  // SwitchCamera ignore it; otherwise a change to an already visited record would be lost when the
  // changed flag is cleared at the end of the pass.
  _inLateUpdating = true;
  ApplyCameraStates();
  _inLateUpdating = false;
}

void CameraManager::OnDestroy() {
  // A later rig may have taken the place already, and its registration must survive the end of
  // this one.
  if (instatnce.Get() == this) instatnce = nullptr;
}

// --- Control modes ---

void CameraManager::ApplyCameraMode() {
  const int mode = static_cast<int>(_cameraMode);
  // The last mode starts at -1, which is no valid mode, so the first call always applies. Calling
  // this each tick also picks up a mode written to the field without ChangeCtrlMode.
  if (mode == _lastCameraMode) return;
  const bool onPanel = _cameraMode != CameraCtrlMode::CtrlByFollow;
  if (CameraZoom* zoom = _zoomCtrl.Get()) zoom->SetEnabled(onPanel);
  if (CameraMoveXY* mover = _moveCtrl.Get()) mover->SetEnabled(onPanel);
  if (KECameraFollow* follow = _followCtrl.Get()) follow->SetEnabled(!onPanel);
  _lastCameraMode = mode;
}

// The meaning of the two vectors depends on the mode. On the panel, pos1 is the camera position
// and pos2 holds pitch, yaw and zoom amount; for CtrlPVEChoose pos2 is the full rotation. When
// following, pos1 places the followed target and pos2 holds its yaw, the distance and the height.
// The mode is stored and applied even when there is no main camera to place.
void CameraManager::ChangeCtrlMode(int mode, const engine::Vector3& pos1,
                                   const engine::Vector3& pos2) {
  _cameraMode = static_cast<CameraCtrlMode>(mode);
  ApplyCameraMode();
  engine::Camera* mainCamera = _mainCamera.Get();
  if (!mainCamera) return;
  engine::Transform& transform = *mainCamera->GetTransform();
  if (_cameraMode == CameraCtrlMode::CtrlOnPanel) {
    transform.SetLocalPosition(pos1);
    transform.SetLocalEulerAngles({pos2.x, pos2.y, 0.0f});
    // The mover is given the same position as its target, so that it does not pull the camera back
    // to the old one.
    if (CameraMoveXY* mover = _moveCtrl.Get()) mover->SetIdealPos(pos1);
    if (CameraZoom* zoom = _zoomCtrl.Get()) zoom->SetZoomAmountForce(pos2.z);
  } else if (_cameraMode == CameraCtrlMode::CtrlPVEChoose) {
    transform.SetLocalPosition(pos1);
    transform.SetLocalEulerAngles(pos2);
    if (CameraMoveXY* mover = _moveCtrl.Get()) mover->SetIdealPos(pos1);
  } else if (_cameraMode == CameraCtrlMode::CtrlByFollow) {
    if (KECameraFollow* follow = _followCtrl.Get()) {
      if (engine::Transform* followed = follow->target.Get()) {
        followed->SetLocalPosition(pos1);
        followed->SetLocalEulerAngles({0.0f, pos2.x, 0.0f});
      }
      follow->height = pos2.z;
      follow->distance = pos2.y;
      // Comes after the target, height and distance are set, since the camera is placed from them.
      follow->ResetCameraPosition();
    }
  }
  // Last, so that the slave copies the new placement.
  UpdateSlaveCamera();
}

void CameraManager::UpdateSlaveCamera() {
  engine::Camera* mainCamera = _mainCamera.Get();
  engine::Camera* slave = _slaveCamera.Get();
  if (!mainCamera || !slave) return;
  slave->SetOrthographic(mainCamera->IsOrthographic());
  slave->SetFieldOfView(mainCamera->FieldOfView());
  slave->SetFarClipPlane(mainCamera->FarClipPlane());
  slave->SetNearClipPlane(mainCamera->NearClipPlane());
  // Local values are copied, so the two cameras coincide only while their parents have the same
  // placement.
  slave->GetTransform()->SetLocalPosition(mainCamera->GetTransform()->LocalPosition());
  slave->GetTransform()->SetLocalRotation(mainCamera->GetTransform()->LocalRotation());
}

void CameraManager::SetCameraFOV(float fov) {
  bool any = false;
  for (const engine::Ref<engine::Camera>& camera : _attachCameras) {
    if (!camera) continue;
    camera->SetFieldOfView(fov);
    any = true;
  }
  // Covers a rig whose list of attached cameras is empty or holds no live camera, for example
  // before it wakes.
  if (!any) {
    if (engine::Camera* mainCamera = _mainCamera.Get()) mainCamera->SetFieldOfView(fov);
  }
}

// --- Camera switching ---

void CameraManager::SetCameraState(engine::Camera* camera, bool visible, bool held) {
  auto found =
      std::find_if(_cameraStates.begin(), _cameraStates.end(),
                   [camera](const CameraState& s) { return s.cameraCompoenet.Get() == camera; });
  if (found == _cameraStates.end()) {
    CameraState state;
    state.cameraCompoenet = engine::Ref<engine::Camera>(camera);
    state.holdeInScene = held;
    _cameraStates.push_back(state);
    // Looked up again because push_back may have moved the records.
    found = _cameraStates.end() - 1;
  }
  found->showInScene = visible;
  _cameraStatesChanged = true;
}

void CameraManager::ApplyCameraStates() {
  if (!_cameraStatesChanged) return;
  // By index: a camera switched on here may run code that adds a state.
  for (size_t i = 0; i < _cameraStates.size(); ++i) {
    CameraState& state = _cameraStates[i];
    // A held camera is active whatever its visibility says; any other follows showInScene. The
    // comparison below limits SetActive to records whose result really changed.
    const bool active = state.showUnderUI && (state.holdeInScene || state.showInScene);
    if (active == state.actived) continue;
    state.actived = active;
    engine::Camera* camera = state.cameraCompoenet.Get();
    if (camera) camera->GetSceneObject()->SetActive(active);
  }
  _cameraStatesChanged = false;
}

void CameraManager::SwitchCamera(engine::Camera* other, bool activeOther) {
  if (_inLateUpdating) return;
  if (!other) {
    engine::Debug::LogWarning("SwitchMainCamera: no camera given.");
    return;
  }
  SetCameraState(_mainCamera.Get(), !activeOther, false);
  SetCameraState(other, activeOther, true);
  // The current camera changes at once, while the objects are switched on and off only in the next
  // late tick.
  _currentCamera = activeOther ? engine::Ref<engine::Camera>(other) : _mainCamera;
}

// Drops the record without touching the camera's object. The current camera is left as it is,
// which is why the caller should switch to another camera first.
void CameraManager::ForgetCamera(engine::Camera* camera) {
  if (!camera) return;
  std::erase_if(_cameraStates,
                [camera](const CameraState& s) { return s.cameraCompoenet.Get() == camera; });
  if (_currentCamera.Get() == camera) {
    engine::Debug::LogError(Format("Current camera destroyed:{0}, please SwitchMainCamera first.",
                                   KEGUITools::GetHierarchy(camera->GetSceneObject())));
  }
}

// --- Interface-camera stack ---

void CameraManager::BuildUICameras() {
  engine::Ref<engine::Camera> base, overMod, overMod2, overMod3, modOnUI, modOnUI2, modOnUI3;
  auto classify = [&](engine::Camera* camera) {
    engine::SceneObject& object = *camera->GetSceneObject();
    const engine::Ref<engine::Camera> ref(camera);
    if (object.CompareTag(kUIBaseCameraTag)) {
      base = ref;
    } else if (object.CompareTag(kUIOverModCameraTag)) {
      overMod = ref;
    } else if (object.CompareTag(kUIOverModCamera2Tag)) {
      overMod2 = ref;
    } else if (object.CompareTag(kUIOverModCamera3Tag)) {
      overMod3 = ref;
    } else if (object.CompareTag(kMiniMapCameraTag)) {
      _miniMapCamera = ref;
      object.SetActive(false);
    } else if (DrawsOnlyLayer(*camera, "ModOnUI")) {
      modOnUI = ref;
    } else if (DrawsOnlyLayer(*camera, "ModOnUI2")) {
      modOnUI2 = ref;
    } else if (DrawsOnlyLayer(*camera, "ModOnUI3")) {
      modOnUI3 = ref;
    }
  };
  engine::Transform& root = *GetTransform();
  for (int i = 0; i < root.ChildCount(); ++i) {
    engine::SceneObject* child = root.GetChild(i)->GetSceneObject();
    engine::Camera* camera = child->GetComponent<engine::Camera>();
    if (!camera) continue;
    classify(camera);
    engine::Transform& childTransform = *child->GetTransform();
    for (int j = 0; j < childTransform.ChildCount(); ++j) {
      engine::Camera* inner =
          childTransform.GetChild(j)->GetSceneObject()->GetComponent<engine::Camera>();
      if (inner) classify(inner);
    }
  }
  // The order is the drawing stack that RefreshUICameras indexes. A role without a camera keeps an
  // empty slot, so the other indices do not shift.
  _uicameras = {base, modOnUI, overMod, modOnUI2, overMod2, modOnUI3, overMod3};
  UpdateSlaveCamera();
}

void CameraManager::RefreshUICameraStack(int index) {
  if (!_uicamerasEnabled || _uicameras.empty()) return;
  const int last = static_cast<int>(_uicameras.size()) - 1;
  // An index of 9 becomes 6 and -1 becomes 0, given seven slots.
  index = std::clamp(index, 0, last);
  bool changed = false;
  for (int i = 0; i <= last; ++i) {
    engine::Camera* camera = _uicameras[i].Get();
    if (!camera) continue;  // a role without camera
    engine::SceneObject& object = *camera->GetSceneObject();
    // Switched before the tests below, because they read whether the recorded topmost camera is
    // still active. With all slots filled, going from index 4 to 2 leaves the record alone until
    // slot 4 has been switched off; only then does it become 2.
    object.SetActive(i <= index);
    if (!HasInterfaceTag(object)) continue;
    if (i <= index && i > _curMaxUICameraIndex) {
      _curMaxUICameraIndex = i;
      changed = true;
    } else if (_curMaxUICameraIndex != index) {
      engine::Camera* recorded = _uicameras[_curMaxUICameraIndex].Get();
      if (!recorded || !recorded->GetSceneObject()->ActiveSelf()) {
        _curMaxUICameraIndex = index;
        changed = true;
      }
    }
  }
  // Scripts are told once per call, after the loop, and only when the recorded index moved. The
  // event carries the tag of the camera in that slot, or an empty string if the slot has none.
  if (!changed) return;
  engine::Camera* top = _uicameras[_curMaxUICameraIndex].Get();
  KEGUITools::EmitEvent("EUI.UICamera.MaxUICameraChange",
                        lua::Value(top ? top->GetSceneObject()->GetTag() : std::string()));
}

// --- View rectangles ---

engine::Vector4 CameraManager::ViewOnGround() const {
  const std::array<engine::Vector3, 4> c = GetCameraCornors(_mainCamera.Get(), GroundPane);
  return {c[3].x, c[0].z, c[2].x, c[0].z + (c[2].z - c[1].z)};
}

// Half the border goes on each side, so the size grows by the whole border. For a view of (-8, 0,
// 8, 20) and a border of 4 the result starts at (-10, -2) and measures 20 by 24.
engine::Rect CameraManager::TestRect(float border) const {
  const std::array<engine::Vector3, 4> c = GetCameraCornors(_mainCamera.Get(), GroundPane);
  return {c[3].x - border / 2.0f, c[0].z - border / 2.0f, c[2].x - c[3].x + border,
          c[2].z - c[1].z + border};
}

}  // namespace orvessa
