/*
 * Connects the camera code to three outside parties: the gesture library, the engine's type
 * registry and the Lua host. The single entry point installs a ray cast function, adds the
 * component types, queues the script bindings and finally registers the configuration keys. The
 * bindings are only handed over as functions at this point; they run later, when the host applies
 * the list to a Lua state.
 */
#include "camera/CameraSubsystem.h"

#include "camera/CameraAnim.h"
#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/CopyFatherCamera.h"
#include "camera/DragPanMover.h"
#include "camera/KECameraFollow.h"
#include "camera/MouseHoverMonitor.h"
#include "camera/MultiDragHelper.h"
#include "camera/SceneManager.h"
#include "camera/SceneObjectDragger.h"
#include "camera/SightManager.h"
#include "camera/TouchInputSupport.h"
#include "camera/TouchPassThrough.h"
#include "camera/WindowCameraController.h"
#include "camera/WorldMapCameraController.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace orvessa {

namespace {

// The gesture library's screen ray caster finds colliders through the physics' nearest hit.
bool PhysicsScreenRaycast(const engine::Ray& ray, float maxDistance, int layerMask,
                          engine::gestures::ScreenRaycastHit& hit) {
  // Physics fills its own hit type first, and the fields are copied over only after a hit. On a
  // miss the caller's hit is left as it was, so its contents mean something only when the result
  // is true.
  engine::RaycastHit found;
  if (!engine::Physics::Raycast(ray, found, maxDistance, layerMask)) return false;
  // The gesture library's hit holds the collider as a reference to the general component type, so
  // the pointer is wrapped rather than assigned.
  hit.collider = engine::Ref<engine::Component>(found.collider);
  hit.point = found.point;
  hit.normal = found.normal;
  hit.distance = found.distance;
  return true;
}

}  // namespace

void RegisterCameraSubsystem() {
  engine::gestures::ScreenRaycaster::SetRaycastFunction(PhysicsScreenRaycast);
  // Calling StaticType here also builds the description if nobody has asked for it before, as
  // CameraZoom's does on its first call. A new component class needs its line here as well as a
  // binding below.
  engine::TypeRegistry::Add(CameraZoom::StaticType());
  engine::TypeRegistry::Add(CameraManager::StaticType());
  engine::TypeRegistry::Add(CameraMoveXY::StaticType());
  engine::TypeRegistry::Add(CameraBounceHelper::StaticType());
  engine::TypeRegistry::Add(SightManager::StaticType());
  engine::TypeRegistry::Add(SceneManager::StaticType());
  engine::TypeRegistry::Add(MultiDragHelper::StaticType());
  engine::TypeRegistry::Add(ZoomCurveDefine::StaticType());
  engine::TypeRegistry::Add(TouchInputSupport::StaticType());
  engine::TypeRegistry::Add(TouchPassThrough::StaticType());
  engine::TypeRegistry::Add(SceneObjectDragger::StaticType());
  engine::TypeRegistry::Add(MouseHoverMonitor::StaticType());
  engine::TypeRegistry::Add(KECameraFollow::StaticType());
  engine::TypeRegistry::Add(CameraAnim::StaticType());
  engine::TypeRegistry::Add(CopyFatherCamera::StaticType());
  engine::TypeRegistry::Add(WorldMapCameraController::StaticType());
  engine::TypeRegistry::Add(WindowCameraController::StaticType());
  engine::TypeRegistry::Add(DragPanMover::StaticType());

  // This list is longer than the one above: MultiControlSwitch, FingerDownOnUIDetector and
  // KEGUIToolsCamera get a script binding without a type being added here.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterCameraZoom);
  bindings.Add(RegisterCameraManager);
  bindings.Add(RegisterCameraMoveXY);
  bindings.Add(RegisterCameraBounceHelper);
  bindings.Add(RegisterSightManager);
  bindings.Add(RegisterSceneManager);
  bindings.Add(RegisterMultiControlSwitch);
  bindings.Add(RegisterMultiDragHelper);
  bindings.Add(RegisterZoomCurveDefine);
  bindings.Add(RegisterFingerDownOnUIDetector);
  bindings.Add(RegisterTouchInputSupport);
  bindings.Add(RegisterTouchPassThrough);
  bindings.Add(RegisterSceneObjectDragger);
  bindings.Add(RegisterMouseHoverMonitor);
  bindings.Add(RegisterKECameraFollow);
  bindings.Add(RegisterCameraAnim);
  bindings.Add(RegisterCopyFatherCamera);
  bindings.Add(RegisterWorldMapCameraController);
  bindings.Add(RegisterWindowCameraController);
  bindings.Add(RegisterDragPanMover);
  bindings.Add(RegisterKEGUIToolsCamera);
  RegisterCameraConfigKeys();
}

}  // namespace orvessa
