#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "marches/MapBiologyData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/BoxCollider.h"

namespace orvessa {

class MapBiologyMoveHelper;

// The per-frame mover of one creature's object (and of a far-zoom symbol): walks a virtual
// point through map coordinates at the path speed and lets the object chase it, detects arrival
// at each path point, jumps segments too short to walk within the tick, reports segment starts,
// steps and the end, and stops, freezes or clears on request. Beside walking it blends the
// object's rotation, keeps the creature facing its battle target on a real-time timer, runs
// keyed delayed behaviours in scaled time, and sizes the object's box collider. While the march
// manager's UseNewMoveScript is on, paths of marches, carts, scouts, arena and dungeon marches
// go to the alternative mover on the same object instead. Main thread only.
class MapBiologyOperation : public engine::Behaviour {
  ENGINE_COMPONENT(MapBiologyOperation)

 public:
  using PointHandler = std::function<void(const engine::Vector3& point)>;
  using FlagHandler = std::function<void(bool flag)>;
  using Action = std::function<void()>;

  // A delayed behaviour: `callback` runs with true once `timer` reaches `delayInvokeTime`.
  struct BehaviorInfo {
    BehaviorInfo(std::string key, float delayInvokeTime, FlagHandler callback);
    std::string key;
    FlagHandler callback;
    float delayInvokeTime = 0.0f;
    float timer = 0.0f;
  };

  // Starts a walk along `points` (copied when given) at `speed` map-coordinate units per
  // second (0: the creature's data speed, then the march manager's default); false when the
  // object has no transform or the path has fewer than two points. `luaPath` is the server
  // path in map coordinates (may be none); `currPosition` only goes to the alternative mover;
  // `nextPoint` is not used.
  bool StartPath(const engine::Vector3& currPosition, const MapBiologyData::Path* luaPath,
                 float speed, int32_t utype, PointHandler startMoveToNextEvent,
                 PointHandler movingEvent, FlagHandler endOnPointEvent, bool isSmoothMove,
                 const std::vector<engine::Vector3>* points, const engine::Vector3& nextPoint);
  // New points while walking; the handlers, the start flag and the speed stay.
  void UpdateMovePoints(const MapBiologyData::Path* luaPath,
                        const std::vector<engine::Vector3>& newPath,
                        const engine::Vector3& nextPoint);
  // A two-point walk to `toPoint`; refused (action false) at TroopBattleErrorDist or farther.
  void SmoothMove(const engine::Vector3& toPoint, float speed, PointHandler actionUpdatePos,
                  FlagHandler action);
  // A walk along `path`; nothing for an empty path, refused when its end is too far.
  void SmoothMove2(const MapBiologyData::Path* luapath, const std::vector<engine::Vector3>& path,
                   float speed, PointHandler actionUpdatePos, FlagHandler action);
  void Stop();
  void Clear();
  void Freeze() { isFreeze = true; }
  void RelieveFreeze() { isFreeze = false; }
  // Blends the object's rotation toward `targetQuaternion`; the identity ends a blend.
  void Rotation(bool oc, const engine::Quaternion& targetQuaternion, float speed, Action action,
                bool exCallback);

  void AddBehavior(const std::string& key, float delayInvokeTime, FlagHandler callback);
  void RemoveBehavior(const std::string& key);
  bool IsExsitBehavior(const std::string& key) const;

  // Re-anchors the walker on the segment that holds `forcePosition`; the object stays.
  void UpdateByPosition(const engine::Vector3& forcePosition);
  // The object's local position and the points after the current one; none when Points is.
  std::optional<std::vector<engine::Vector3>> GetResiduePoints() const;
  std::vector<engine::Vector3> GetCurrMovePoints() const;
  engine::Vector3 GetNextMovePoint() const { return m_nextPoint; }

  virtual void IsSetCollider(bool b);
  // Sizes `collider` (or the operation's) to (size, 0.5, size) unless the operation keeps a
  // custom collider.
  static void ChangeBoxColliderSize(MapBiologyOperation* operation, engine::BoxCollider* collider,
                                    float size);
  // Replaces the object's mover by a fresh one that keeps its custom collider and size.
  static MapBiologyOperation* NewAndCopyProp(engine::SceneObject* object);

  // The alternative mover on the same object, added on first use.
  engine::Ref<MapBiologyMoveHelper> mapBiologyMoveHelper;
  // The creature's id; the owner sets it.
  int64_t id = 0;
  engine::Ref<engine::BoxCollider> boxCollider;
  // Template fields: size the box collider on enable; the template's collider keeps its size.
  bool isBoxCollider = true;
  bool isCustomCollider = false;

  // The world path being walked; none after Clear.
  std::optional<std::vector<engine::Vector3>> Points = std::vector<engine::Vector3>();
  PointHandler StartMoveToNextEvent;
  FlagHandler EndOnPointEvent;
  PointHandler MovingActionEvent;
  // Walking a creature path; walking a smooth move.
  bool IsMove = false;
  bool IsSmoothMove = false;
  // 0.02 on enable and at a start when 0; not read by the mover.
  float UpdateTime = 0.0f;
  // The creature to keep facing; 0 for none.
  int64_t BattleTarget = 0;
  // Path speed in map-coordinate units per second.
  float moveSpeed = 100.0f;
  // Paths are run by the alternative mover (stays set for the component's life).
  bool START_FLAG_NEW = false;
  // The per-frame walk runs.
  bool START_FLAG = false;
  // The unit type of the last path.
  int32_t utype = 0;
  // Seconds between battle-facing checks.
  float BattleTargetTimeLimit = 1.0f;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  friend struct MapBiologyOperationAccess;
  // A boss entering a fight reads whether a rotation is under way.
  friend class ProceduralMonsterBoss;
  friend struct MapBiologyOperationBinding;

  // The next path point, or the end marker.
  engine::Vector3 NextPoint();
  // The segment speed from `sp` to `ep`, jumping short segments.
  void UpdateSegmentSpeed(const engine::Vector3& sp, const engine::Vector3& ep);
  void EndOfPath();
  void WalkStep();
  // The tick's parts; each runs only while it has something to do (a target, a rotation,
  // pending behaviours, a started walk).
  void StepBattleFacing();
  void StepRotation();
  void StepBehaviors();
  bool IsValid(const engine::Vector3& point) const;
  // The object at `position` has passed the next point (seen from the point before it).
  bool HasPassed(const engine::Vector3& position) const;
  int32_t PathLength() const;

  // The classic walk's reset: no points, no walk, no freeze.
  void ResetClassicWalk();
  // The alternative mover runs this component's paths and a stop or clear goes to it.
  bool AlternativeMoverRuns() const;
  // Hands a path to the alternative mover (added on first use) with the relay handlers.
  void StartAlternativeMove(const engine::Vector3& currPosition,
                            const MapBiologyData::Path* luaPath, float speed, int32_t startUtype);
  // The speed a path walks at: the given one, or for 0 the creature's data speed, else the
  // march manager's default.
  float PathSpeed(float speed) const;
  // Adds `total` to the running path total, held at the largest 32-bit value.
  void AddToPathTotal(int64_t total);
  // The arrival distance of the path speed.
  float CheckDistance() const;
  // The world point of the walker's map coordinates.
  engine::Vector3 WalkerWorldPoint() const;
  // A world point's map coordinates as the walker holds them.
  static engine::Vector2 CoordOf(const engine::Vector3& point);
  // Finds the object's box collider (once) and gives it the march size.
  void SizeOwnBoxCollider();

  // The path handlers are called through these. A handler may start a new path, clear the mover
  // or have a script set a handler; a handler replaced meanwhile is kept until the outermost
  // call returns, so no handler is destroyed while it runs.
  void CallStartMoveToNext(engine::Vector3 point);
  void CallEndOnPoint(bool flag);
  void CallMovingAction(engine::Vector3 position);
  void ReplaceHandler(PointHandler& slot, PointHandler value);
  void ReplaceHandler(FlagHandler& slot, FlagHandler value);
  // Marks a handler call for as long as it lives.
  struct HandlerCallScope;

  // What every tick reads comes first, together.
  float f_LastFrameRealtime = 0.0f;
  float f_DeltaTime = 0.0f;
  bool isFreeze = false;
  bool bRotation = false;
  bool m_isBehavior = false;
  bool hasRetiredHandlers_ = false;
  int32_t handlerCallDepth_ = 0;
  engine::Ref<engine::Transform> m_transform;
  engine::Vector3 m_beforePoint;
  engine::Vector3 m_nextPoint;
  engine::Vector3 m_errVec3{99999.0f, 0.0f, 0.0f};
  float updateMoveSpeed = 0.0f;
  engine::Vector2 tempCoordCurr;
  engine::Vector2 tempCoordNext;
  engine::Vector3 tempPoint;
  int32_t currIndex = 0;
  int32_t allDistanceLuaPath = 0;

  float fRotationSpeed = 50.0f;
  engine::Quaternion toQuaternion = engine::Quaternion::Identity();
  Action rotationOverCallback;
  engine::Vector3 BattleTargetPosition;
  float BattleTargetTimer = 0.0f;
  std::vector<BehaviorInfo> m_behaviorList;

  std::vector<PointHandler> retiredPointHandlers_;
  std::vector<FlagHandler> retiredFlagHandlers_;
};

// The same mover under the type scout templates carry.
class ScoutOperation : public MapBiologyOperation {
  ENGINE_COMPONENT(ScoutOperation)

 public:
  void IsSetCollider(bool b) override;

 protected:
  void OnWake() override;
  void OnTick() override;
};

}  // namespace orvessa
