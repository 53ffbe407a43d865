// Placeholder bodies until the alternative mover lands; replaced by its own files.
#include "marches/MapBiologyMoveHelper.h"

namespace orvessa {

// The type object is a function-local static, so it is built on the first call, once even when
// several threads call together, and each later call returns the same object. Callers may
// therefore keep its address, as the line below does with the base type's.
const engine::TypeInfo& MapBiologyMoveHelper::StaticType() {
  // Evaluating the second argument calls the base's StaticType first, so the Behaviour type exists
  // before this one points to it. The factory captures nothing and makes a new component on each
  // run, which the returned unique_ptr owns.
  static const engine::TypeInfo type("MapBiologyMoveHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyMoveHelper>(); });
  return type;
}
// Members are initialised in their declared order, lpos, pos, moveState, and the list keeps to it.
// The point holds copies, so later changes to the caller's vectors don't reach it.
MapBiologyMoveHelper::MovePoint::MovePoint(const engine::Vector2& l, const engine::Vector3& p,
                                           bool s)
    : lpos(l), pos(p), moveState(s) {}
std::string MapBiologyMoveHelper::MovePoint::ToString() const { return {}; }
void MapBiologyMoveHelper::InitPath(int64_t, const engine::Vector3&, const MapBiologyData::Path&,
                                    float, NextCallback, OverCallback, MoveCallback) {}
void MapBiologyMoveHelper::DoSamePathUpdate(const engine::Vector3&, const MapBiologyData::Path*) {}
void MapBiologyMoveHelper::DoNewPathUpdate(const engine::Vector3&, const MapBiologyData::Path&) {}
void MapBiologyMoveHelper::UpdataPos(const engine::Vector3&, const MapBiologyData::Path*) {}
void MapBiologyMoveHelper::OutOverMove() {}
void MapBiologyMoveHelper::OverMove(const engine::Vector3&) {}
void MapBiologyMoveHelper::StartPursuit(int32_t) {}
void MapBiologyMoveHelper::OverPursuit() {}
engine::Vector3 MapBiologyMoveHelper::GetNextRealPosition() { return {}; }
engine::Vector3 MapBiologyMoveHelper::GetNextClientPosition() { return {}; }
bool MapBiologyMoveHelper::JudgePointOnLineSegment(const engine::Vector3&, const engine::Vector3&,
                                                   const engine::Vector3&, float) const {
  return false;
}
bool MapBiologyMoveHelper::JudgePointOnLineSegment(const engine::Vector2&, const engine::Vector2&,
                                                   const engine::Vector2&, float) const {
  return false;
}
void MapBiologyMoveHelper::test() {}
void MapBiologyMoveHelper::OnTick() {}

}  // namespace orvessa

#include "marches/MarchesSubsystem.h"
namespace orvessa {
void RegisterMapBiologyMoveHelper(lua::LuaState&) {}
}  // namespace orvessa
