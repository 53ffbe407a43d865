/*
 * Drives a container that stands still: UpdateState hands it animation and facing and requests a
 * model, and OnModelLoaded applies them to the animator. _requesting and _delayClearing settle
 * what happens when a load and a disable overlap.
 */
#include "world/NpcController.h"

#include <memory>

#include "core/lua/CWaitCo.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& NpcController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("NpcController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<NpcController>(); });
    info.AddField(engine::MakeField("container", &NpcController::container))
        .AddField(engine::MakeField("_initYaw", &NpcController::_initYaw))
        .AddField(engine::MakeField("_initAnimId", &NpcController::_initAnimId));
    return info;
  }();
  return type;
}

void NpcController::OnStart() {
  if (!container) {
    container = engine::Ref<NpcContainer>(GetSceneObject()->GetComponent<NpcContainer>());
  }
  UpdateState();
  _isStarted = true;
  // Numbers are given in order of first start: 1, then 2, and so on.
  _startId = _maxStartId++;
}

// Enabling before OnStart does nothing, since the container may not have been looked up yet;
// OnStart makes that first update itself.
void NpcController::OnEnable() {
  if (_isStarted) UpdateState();
}

void NpcController::OnDisable() {
  _delayClearing = true;
  // The callback runs a frame later, when the controller may be gone, so it holds a Ref and tests
  // it first.
  engine::Ref<NpcController> self(this);
  CWaitCo::NextFrameCallback(
      [self] {
        if (!self) return;
        self->_delayClearing = false;
        if (!self->_requesting && self->container) self->container->ClearChildren();
      },
      1);
}

void NpcController::UpdateState() {
  NpcContainer* target = container.Get();
  if (!target) return;
  target->lastAnim = _initAnimId;
  target->faceTo = _initYaw;
  engine::Ref<NpcController> self(this);
  target->SetInitFinishedCallback([self](engine::SceneObject* model) {
    if (self) self->OnModelLoaded(model);
  });
  // Only a load that starts is pending: a model already shown leaves nothing to wait for, so
  // a later disable still clears it.
  if (!target->animBehaviour) {
    // Set before the request because a pooled model can arrive within RefreshChildren; set
    // afterwards, the flag would stay true and block clearing.
    _requesting = true;
    target->RefreshChildren();
  }
}

void NpcController::OnModelLoaded(engine::SceneObject* /*model*/) {
  _requesting = false;
  if (_delayClearing) return;
  NpcContainer* target = container.Get();
  TexSheetAnimBehaviour* animator = target ? target->animBehaviour.Get() : nullptr;
  if (!animator) return;
  animator->InitByDefine(nullptr, 0);
  // Here _initAnimId is the animation kind itself, not an index into animList.
  animator->UpdateAnimByAnimTypeID(static_cast<EnumTexSheetAnimType>(_initAnimId));
  animator->UpdateOrientationByDireImmediate(target->faceTo);
}

}  // namespace orvessa
