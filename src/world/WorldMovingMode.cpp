// The world facade's entry to moving mode: opening and closing it from the scripts' table, the
// tip colour and circles, the physics probe, the late-tick refresh of the tip and the
// drag-follow step of view-position updates. The mode itself is MapBuildingMover.

#include <memory>
#include <string>

#include "camera/CameraManager.h"
#include "camera/SceneObjectDragger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/SceneObject.h"
#include "world/MapBuildingMover.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

void World::EnableMovingMode(bool enable, const lua::LuaTable& param, int32_t /*elemType*/) {
  MapBuildingMover& mover = *MapMover();
  if (enable) {
    if (!param.IsValid()) {
      Log::Error("EnableMovingMode: no parameter table, moving mode stays closed");
      return;
    }
    const std::shared_ptr<ProceduralCity> city = mover.Open();
    mover._ignoreMyCity = param.TryGet<bool>("_ignoreMyCity", true);
    const lua::Value data = param.Get("_data");
    ParseCityParam(*city,
                   data.GetKind() == lua::Value::Kind::Table ? data.AsTable() : lua::LuaTable());
    city->_id = param.TryGet<int64_t>("_id", 0);
    city->_scriptLua = param;
    city->SortOrder = 1;
    // The moved object always takes its level-1 looks, whatever the current zoom level.
    city->CheckUpdatePrefabByLod(1);
    city->SetIsNeedUpate(true);
    KEGUITools::LuaLog(Format("-- EnableMovingMode {0}", city->_id));
    if (ProceduralMgr* streaming = ProceduralMgr::Instance())
      streaming->GenerateSimple(city, false);
  } else {
    if (SceneObjectDragger* dragger = SceneObjectDragger::Instance()) dragger->StopEntiyEffect();
    mover.Close();
  }
  mover.ActiveObjectDragger(enable);
}

void World::UpdateMovingTip(const lua::LuaTable& param) {
  if (!param.IsValid()) return;
  // Exactly "red": another spelling leaves the circle as the overlap test colours it.
  MapMover()->SetTipRed(param.TryGet<std::string>("color", "") == "red");
}

void World::UpdateMovingTip() {
  _needUpdateMover = true;
}

void World::UpdateMovingEntiyEffect(engine::SceneObject* sceneObject) {
  if (SceneObjectDragger* dragger = SceneObjectDragger::Instance()) {
    dragger->UpdateEntiyEffect(sceneObject);
  }
}

bool World::GetMovingElemCheckResult() {
  return MapMover()->GetElementCheckResult();
}

void World::MovingColliderCheck(const lua::LuaFunction& endCall) {
  if (endCall.IsEmpty()) {
    Log::Error("Not found endCall in MovingColliderCheck.");
    return;
  }
  MapMover()->MovingColliderCheck(
      [endCall](engine::SceneObject* touched) { endCall.Call1(lua::Value(touched)); });
}

void World::ShowMovingTipCircle(bool enable, const lua::LuaTable& param) {
  MapBuildingMover& mover = *MapMover();
  // A missing table reads as every default.
  const auto text = [&param](const char* key) {
    return param.IsValid() ? param.TryGet<std::string>(key, "") : std::string();
  };
  const auto number = [&param](const char* key, int32_t fallback) {
    return param.IsValid() ? param.TryGet<int32_t>(key, fallback) : fallback;
  };
  mover._borderTipSize = number("helpBoxSize", 3);
  const auto sizeType = static_cast<ElementSizeType>(
      number("elemSizeType", static_cast<int32_t>(ElementSizeType::City)));
  mover.ShowMovingTipCircle(enable, text("prefab"), text("tipPrefab"), text("helpBox"), sizeType);
}

bool World::EnableDragMover() {
  return MapMover()->EnableDragGround();
}

std::shared_ptr<MapBuildingMover> World::MapMover() {
  return Instance()->_mapBuildingMover;
}

void World::OnLateUpdate() {
  if (!_needUpdateMover) return;
  if (_mapBuildingMover->EnableDragGround()) _mapBuildingMover->UpdateMovingTip(*this);
  _needUpdateMover = false;
}

void World::FollowDraggedElement() {
  MapBuildingMover& mover = *_mapBuildingMover;
  if (!mover.EnableDragGround()) return;
  engine::Vector3 position = mover.MovingElementPos();
  if (position.y == MapBuildingMover::InvalidYValue) return;
  const CameraManager* camera = CameraManager::Instance();
  // Inside the view less the border: it stays. Otherwise it comes back to the border's edge,
  // where the test has clamped the position to.
  if (!camera || camera->CheckPointInRect(position, MapBuildingMover::MovingBorder)) return;
  mover.UpdateElement(position);
  mover.UpdateMovingTip(*this);
  _needUpdateMover = false;
}

}  // namespace orvessa
