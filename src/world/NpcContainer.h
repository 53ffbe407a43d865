#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "formations/TexSheetAnimBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/PrefabContainer.h"
#include "world/INpcMoveListener.h"

namespace orvessa {

// The container of a city NPC, on the NPC container template: it loads the NPC's model (its
// template path in subPrefabPath) under itself and walks its own transform along the NPC's
// path, once or back and forth, turning the model's sprite-sheet animator towards each next
// point. Path points are offsets from `parentWorldPos`, the city's world position; the
// container's local position is a world position (it has no parent). The caravan steers it
// point by point instead (SetLocation). Main thread only.
class NpcContainer : public PrefabContainer {
  ENGINE_COMPONENT(NpcContainer)

 public:
  // The rotation every model gets under the container: Euler (45, 0, 0).
  static const engine::Quaternion ChildRot;
  // Two points are the same when closer than this.
  static constexpr float ArriveDistance = 0.001f;

  // The model's sprite-sheet animator; none while no model is shown.
  engine::Ref<TexSheetAnimBehaviour> animBehaviour;
  // Set on the template: the EnumTexSheetAnimType number per animation index (index 0 is
  // played when standing, index 1 when walking).
  std::vector<int32_t> animList;
  // The facing in degrees.
  float faceTo = 0.0f;
  // The current animation index.
  int32_t lastAnim = 0;
  // The city's world position.
  engine::Vector3 parentWorldPos;
  // The path, shared with the NPC that owns it; none or fewer than 2 points: no walk.
  std::shared_ptr<std::vector<engine::Vector3>> pathPoints;
  // The point walked to and its index in the path (-1 before the walk starts).
  engine::Vector3 nextPos;
  int32_t nextIdx = -1;
  // The step counter of the back-and-forth walk.
  int32_t yoyoIdx = -1;
  // World units per second of scaled time; set on the template.
  float moveSpeed = 0.1f;
  // Walk the path once (true) or back and forth (false).
  bool forward = true;
  // The container's own transform, taken on its first frame.
  engine::Ref<engine::Transform> self;
  // Path walking is stopped.
  bool isStop = true;
  // Told when a single walk reaches its end; held weakly (the NPC owns the container).
  std::weak_ptr<INpcMoveListener> npcMoveListener;

  // Models always arrive asynchronously (or at once from a template pool).
  ORVESSA_PROPERTY bool UseAsync() const override { return true; }
  // Places an arrived model: local position zero, rotation ChildRot; the walk starts at
  // point 0; the animator fades in and plays; a colour helper below the model gets "#0587FF".
  // None logs "Npc load failed\n".
  void InitInstance(engine::SceneObject* go) override;
  // Loads the model at subPrefabPath asynchronously (through InitPrefab).
  void RefreshChildren() override;
  // Stops walking and forgets the animator, then the model goes.
  void ClearChildren() override;

  // Shares `path`; walking stops when it has fewer than 2 points.
  void SetPath(std::shared_ptr<std::vector<engine::Vector3>> path);
  void SetNpcMoveForward(bool isForward);
  void SetMoveEndListener(std::weak_ptr<INpcMoveListener> listener);
  void SetParentWorldPosition(const engine::Vector3& parentPos);
  // nextPos zero, nextIdx -1: the walk starts again from point 0.
  void ResetFlag();
  // With at least 2 points: stands on point 0 facing point 1, turning there.
  void SetBirthPoint();
  // Walks on (a stopped walk too) towards the next point, playing animation index 1; a single
  // walk that reached its end stays there.
  void StartMove();
  // Stops walking and plays index 0, except a back-and-forth walk heading for point 0.
  void StopMove();
  // Stores the animation index and, with an animator, plays it.
  void SetLastAnimId(int32_t animId);
  void SetFadeIn();
  void SetFadeOut(bool immediate);
  // The caravan's step: stops path walking and moves one frame towards parentWorldPos +
  // `nextPosition`, facing it and walking (index 1) until there, standing (index 0) there.
  void SetLocation(const engine::Vector3& nextPosition);
  // Stores the index and checks it (warnings without animator or for an index outside
  // animList); plays nothing.
  void PlayAnim(int32_t index);

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  // Picks the next point of the walk (or ends or stops it).
  void CheckNextPoint();
  // Loads the animator's sprites, plays lastAnim's kind and shows faceTo at once.
  void UpdateAnim();
  // SetLastAnimId when the index is not the one playing.
  void ChangeAnim(int32_t animId);
  // Starts a gradual turn of the animator to faceTo.
  void TurnToFace();
  size_t PointCount() const { return pathPoints ? pathPoints->size() : 0; }
};

}  // namespace orvessa
