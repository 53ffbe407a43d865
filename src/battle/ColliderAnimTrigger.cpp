/*
 * Keeps a list of the colliders inside the volume and plays the clip when that list goes from
 * empty to occupied or back. The enter and exit callbacks change the list, and OnTick also drops
 * entries whose object was destroyed or deactivated. Playback direction is the sign of the clip
 * speed, which stays on the animation between calls, so each play method sets it before starting.
 * The play methods do nothing without an animation.
 */
#include "battle/ColliderAnimTrigger.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/settings/SceneObjectExtensions.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ColliderAnimTrigger::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ColliderAnimTrigger", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ColliderAnimTrigger>(); });
    info.AddField(engine::MakeField("_animation", &ColliderAnimTrigger::_animation));
    return info;
  }();
  return type;
}

// An animation set before this runs is kept; the lookup on the own object is only the fallback.
void ColliderAnimTrigger::OnStart() {
  if (!_animation) _animation = GetComponent<engine::Animation>();
}

void ColliderAnimTrigger::OnEnable() {
  Rewind();
}

void ColliderAnimTrigger::OnDisable() {
  _holds.clear();
}

void ColliderAnimTrigger::OnTick() {
  if (_holds.empty()) return;
  // One departure a frame is enough: the volume closes a frame later at most.
  const auto gone = std::find_if(_holds.begin(), _holds.end(), [](const auto& held) {
    const engine::Component* collider = held.Get();
    // A destroyed collider shows up as a null reference, a deactivated one through its object's
    // state; both count as having left.
    return !collider || !collider->GetSceneObject() ||
           !collider->GetSceneObject()->ActiveInHierarchy();
  });
  if (gone == _holds.end()) return;
  _holds.erase(gone);
  if (_holds.empty()) PlayBackward();
}

void ColliderAnimTrigger::OnTriggerEnter(engine::Component* other) {
  engine::Debug::Log("ColliderAnimTrigger enter: " +
                     SceneObjectExtensions::GetUri(other ? other->GetSceneObject() : nullptr));
  // Other colliders are logged but neither listed nor able to start the clip.
  if (!Counts(other)) return;
  engine::Debug::Log("ColliderAnimTrigger 1 " + GetName());
  // Tested before the collider is added, so only the first one starts the clip: with one listed, a
  // second just joins.
  if (_holds.empty()) PlayForward();
  // Each collider is listed once, so a single exit is enough to remove it even if its entry was
  // reported twice.
  if (!Holds(other)) _holds.emplace_back(other);
  engine::Debug::Log("ColliderAnimTrigger 2 " + GetName());
}

void ColliderAnimTrigger::OnTriggerExit(engine::Component* other) {
  // The list can already be empty here, for instance after OnDisable cleared it or OnTick dropped
  // the collider, and the clip must not play backward a second time.
  if (!Counts(other) || _holds.empty()) return;
  const auto found = std::find_if(_holds.begin(), _holds.end(),
                                  [other](const auto& held) { return held.Get() == other; });
  if (found != _holds.end()) {
    _holds.erase(found);
    if (_holds.empty()) PlayBackward();
  }
  engine::Debug::Log("ColliderAnimTrigger exit " + GetName());
}

bool ColliderAnimTrigger::Counts(const engine::Component* other) {
  return other && other->GetSceneObject() &&
         other->GetSceneObject()->GetComponent<MapBiologyOperation>() != nullptr;
}

bool ColliderAnimTrigger::Holds(const engine::Component* other) const {
  return std::any_of(_holds.begin(), _holds.end(),
                     [other](const auto& held) { return held.Get() == other; });
}

void ColliderAnimTrigger::PlayForward() {
  engine::Animation* animation = _animation.Get();
  if (!animation) return;
  // Rewind and PlayBackward leave the speed at -1, so it has to be set back to 1 here.
  animation->SetClipSpeed(animation->GetClip(), 1.0f);
  animation->Play();
}

void ColliderAnimTrigger::PlayBackward() {
  engine::Animation* animation = _animation.Get();
  if (!animation) return;
  const std::string& clip = animation->GetClip();
  // Running backward has to begin at the end: a clip of 2 seconds is put at 2 and runs down to 0.
  animation->SetClipTime(clip, animation->GetClipLength(clip));
  animation->SetClipSpeed(clip, -1.0f);
  animation->Play();
}

void ColliderAnimTrigger::Rewind() {
  engine::Animation* animation = _animation.Get();
  if (!animation) return;
  // Played backward from its start, the clip rests in its first pose.
  animation->SetClipTime(animation->GetClip(), 0.0f);
  animation->SetClipSpeed(animation->GetClip(), -1.0f);
  animation->Play();
}

}  // namespace orvessa
