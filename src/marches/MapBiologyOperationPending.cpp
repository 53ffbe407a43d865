// Placeholder bodies until the per-frame mover lands; replaced by its own files.
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyOperation::StaticType() {
  // This descriptor holds the name, the base type and the factory, and adds no fields.
  static const engine::TypeInfo type("MapBiologyOperation", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyOperation>(); });
  return type;
}
const engine::TypeInfo& ScoutOperation::StaticType() {
  // Naming the mover's type as base makes a scout's mover a kind of MapBiologyOperation; the call
  // also builds the base descriptor first if it does not exist yet.
  static const engine::TypeInfo type("ScoutOperation", &MapBiologyOperation::StaticType(),
                                     [] { return std::make_unique<ScoutOperation>(); });
  return type;
}
MapBiologyOperation::BehaviorInfo::BehaviorInfo(std::string k, float d, FlagHandler c)
    : key(std::move(k)), callback(std::move(c)), delayInvokeTime(d) {}
bool MapBiologyOperation::StartPath(const engine::Vector3&, const MapBiologyData::Path*, float,
                                    int32_t, PointHandler, PointHandler, FlagHandler, bool,
                                    const std::vector<engine::Vector3>*, const engine::Vector3&) {
  // False tells the caller that no walk started. The handlers go away with the parameters without
  // being called, and IsMove and START_FLAG stay as they were.
  return false;
}
void MapBiologyOperation::UpdateMovePoints(const MapBiologyData::Path*,
                                           const std::vector<engine::Vector3>&,
                                           const engine::Vector3&) {}
// Neither handler is called, so a caller hears nothing through `action`, not even a refusal.
void MapBiologyOperation::SmoothMove(const engine::Vector3&, float, PointHandler, FlagHandler) {}
void MapBiologyOperation::SmoothMove2(const MapBiologyData::Path*,
                                      const std::vector<engine::Vector3>&, float, PointHandler,
                                      FlagHandler) {}
// Points, flags and handlers all keep their values across both calls.
void MapBiologyOperation::Stop() {}
void MapBiologyOperation::Clear() {}
void MapBiologyOperation::Rotation(bool, const engine::Quaternion&, float, Action, bool) {}
void MapBiologyOperation::AddBehavior(const std::string&, float, FlagHandler) {}
void MapBiologyOperation::RemoveBehavior(const std::string&) {}
// Agrees with AddBehavior above, which stores nothing: no key is ever pending.
bool MapBiologyOperation::IsExsitBehavior(const std::string&) const { return false; }
void MapBiologyOperation::UpdateByPosition(const engine::Vector3&) {}
std::optional<std::vector<engine::Vector3>> MapBiologyOperation::GetResiduePoints() const {
  // No value means there is no path, which differs from an empty list, a path with no points in
  // it.
  return std::nullopt;
}
std::vector<engine::Vector3> MapBiologyOperation::GetCurrMovePoints() const { return {}; }
// Only the flag changes; the collider itself is not touched.
void MapBiologyOperation::IsSetCollider(bool b) { isBoxCollider = b; }
void MapBiologyOperation::ChangeBoxColliderSize(MapBiologyOperation*, engine::BoxCollider*, float) {
}
// Callers have to test the result for null; the object's existing mover is left in place.
MapBiologyOperation* MapBiologyOperation::NewAndCopyProp(engine::SceneObject*) { return nullptr; }
void MapBiologyOperation::OnWake() {}
void MapBiologyOperation::OnStart() {}
void MapBiologyOperation::OnEnable() {}
void MapBiologyOperation::OnTick() {}
void MapBiologyOperation::OnDestroy() {}
// Returns the end marker, so a reader of the next point sees a finished path.
engine::Vector3 MapBiologyOperation::NextPoint() { return m_errVec3; }
void MapBiologyOperation::UpdateSegmentSpeed(const engine::Vector3&, const engine::Vector3&) {}
void MapBiologyOperation::EndOfPath() {}
void MapBiologyOperation::WalkStep() {}
void MapBiologyOperation::StepBattleFacing() {}
void MapBiologyOperation::StepRotation() {}
void MapBiologyOperation::StepBehaviors() {}
bool MapBiologyOperation::IsValid(const engine::Vector3&) const { return false; }
bool MapBiologyOperation::HasPassed() const { return false; }
int32_t MapBiologyOperation::PathLength() const { return 0; }
// The qualified base name makes this a direct call; through the virtual name the override would
// call itself without end. The two forwards below rely on the same rule.
void ScoutOperation::IsSetCollider(bool b) { MapBiologyOperation::IsSetCollider(b); }
void ScoutOperation::OnWake() { MapBiologyOperation::OnWake(); }
void ScoutOperation::OnTick() { MapBiologyOperation::OnTick(); }

}  // namespace orvessa

#include "marches/MarchesSubsystem.h"
namespace orvessa {
// Adds nothing to the Lua state, so scripts get no mover class from this call.
void RegisterMapBiologyOperation(lua::LuaState&) {}
}  // namespace orvessa
