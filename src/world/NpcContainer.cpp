/*
 * Walks an NPC's container along its path and keeps the model's animator showing the matching
 * animation and facing. InitInstance prepares both when a model arrives; from then on OnTick moves
 * the transform towards nextPos each frame, and CheckNextPoint picks the following point whenever
 * that one is reached. The walk's position is held in nextIdx, yoyoIdx and nextPos, and isStop
 * gates OnTick. lastAnim and faceTo outlive the model, so they can be set before one is loaded and
 * are shown once it arrives. SetLocation bypasses the path and sets isStop, so the two ways of
 * moving do not compete for the transform.
 */
#include "world/NpcContainer.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/TroopsRunningHelper.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace npc_container_detail {

// The tint of an NPC model's colour helper.
constexpr engine::Color kNpcTint{5.0f / 255.0f, 135.0f / 255.0f, 1.0f, 1.0f};  // #0587FF

// MoveTowards lands exactly on its target, so an arrived NPC measures 0 here; the small tolerance
// absorbs float rounding.
bool IsAt(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector3::Distance(a, b) < NpcContainer::ArriveDistance;
}

}  // namespace npc_container_detail

const engine::Quaternion NpcContainer::ChildRot = engine::Quaternion::Euler(45.0f, 0.0f, 0.0f);

const engine::TypeInfo& NpcContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("NpcContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<NpcContainer>(); });
    // Just these two fields are registered for the template to fill; path, position and facing are
    // given at run time.
    info.AddField(engine::MakeField("animList", &NpcContainer::animList))
        .AddField(engine::MakeField("moveSpeed", &NpcContainer::moveSpeed));
    return info;
  }();
  return type;
}

// Until this has run, self is empty: OnTick does nothing and SetBirthPoint leaves position and
// facing alone.
void NpcContainer::OnStart() {
  self = engine::Ref<engine::Transform>(GetTransform());
}

// The order matters: ResetFlag puts nextIdx at -1 so that CheckNextPoint starts at point 0, and
// SetBirthPoint works out faceTo before UpdateAnim shows it at once. With fewer than 2 points
// faceTo stays as the caller set it, and the NPC stands still.
void NpcContainer::InitInstance(engine::SceneObject* go) {
  if (!go) {
    engine::Debug::LogError("Npc load failed\n");
    return;
  }
  engine::Transform* model = go->GetTransform();
  model->SetLocalPosition(engine::Vector3::Zero());
  model->SetLocalRotation(ChildRot);
  ResetFlag();
  SetBirthPoint();
  CheckNextPoint();
  if (auto* animator = go->GetComponentInChildren<TexSheetAnimBehaviour>(true)) {
    animBehaviour = engine::Ref<TexSheetAnimBehaviour>(animator);
    animator->FadeIn();
    UpdateAnim();
  }
  if (auto* tint = go->GetComponentInChildren<ColorReplaceHelper>(true)) {
    tint->SetColor(npc_container_detail::kNpcTint);
  }
}

void NpcContainer::RefreshChildren() {
  InitPrefab(false);
}

void NpcContainer::ClearChildren() {
  isStop = true;
  // Dropped before the base class removes the model, so no later call reaches an animator that is
  // going away. NpcController also takes an empty animBehaviour as the sign that a model must be
  // loaded.
  animBehaviour = nullptr;
  PrefabContainer::ClearChildren();
}

// Never starts a walk by itself. The walk's counters are kept, and CheckNextPoint brings them back
// within the new path's length when it next runs.
void NpcContainer::SetPath(std::shared_ptr<std::vector<engine::Vector3>> path) {
  pathPoints = std::move(path);
  if (PointCount() < 2) isStop = true;
}

void NpcContainer::SetNpcMoveForward(bool isForward) {
  forward = isForward;
}

void NpcContainer::SetMoveEndListener(std::weak_ptr<INpcMoveListener> listener) {
  npcMoveListener = std::move(listener);
}

// A nextPos already worked out keeps the old offset; the new one counts from the next point chosen
// or the next SetLocation.
void NpcContainer::SetParentWorldPosition(const engine::Vector3& parentPos) {
  parentWorldPos = parentPos;
}

// yoyoIdx needs no reset here, because CheckNextPoint sets it to 0 when it finds nextIdx at -1.
void NpcContainer::ResetFlag() {
  nextPos = engine::Vector3::Zero();
  nextIdx = -1;
}

void NpcContainer::SetBirthPoint() {
  if (!self || PointCount() < 2) return;
  const std::vector<engine::Vector3>& points = *pathPoints;
  self->SetLocalPosition(parentWorldPos + points[0]);
  faceTo = TroopsRunningHelper::GetAngleByVec3(points[0], points[1]);
  TurnToFace();
}

// The sign test on nextIdx must precede the cast: -1 turned into size_t would exceed every point
// count and keep a fresh walk from starting.
void NpcContainer::StartMove() {
  // A single walk that reached its end stays there (Restart walks it again) and is not told
  // of its end twice.
  if (forward && nextIdx >= 0 && static_cast<size_t>(nextIdx) >= PointCount()) return;
  // A stopped walk goes on; CheckNextPoint stops it again when there is nothing to walk.
  isStop = false;
  CheckNextPoint();
  SetLastAnimId(1);
}

void NpcContainer::StopMove() {
  // A back-and-forth walk on its way to point 0 goes on.
  if (nextIdx != 0 || forward) {
    SetLastAnimId(0);
    isStop = true;
  }
}

// The index is stored even without an animator, so InitInstance can play it when the model
// arrives.
void NpcContainer::SetLastAnimId(int32_t animId) {
  lastAnim = animId;
  if (animBehaviour) UpdateAnim();
}

void NpcContainer::SetFadeIn() {
  if (animBehaviour) animBehaviour->FadeIn();
}

void NpcContainer::SetFadeOut(bool immediate) {
  if (animBehaviour) animBehaviour->FadeOut(immediate);
}

void NpcContainer::PlayAnim(int32_t index) {
  lastAnim = index;
  if (!animBehaviour) {
    engine::Debug::LogWarning("Play anim in npc Controler failed, animBehavior failed\n");
  } else if (index < 0 || index >= static_cast<int32_t>(animList.size())) {
    engine::Debug::LogWarning(Format("Play anim in npc Controler failed, index={0}\n", index));
  }
}

// Meant to be called every frame, as each call moves one step only. Arrival is judged on the
// position before the step, so the frame that reaches the target still plays index 1 and the next
// call switches to 0.
void NpcContainer::SetLocation(const engine::Vector3& nextPosition) {
  isStop = true;
  engine::Transform* transform = GetTransform();
  const engine::Vector3 here = transform->LocalPosition();
  const engine::Vector3 target = parentWorldPos + nextPosition;
  const bool arrived = npc_container_detail::IsAt(here, target);
  // Standing on the target there is no direction to face: the NPC keeps its facing.
  if (animBehaviour && !arrived) {
    // Rounding up to whole degrees keeps tiny changes of direction from starting a new turn every
    // frame.
    const float angle = std::ceil(TroopsRunningHelper::GetAngleByVec3(here, target));
    if (angle != faceTo) {
      faceTo = angle;
      TurnToFace();
    }
  }
  ChangeAnim(arrived ? 0 : 1);
  transform->SetLocalPosition(
      engine::Vector3::MoveTowards(here, target, engine::Time::DeltaTime() * moveSpeed));
}

void NpcContainer::OnTick() {
  if (isStop || !self) return;
  engine::Vector3 here = self->LocalPosition();
  if (npc_container_detail::IsAt(here, nextPos)) {
    // May end the walk, hence the second isStop test before nextPos is used.
    CheckNextPoint();
    if (isStop) return;
    // The far end of a back-and-forth walk is chosen again while the NPC stands on it: no
    // direction to face there.
    if (!npc_container_detail::IsAt(here, nextPos)) {
      faceTo = TroopsRunningHelper::GetAngleByVec3(here, nextPos);
      TurnToFace();
    }
  }
  // The step is capped at the remaining distance, so a point is never overshot; at speed 0.1 a
  // frame of 0.02 s moves 0.002 units. What is left of a step at a point is not carried over to
  // the next one.
  here = engine::Vector3::MoveTowards(here, nextPos, engine::Time::DeltaTime() * moveSpeed);
  self->SetLocalPosition(here);
}

// Turns nextIdx into the next nextPos. A single walk over 3 points goes 0, 1, 2 and then ends with
// nextIdx 3.
void NpcContainer::CheckNextPoint() {
  const auto n = static_cast<int32_t>(PointCount());
  if (n < 2) {
    isStop = true;
    return;
  }
  if (nextIdx == -1) {
    nextIdx = 0;
    yoyoIdx = 0;
    isStop = false;
  } else if (forward) {
    // Past the end (a walk restarted after it ended) counts as the end, never an index
    // beyond the path.
    if (nextIdx + 1 >= n) {
      // An index equal to the point count marks the walk as ended; StartMove looks for it.
      nextIdx = n;
      // Locking keeps the listener alive during the call. It is told before the standing animation
      // and isStop are set, so those two override whatever it does to them.
      if (std::shared_ptr<INpcMoveListener> listener = npcMoveListener.lock()) {
        listener->OnMoveEnd();
      }
      SetLastAnimId(0);
      isStop = true;
      return;
    }
    ++nextIdx;
  } else {
    yoyoIdx = (yoyoIdx + 1) % (2 * n);
    // Folds the counter into a there-and-back index. With 4 points yoyoIdx runs 0 to 7 and gives
    // 0, 1, 2, 3, 4, 3, 2, 1; the next line turns the 4 into 3. The last point thus comes up three
    // times in a row, and the NPC stands there for two ticks before walking back.
    nextIdx = std::abs((yoyoIdx + n) % (2 * n) - n);
    if (nextIdx == n) nextIdx = n - 1;
  }
  nextPos = parentWorldPos + (*pathPoints)[static_cast<size_t>(nextIdx)];
}

void NpcContainer::UpdateAnim() {
  TexSheetAnimBehaviour* animator = animBehaviour.Get();
  if (!animator) return;
  animator->InitByDefine(nullptr, 0);
  // An index outside animList chooses no animation kind, yet the facing below is still applied.
  if (lastAnim >= 0 && lastAnim < static_cast<int32_t>(animList.size())) {
    animator->UpdateAnimByAnimTypeID(
        static_cast<EnumTexSheetAnimType>(animList[static_cast<size_t>(lastAnim)]));
  }
  animator->UpdateOrientationByDireImmediate(faceTo);
}

void NpcContainer::ChangeAnim(int32_t animId) {
  if (animId != lastAnim) SetLastAnimId(animId);
}

void NpcContainer::TurnToFace() {
  if (animBehaviour) animBehaviour->UpdateOrientationByDire(faceTo, nullptr, false);
}

}  // namespace orvessa
