/*
 * Decides when a mesh collider's surroundings have to be updated in the navigation graphs, and for
 * which boxes. OnWake records the starting box and rotation, then OnStart (static) or OnTick
 * (dynamic) leads to WriteIntoGraphs, which sends the requests and records the new state. The next
 * comparison is made against that record, so the recorded box, rotation and flag must change
 * together with a write. OnDisable asks for one more update at the last recorded box.
 */
#include "formations/PathfindingObstacle.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/navigation/PathSearchHost.h"

namespace orvessa {

namespace {

// Graph updates are only asked of a host that has its graphs and while the game plays.
bool CanUpdate() {
  const navigation::PathSearchHost* host = navigation::PathSearchHost::Active();
  return host && !host->IsScanning() && engine::Application::IsPlaying();
}

float Volume(const engine::Bounds& box) {
  const engine::Vector3 size = box.Size();
  return std::fabs(size.x * size.y * size.z);
}

void LogBox(const char* what, const engine::Bounds& box) {
  engine::Debug::LogWarning(std::string(what) + " size:" + box.Size().ToString() + ", center:" +
                            box.center.ToString() + ", extents:" + box.extents.ToString() +
                            ", max:" + box.Max().ToString() + ", min:" + box.Min().ToString());
}

}  // namespace

// The record is built once, on the first call, with GraphModifier as parent. Just the three tuning
// values are registered as fields; the box, rotation, flag and time are working state that OnWake
// and the writes set.
const engine::TypeInfo& PathfindingObstacle::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PathfindingObstacle", &navigation::GraphModifier::StaticType(),
                          [] { return std::make_unique<PathfindingObstacle>(); });
    info.AddField(engine::MakeField("updateError", &PathfindingObstacle::updateError));
    info.AddField(engine::MakeField("checkTime", &PathfindingObstacle::checkTime));
    info.AddField(engine::MakeField("isDynamic", &PathfindingObstacle::isDynamic));
    return info;
  }();
  return type;
}

std::optional<engine::Bounds> PathfindingObstacle::ObstacleBox() const {
  if (!coll || !coll->IsActiveAndEnabled()) return std::nullopt;
  return CurrentBounds();
}

engine::Bounds PathfindingObstacle::CurrentBounds() const {
  engine::Bounds box;
  if (coll) coll->WorldBounds(box);
  return box;
}

void PathfindingObstacle::OnWake() {
  navigation::GraphModifier::OnWake();
  coll = engine::Ref<engine::MeshCollider>(GetComponent<engine::MeshCollider>());
  tr = engine::Ref<engine::Transform>(GetTransform());
  // Without a collider the recorded state keeps its defaults; WriteIntoGraphs then returns early.
  if (!coll) {
    engine::Debug::LogError("PathfindingObstacle: a MeshCollider must be attached to '" +
                            GetName() + "' for the obstacle to work");
    return;
  }
  prevBounds = CurrentBounds();
  prevRotation = tr->Rotation();
  // Makes the first due check of a dynamic obstacle write even though it has not moved since
  // waking.
  prevEnabled = false;
}

void PathfindingObstacle::OnStart() {
  // OnTick leaves at once for a static obstacle, so this is its one write.
  if (!isDynamic && CanUpdate()) WriteIntoGraphs();
}

void PathfindingObstacle::OnTick() {
  if (!isDynamic) return;
  // Tested before the time limit, so a lost collider is noticed on the next tick and not at the
  // next check.
  if (!coll) {
    engine::Debug::LogError("PathfindingObstacle: the MeshCollider of '" + GetName() +
                            "' was removed; the obstacle is switched off");
    SetEnabled(false);
    return;
  }
  const float now = engine::Time::RealtimeSinceStartup();
  // The time is taken only when the check really runs; while updates are impossible the check
  // stays due.
  if (!CanUpdate() || now - lastCheckTime < checkTime) return;
  lastCheckTime = now;

  const engine::Bounds box = CurrentBounds();
  // Both corners are compared because a box that grows or shrinks may move only one of them. The
  // distances stay squared and are held against updateError squared.
  const float minMoved = (box.Min() - prevBounds.Min()).SqrMagnitude();
  const float maxMoved = (box.Max() - prevBounds.Max()).SqrMagnitude();
  // Turns the angle into the arc a corner travels, so it compares with updateError as a length.
  // With extents of magnitude 2, a turn of 30 degrees gives 0.524 * 2 = 1.05, just over the
  // default of 1.
  const float turned = engine::Quaternion::Angle(prevRotation, tr->Rotation()) *
                       (std::numbers::pi_v<float> / 180.0f) * box.extents.Magnitude();
  const float limit = updateError * updateError;
  if (minMoved > limit || maxMoved > limit || turned > updateError || !prevEnabled) {
    WriteIntoGraphs();
  }
}

void PathfindingObstacle::WriteIntoGraphs() {
  if (!coll) return;
  const engine::Bounds newBounds = CurrentBounds();
  engine::Bounds merged = newBounds;
  merged.Encapsulate(prevBounds);
  LogBox("newBounds", newBounds);
  LogBox("merged", merged);
  LogBox("prevBounds", prevBounds);
  // A 2x2x2 box moved by 1 along x merges to 3*2*2 = 12, less than 8 + 8, so one request covers
  // both places. Moved by 3 it merges to 20, and two requests avoid updating the gap between.
  if (Volume(merged) < Volume(newBounds) + Volume(prevBounds)) {
    RequestGraphUpdate(merged);
  } else {
    RequestGraphUpdate(prevBounds);
    RequestGraphUpdate(newBounds);
  }
  // Must follow the requests, which still need the old box.
  prevBounds = newBounds;
  prevEnabled = true;
  prevRotation = tr ? tr->Rotation() : engine::Quaternion::Identity();
  lastCheckTime = engine::Time::RealtimeSinceStartup();
}

void PathfindingObstacle::OnDisable() {
  navigation::GraphModifier::OnDisable();
  // Uses the recorded box, not the current one, since that is where the graphs were last updated.
  // The cleared flag makes a dynamic obstacle write again once it is back on.
  if (CanUpdate()) {
    RequestGraphUpdate(prevBounds);
    prevEnabled = false;
  }
}

void PathfindingObstacle::OnPostScan() {
  // Spares a dynamic obstacle the forced write after a scan; movement is still measured from the
  // box recorded before.
  if (coll) prevEnabled = true;
}

}  // namespace orvessa
