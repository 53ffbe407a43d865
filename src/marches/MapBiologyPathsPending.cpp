// Placeholder bodies until the creature paths land; replaced by their own files.
#include "marches/MapBiology.h"
#include "marches/TroopsRunningHelper.h"
#include "world/World.h"

namespace orvessa {

// Gives the creature's path members, the route corrections and two world calls bodies that do
// nothing: orders and handlers leave all state as it was, and queries answer with an empty result.
// The path files define many of the same members with the same signatures, so a program can link
// only one definition of each.
void MapBiology::Stop() {}
void MapBiology::UpdateCurrPosition(int32_t, int32_t, bool) {}
void MapBiology::UpdateSpeed(float) {}
void MapBiology::UpdateMovePoints(const std::vector<engine::Vector3>&, const engine::Vector3&,
                                  bool) {}
// The callback is not called, not even with NonePoint, so a caller that collects the current point
// through it keeps its initial value.
std::vector<engine::Vector2> MapBiology::CalculationNewPosition(const MapBiologyData*,
                                                                const PointCallback&) {
  return {};
}
void MapBiology::Move(const std::vector<engine::Vector3>&, const engine::Vector3&) {}
// No value means no new path, which is distinct from a path with no points.
std::optional<std::vector<engine::Vector3>> MapBiology::RecalculationPath(bool) {
  return std::nullopt;
}
void MapBiology::ClearPath() {}
std::vector<engine::Vector3> MapBiology::GetResiduePoints() const { return {}; }
void MapBiology::NewPath(const engine::Vector3&, const std::vector<engine::Vector3>*, bool) {}
std::vector<engine::Vector2> MapBiology::SnapToServerTime(bool) { return {}; }
void MapBiology::DrawRouteLine(bool) {}
void MapBiology::OnPathNextPoint(const engine::Vector3&) {}
void MapBiology::OnPathMoving(const engine::Vector3&) {}
void MapBiology::OnPathEnd(bool) {}
void MapBiology::RestartPathOnShowing() {}

// On an empty list UpdateMovePoints falls back to the path it was given, while Move keeps the
// empty list.
std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPoints(const MapBiology*) {
  return {};
}
std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPointsOld(const MapBiology*) {
  return {};
}

void World::ChangeElement(int64_t, const lua::LuaTable&) {}
void World::MoveByPath(const std::shared_ptr<MapBiology>&, const lua::LuaTable&) {}

}  // namespace orvessa

#include "marches/MapBiologyBindings.h"
namespace orvessa {
// Leaves the binder untouched, so this call adds no path names such as Move or Stop for scripts.
void BindMapBiologyPaths(MapBiologyBinder&) {}
}  // namespace orvessa
