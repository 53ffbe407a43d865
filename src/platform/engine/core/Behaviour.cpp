/*
 * Switches a component on and off and forwards its routines and delayed calls to the current
 * player. Without a player, StartRoutine logs and returns an empty handle, while the other
 * forwarding calls do nothing. Routines start under the component's instance ID, the same key
 * StopAllRoutines passes later.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

const TypeInfo& Behaviour::StaticType() {
  static const TypeInfo type("Behaviour", &Component::StaticType(), nullptr);
  return type;
}

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again returns here, so Lifecycle hears of real changes only, and
  // enabled_ already holds the new value by then.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::EnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  Player* player = Player::Current();
  SceneObject* object = GetSceneObject();
  // Only the object's state is checked: a disabled behaviour on an active object may still start
  // routines.
  if (!player || !object || !object->IsInScene() || !object->ActiveInHierarchy()) {
    Debug::LogError("Routine could not be started because the object '" + GetName() +
                    "' is inactive");
    return {};
  }
  return player->Routines().Start(std::move(routine), GetInstanceID());
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (Player* player = Player::Current()) player->Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  if (Player* player = Player::Current()) player->Routines().StopAll(GetInstanceID());
}

void Behaviour::Invoke(const std::string& method, float delaySeconds) {
  // A repeat rate of 0 asks for a single call.
  InvokeRepeating(method, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatRate) {
  if (Player* player = Player::Current())
    player->ScheduleInvoke(*this, method, delaySeconds, repeatRate);
}

void Behaviour::CancelInvoke(const std::string& method) {
  if (Player* player = Player::Current()) player->CancelInvokes(*this, &method);
}

void Behaviour::CancelInvoke() {
  // Null takes the place of a method name, so the request is not limited to one method.
  if (Player* player = Player::Current()) player->CancelInvokes(*this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& method) const {
  Player* player = Player::Current();
  return player && player->IsInvoking(*this, method);
}

}  // namespace engine
