/*
 * Runs the mover's life cycle, its per-frame dispatch, its stop and clear paths, and the calls to
 * its path handlers. Each tick measures real time first and then runs only the steps whose flag or
 * target is set. Stop and Clear go to the alternative mover when that one is in charge, otherwise
 * they reset the classic walk here. Handlers are called through a depth counter, and one replaced
 * during a call waits in a retired list until the outermost call ends.
 */
#include "marches/MapBiologyOperation.h"

#include <memory>
#include <utility>

#include "marches/MapBiologyMoveHelper.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyOperation::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapBiologyOperation", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapBiologyOperation>(); });
    // Only these two fields are bound to template data; the other members start from their initial
    // values in the class.
    info.AddField(engine::MakeField("isBoxCollider", &MapBiologyOperation::isBoxCollider));
    info.AddField(engine::MakeField("isCustomCollider", &MapBiologyOperation::isCustomCollider));
    return info;
  }();
  return type;
}

// Inside the parentheses the names mean the parameters, not the members they hide. The timer keeps
// its initial 0.
MapBiologyOperation::BehaviorInfo::BehaviorInfo(std::string key, float delayInvokeTime,
                                                FlagHandler callback)
    : key(std::move(key)), callback(std::move(callback)), delayInvokeTime(delayInvokeTime) {}

void MapBiologyOperation::OnWake() {
  // An object stored inactive wakes at its first activation, which may come after its creature
  // started a walk on it (a scout's root shows only once its unit is there, a march's when the
  // zoom comes near): that walk stays.
  if (IsMove) return;
  Points = std::vector<engine::Vector3>();
  IsMove = false;
  // The end marker is set before it is copied into m_nextPoint, which then reads as "no next
  // point".
  m_errVec3 = engine::Vector3(99999.0f, 0.0f, 0.0f);
  m_nextPoint = m_errVec3;
}

void MapBiologyOperation::OnStart() {
  // Without this the first tick would measure from 0: an object started 120 seconds into the run
  // would see a 120-second frame.
  f_LastFrameRealtime = engine::Time::RealtimeSinceStartup();
}

void MapBiologyOperation::OnEnable() {
  if (isBoxCollider) SizeOwnBoxCollider();
  UpdateTime = 0.02f;
}

void MapBiologyOperation::OnTick() {
  const float now = engine::Time::RealtimeSinceStartup();
  f_DeltaTime = now - f_LastFrameRealtime;
  f_LastFrameRealtime = now;
  // The clock above advances even while frozen, so the first tick after a ten-second freeze
  // measures one frame, not ten seconds.
  if (isFreeze) return;
  if (BattleTarget > 0) StepBattleFacing();
  if (bRotation) StepRotation();
  if (m_isBehavior) StepBehaviors();
  // START_FLAG is read after the behaviours have run, so a callback that stops the classic walk
  // also prevents this tick's step.
  if (START_FLAG) WalkStep();
}

void MapBiologyOperation::OnDestroy() {
  // Clear leaves both start flags as they are, so they are dropped separately below.
  Clear();
  START_FLAG_NEW = false;
  START_FLAG = false;
}

bool MapBiologyOperation::AlternativeMoverRuns() const {
  // The switch alone is not enough: until the helper has been added, stops and clears still take
  // the classic route.
  return TroopsMgr::UseNewMoveScript && mapBiologyMoveHelper;
}

void MapBiologyOperation::Stop() {
  if (AlternativeMoverRuns()) {
    mapBiologyMoveHelper->OutOverMove();
    return;
  }
  ResetClassicWalk();
}

// Leaves an empty point list and keeps the handlers, whereas Clear leaves no list at all and drops
// them.
void MapBiologyOperation::ResetClassicWalk() {
  Points = std::vector<engine::Vector3>();
  IsMove = false;
  IsSmoothMove = false;
  START_FLAG = false;
  currIndex = 0;
  UpdateTime = 0.0f;
  m_beforePoint = m_errVec3;
  m_nextPoint = m_errVec3;
  isFreeze = false;
}

void MapBiologyOperation::Clear() {
  if (AlternativeMoverRuns()) {
    mapBiologyMoveHelper->OutOverMove();
    return;
  }
  Points.reset();
  IsMove = false;
  IsSmoothMove = false;
  UpdateTime = 0.0f;
  // Clear may be called from inside one of these handlers, so the slots are emptied through
  // ReplaceHandler and not assigned directly.
  ReplaceHandler(StartMoveToNextEvent, nullptr);
  ReplaceHandler(EndOnPointEvent, nullptr);
  m_errVec3 = engine::Vector3(99999.0f, 0.0f, 0.0f);
  currIndex = 0;
  m_beforePoint = m_errVec3;
  m_nextPoint = m_errVec3;
  m_transform = nullptr;
  ReplaceHandler(MovingActionEvent, nullptr);
}

struct MapBiologyOperation::HandlerCallScope {
  explicit HandlerCallScope(MapBiologyOperation& operation) : operation(operation) {
    ++operation.handlerCallDepth_;
  }
  ~HandlerCallScope() {
    // Nested calls count 1, 2, 1, 0, and only the last step empties the lists.
    if (--operation.handlerCallDepth_ > 0 || !operation.hasRetiredHandlers_) return;
    operation.retiredPointHandlers_.clear();
    operation.retiredFlagHandlers_.clear();
    operation.hasRetiredHandlers_ = false;
  }
  HandlerCallScope(const HandlerCallScope&) = delete;
  HandlerCallScope& operator=(const HandlerCallScope&) = delete;

  MapBiologyOperation& operation;
};

// The point is taken by value, so it stays unchanged for the handler even if that handler starts a
// new path and the mover's own points are rewritten.
void MapBiologyOperation::CallStartMoveToNext(engine::Vector3 point) {
  if (!StartMoveToNextEvent) return;
  const HandlerCallScope scope(*this);
  StartMoveToNextEvent(point);
}

void MapBiologyOperation::CallEndOnPoint(bool flag) {
  if (!EndOnPointEvent) return;
  const HandlerCallScope scope(*this);
  EndOnPointEvent(flag);
}

void MapBiologyOperation::CallMovingAction(engine::Vector3 position) {
  if (!MovingActionEvent) return;
  const HandlerCallScope scope(*this);
  MovingActionEvent(position);
}

void MapBiologyOperation::ReplaceHandler(PointHandler& slot, PointHandler value) {
  // Outside a handler call, or with an empty slot, there is nothing to retire and the plain
  // assignment is enough.
  if (handlerCallDepth_ > 0 && slot) {
    retiredPointHandlers_.push_back(std::move(slot));
    hasRetiredHandlers_ = true;
  }
  slot = std::move(value);
}

void MapBiologyOperation::ReplaceHandler(FlagHandler& slot, FlagHandler value) {
  if (handlerCallDepth_ > 0 && slot) {
    retiredFlagHandlers_.push_back(std::move(slot));
    hasRetiredHandlers_ = true;
  }
  slot = std::move(value);
}

}  // namespace orvessa
