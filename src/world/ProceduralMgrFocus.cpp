/*
 * Chooses the city in focus and the area to name from the view centre, the detail level and the
 * sight distance, and derives the monsters' shared detail grade from that distance. A view move
 * runs the city and area choice first and then the world's own view update. The focus city is held
 * weakly, so each use locks it and copes with a city that is gone. Locking view updates stops the
 * choice but not the world's update.
 */
#include <algorithm>
#include <cstdint>
#include <memory>

#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "marches/ProceduralMonster.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/AnimationCurve.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

// The streaming manager's focus: the focus city, the focus raise and the focused area as the
// view centre moves, and the monsters' formation detail as the sight distance changes.

namespace orvessa {

namespace streaming_focus {

// A detail grade from a curve value: truncated, kept inside the 32-bit range.
int32_t GradeOf(float value) {
  // NaN is the one value unequal to itself. It has to be caught here because clamp would let it
  // through and converting it to an integer is undefined. Otherwise 2.9 gives 2 and -2.9 gives -2.
  if (!(value == value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -2.0e9f, 2.0e9f));
}

}  // namespace streaming_focus

int64_t ProceduralMgr::FoucusCityID() const {
  // Yields -1 both when no focus was set and when the focused city no longer exists.
  const std::shared_ptr<ProceduralCity> city = _focusCity.lock();
  return city ? city->_id : -1;
}

void ProceduralMgr::UpdateViewPosition(const engine::Vector2& lookatCenter) {
  if (!_locked) {
    const SightManager* sight = SightManager::Instance();
    const int32_t lod = sight ? sight->CurrentLod() : 0;
    const float distance = sight ? sight->CurrentDistance() : 0.0f;
    const float x = lookatCenter.x;
    const float y = lookatCenter.y;
    World* world = World::Instance();

    std::shared_ptr<ProceduralCity> result;
    bool areaShown = false;
    // Levels 0 and 1 search around the view centre, and the raise may go to a nearest object other
    // than the city; from level 2 on the hot city is used for both.
    if (lod <= 1) {
      std::shared_ptr<ProceduralLua> anyNearest;
      float distSqr = 0.0f;
      result = world->GetNeastCity(x, y, anyNearest, distSqr);
      world->SetFocusRaise(anyNearest);
      if (lod <= 0 && distance <= World::DistBuildSelectable) {
        world->SetFocusArea(anyNearest, distSqr, -1, AreaNameShowType::Element);
        areaShown = true;
      }
    } else {
      result = World::GetHotCity();
      world->SetFocusRaise(result);
      if (lod >= 4) {
        world->SetFocusArea(nullptr, -1.0f, World::Pos2Coord3(x, y).svrIdx,
                            AreaNameShowType::Server);
        areaShown = true;
      }
    }
    // Reached at levels 2 and 3, at level 1, and at level 0 when the camera is beyond the
    // selectable distance: the area then comes from the map block under the centre.
    if (!areaShown) {
      const MapCoord coord = World::Pos2Coord(x, y);
      const int32_t area = MapDataMgr::Instance()->GetControllArea(coord.x / World::BlockCoord(),
                                                                   coord.y / World::BlockCoord());
      world->SetFocusArea(nullptr, -1.0f, area, AreaNameShowType::Region);
    }

    if (!_focusCity.lock()) _focusCity = World::GetHotCity();
    // With no city found the old focus stays and a pending pulse keeps waiting. The pulse forces
    // the notification even when the city is unchanged.
    if (result && (result != _focusCity.lock() || PulseUpdateCityBuild)) {
      PulseUpdateCityBuild = false;
      if (const std::shared_ptr<ProceduralCity> old = _focusCity.lock()) {
        // The old city is told before the new one, and both receive the new city's id.
        old->OnFocusCityChanged(lod, result->_id);
      }
      result->OnFocusCityChanged(lod, result->_id);
      _focusCity = result;
    }
  }
  World::UpdateViewPosition();
}

void ProceduralMgr::UpdateViewForce() {
  if (const SightManager* sight = SightManager::Instance()) {
    UpdateViewPosition(sight->GetViewCenter());
  }
  World::UpdateTileForce(true);
}

void ProceduralMgr::ResetFocusCity() {
  _focusCity.reset();
  const SightManager* sight = SightManager::Instance();
  const int32_t lod = sight ? sight->CurrentLod() : 0;
  // Without the camera's look-at point there is nothing to search from: the own city.
  if (lod >= 3 && _target) {
    if (std::shared_ptr<ProceduralCity> nearest = World::FindCityNeaset(_target->Position())) {
      nearest->OnFocusCityChanged(lod, nearest->_id);
      _focusCity = nearest;
      return;
    }
  }
  _focusCity = World::HotCity();
}

void ProceduralMgr::UpdateSightDistance() {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return;
  // Without the curve registry the grade stays; the other distance listeners still run.
  if (!ZoomCurveDefine::Instance()) {
    engine::Debug::LogError("Need one ZoomCurveDefine component instance.");
    return;
  }
  const std::shared_ptr<engine::AnimationCurve> curve =
      ZoomCurveDefine::Get(static_cast<int32_t>(ZoomCurveType::TroopUnitNumShowGrade));
  if (!curve) return;
  // The grade is static, so one evaluation serves all monsters.
  ProceduralMonster::currentLodGrade =
      streaming_focus::GradeOf(curve->Evaluate(sight->CurrentDistance()));
}

}  // namespace orvessa
