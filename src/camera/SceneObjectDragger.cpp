#include "camera/SceneObjectDragger.h"

#include <exception>
#include <memory>
#include <utility>

#include "camera/SceneManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/Anim_Widget.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The label-declutter object of a map entity: searched among its children first, then among
// its parents.
engine::Transform* DeclutterTarget(engine::SceneObject* entity) {
  if (!entity) return nullptr;
  TileCollideManager* found = entity->GetComponentInChildren<TileCollideManager>(true);
  if (!found) found = entity->GetComponentInParent<TileCollideManager>(true);
  return found ? found->GetTransform() : nullptr;
}

}  // namespace

const engine::TypeInfo& SceneObjectDragger::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SceneObjectDragger", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SceneObjectDragger>(); });
    info.AddField(
        engine::MakeField("_enableFrozenCamera", &SceneObjectDragger::_enableFrozenCamera));
    return info;
  }();
  return type;
}

void SceneObjectDragger::SetActive(FilterCall filterCall, DraggingCall draggingCall) {
  // An activation before the first tick stands: that tick no longer switches the dragger off.
  firstTickDone_ = true;
  SetEnabled(true);
  _filterCall = std::move(filterCall);
  _draggingCall = std::move(draggingCall);
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->SetMutilCast(kMutilCastBit, true);
  } else {
    engine::Debug::LogWarning("SceneObjectDragger.SetActive: no scene input dispatcher, no drags");
  }
}

void SceneObjectDragger::SetDisactive() {
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->SetMutilCast(kMutilCastBit, false);
  }
  SetEnabled(false);
  _draggingCall = nullptr;
  _filterCall = nullptr;
}

void SceneObjectDragger::OnEnable() {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->AddUserHandler(this);
}

void SceneObjectDragger::OnDisable() {
  // The dispatcher will not report this drag's end any more: end it here, so that the camera
  // is not left frozen.
  if (dragging_) FinishDrag();
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->RemoveUserHandler(this);
}

void SceneObjectDragger::OnTick() {
  if (firstTickDone_) return;
  firstTickDone_ = true;
  SetEnabled(false);
}

// --- drags ---

void SceneObjectDragger::OnPreDragStart(const engine::Vector3& hitPosition,
                                        const RaycastHitList* mutilHits) {
  // A registration may outlive the switch-off by a frame: a switched-off dragger takes no drag.
  if (!IsEnabled() || !mutilHits || !_filterCall) return;
  if (dragging_) {
    // The same start again (the dragger registered twice) is not a new drag.
    if (dragFrame_ == engine::Time::FrameCount()) return;
    // The last drag never got its end (the dispatcher drops drag events during a pinch): end
    // it now, so that the camera is not left frozen.
    FinishDrag();
  }
  engine::SceneObject* picked = nullptr;
  for (const engine::RaycastHit& hit : *mutilHits) {
    if (!hit.collider) continue;
    try {
      picked = _filterCall(hit.collider);
    } catch (const std::exception& error) {
      engine::Debug::LogError(Format("SceneObjectDragger filter failed: {0}", error.what()));
      picked = nullptr;
    }
    if (picked) break;
  }
  if (!picked) return;
  _draging = engine::Ref<engine::SceneObject>(picked);
  _draggingDelta = hitPosition - picked->GetTransform()->Position();
  dragging_ = true;
  dragFrame_ = engine::Time::FrameCount();
  startSent_ = false;
  if (_enableFrozenCamera) {
    SetCameraFrozen(true);
    frozeCamera_ = true;
  }
}

void SceneObjectDragger::OnDragStart(const engine::Vector3& /*hitPosition*/,
                                     const RaycastHitList* /*mutilHits*/) {
  if (!dragging_ || !_draging || startSent_) return;
  startSent_ = true;
  KEGUITools::EmitEvent("EVT.World.ObjectDragStart", lua::Value(_draging.Get()));
}

void SceneObjectDragger::OnDragInProgress(const engine::Vector3& hitPosition,
                                          const RaycastHitList* /*mutilHits*/) {
  if (!dragging_ || !_draging || !_draggingCall) return;
  _draggingCall(hitPosition - _draggingDelta);
}

void SceneObjectDragger::OnDragEnd(const engine::Vector3& hitPosition,
                                   const RaycastHitList* /*mutilHits*/) {
  if (!dragging_) return;
  if (_draging && _draggingCall) _draggingCall(hitPosition - _draggingDelta);
  FinishDrag();
}

void SceneObjectDragger::FinishDrag() {
  dragging_ = false;
  if (frozeCamera_) {
    SetCameraFrozen(false);
    frozeCamera_ = false;
  }
  // An object destroyed during the drag arrives as nil.
  KEGUITools::EmitEvent("EVT.World.ObjectDragEnd", lua::Value(_draging.Get()));
  _draging = nullptr;
}

void SceneObjectDragger::SetCameraFrozen(bool frozen) const {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(frozen);
}

void SceneObjectDragger::OnTap(const engine::Vector3& /*hitPosition*/,
                               engine::SceneObject* /*hitedObject*/) {}

void SceneObjectDragger::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/,
                                 int /*state*/) {}

// --- effects ---

void SceneObjectDragger::UpdateEntiyEffect(engine::SceneObject* movingEntity) {
  engine::Transform* target = DeclutterTarget(movingEntity);
  for (Anim_NBase* effect : GetSceneObject()->GetComponentsInChildren<Anim_NBase>(true)) {
    if (!target) effect->StopAnim();
    effect->SetTarget(target);
  }
  if (target) {
    if (Anim_Widget* widget = GetComponent<Anim_Widget>()) widget->FadeIn();
  }
}

void SceneObjectDragger::StopEntiyEffect() {
  Anim_Widget* widget = GetComponent<Anim_Widget>();
  if (!widget) return;
  widget->StopAllAnim(true);
  for (Anim_NBase* effect : widget->GetAllAnim()) {
    effect->ResetValue(true);
    effect->SetTarget(nullptr);
  }
}

// --- diagnostics ---

std::string SceneObjectDragger::GetMutilHits(const RaycastHitList* hits) {
  return SceneManager::GetMutilHits(hits);
}

void SceneObjectDragger::PrintInfo() {
  World::DebugPrint();
}

}  // namespace orvessa
