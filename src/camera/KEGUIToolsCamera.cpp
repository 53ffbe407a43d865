// The camera family of the toolkit: camera settings and queries, the zoom table, the zoom
// curves, zoom-driven scale and the default camera ranges.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/KEGUIToolsCamera.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "overlays/LodScale.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"
#include "ui/components/UIFollowObject.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The sight distance and zoom level answered without a zoom-level manager.
constexpr int kLodWithoutManager = 1;
// Answers together with level 1 above; in the rig's DF unit it equals 21 x 25 = 525.
constexpr float kDistanceWithoutManager = 21.0f;

// Entry `index` of a script row when it is a number; none when it is missing or not a number.
std::optional<float> NumberAt(const lua::LuaTable& row, int64_t index) {
  const lua::Value value = row.Get(index);
  // Absence is kept apart from a stored 0, so one caller can fill in 0 while the range setters can
  // reject the whole table.
  if (!value.IsNumber()) return std::nullopt;
  return static_cast<float>(value.AsNumber());
}

// The first `N` entries of every row of `table`, in the table's iteration order: a missing or
// non-number entry (or a row that is no table) reads as 0.
template <size_t N>
std::vector<std::array<float, N>> RowsOf(const lua::LuaTable& table) {
  std::vector<std::array<float, N>> rows;
  // The key is ignored, so row order is whatever the iteration yields. With N = 4, a row {10, 30}
  // becomes {10, 30, 0, 0}, and a value that is no table still adds a row of zeros, which keeps
  // the row count equal to the entry count.
  table.ForEach([&rows](const lua::Value& /*key*/, const lua::Value& value) {
    std::array<float, N> row{};
    if (value.GetKind() == lua::Value::Kind::Table) {
      const lua::LuaTable entries = value.AsTable();
      // Script arrays count from 1, hence the shift: row[0] comes from entry 1.
      for (size_t i = 0; i < N; ++i) row[i] = NumberAt(entries, int64_t(i) + 1).value_or(0.0f);
    }
    rows.push_back(row);
  });
  return rows;
}

// A vector as the scripts read one ({x = , y = , z = }), made beside `owner`.
lua::LuaTable VectorTable(const lua::LuaTable& owner, const engine::Vector3& v) {
  lua::LuaTable table = lua::LuaTable::NewBeside(owner);
  table.Set("x", lua::Value(v.x));
  table.Set("y", lua::Value(v.y));
  table.Set("z", lua::Value(v.z));
  return table;
}

// The pivot mover of the rig, or none.
CameraMoveXY* Mover() {
  // Looked up anew on each call and never stored, so no pointer outlives the rig. Callers must
  // expect null.
  CameraManager* rig = CameraManager::Instance();
  return rig ? rig->MoveController() : nullptr;
}

// The slope of the segment from a to b; 0 for a segment without width, which has none.
float Slope(const engine::Vector2& a, const engine::Vector2& b) {
  // For example, (0, 10) to (5, 20) gives 10 / 5 = 2. The zero test keeps an infinite or NaN
  // tangent out of the curve keys when two points share an x.
  const float width = b.x - a.x;
  return width != 0.0f ? (b.y - a.y) / width : 0.0f;
}

}  // namespace

void KEGUIToolsCamera::SwitchControlMode(int mode, const engine::Vector3& cameraPos,
                                         const engine::Vector3& cameraRot,
                                         const lua::Value& /*param*/) {
  CameraManager::ChangeControlMode(mode, cameraPos, cameraRot);
}

void KEGUIToolsCamera::ChangeCameraFOV(float fov) {
  CameraManager::ChangeCameraFOV(fov);
}

void KEGUIToolsCamera::ChangeCameraDistance(float dist) {
  CameraManager::ChangeCameraDistance(dist);
}

void KEGUIToolsCamera::SetCameraDistanceRange(float minDistance, float maxDistance) {
  const CameraManager* rig = CameraManager::Instance();
  const engine::Camera* mainCamera = rig ? rig->MainCamera() : nullptr;
  if (!mainCamera) return;
  CameraZoom* zoom = mainCamera->GetSceneObject()->GetComponent<CameraZoom>();
  if (!zoom) return;
  // The values are stored as given, without an order check here, so callers must pass the smaller
  // one first. Setting both pairs alike leaves no extra zoom travel between the two sets of
  // limits.
  zoom->_minZoomAmount = minDistance;
  zoom->_minImmZoomAmount = minDistance;
  zoom->_maxZoomAmount = maxDistance;
  zoom->_maxImmZoomAmount = maxDistance;
}

bool KEGUIToolsCamera::GetCameraInfo(const lua::LuaTable& tab) {
  engine::Vector3 pos;
  engine::Vector3 rot;
  engine::Vector3 forward;
  float fov = 0.0f;
  // The locals are filled by the call on the left, so it has to run before the table is written.
  // Since the result is true either way, a script learns whether there was data by checking for
  // the keys.
  if (CameraManager::GetCameraInfo(pos, rot, fov, forward) && !tab.IsEmpty()) {
    tab.Set("CameraPos", lua::Value(VectorTable(tab, pos)));
    tab.Set("CameraRot", lua::Value(VectorTable(tab, rot)));
    tab.Set("FOV", lua::Value(fov));
    tab.Set("Forward", lua::Value(VectorTable(tab, forward)));
  }
  return true;
}

engine::Vector3 KEGUIToolsCamera::GetCameraPos() {
  // This is the pivot the mover aims at, not the camera's own position; the map coordinate queries
  // below build on it.
  const CameraMoveXY* mover = Mover();
  return mover ? mover->IdealPos() : engine::Vector3::Zero();
}

engine::Vector3 KEGUIToolsCamera::GetMainCameraWorldPosition() {
  const engine::Camera* camera = CameraManager::main();
  return camera ? camera->GetTransform()->Position() : engine::Vector3::Zero();
}

int KEGUIToolsCamera::GetLod() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentLod() : kLodWithoutManager;
}

float KEGUIToolsCamera::GetDistance() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentDistance() : kDistanceWithoutManager;
}

MapCoord KEGUIToolsCamera::GetCenterCoord() {
  // Without a mover the pivot reads as zero, so the result is the coordinate of the world origin
  // and not a distinct failure value.
  return World::Pos2Coord(GetCameraPos());
}

MapCoord KEGUIToolsCamera::GetCenterCoordAbsolute() {
  return World::Pos2CoordAbsolute(GetCameraPos());
}

bool KEGUIToolsCamera::IsInSight(const MapCoord& coord, int broder) {
  const CameraManager* rig = CameraManager::Instance();
  if (!rig || !rig->MainCamera()) return false;
  engine::Vector3 point = World::Coord2Pos(coord.x, coord.y, 0);
  // One margin fills all four components, so the order of the sides in the vector does not matter.
  // A larger value makes the test stricter.
  const auto border = static_cast<float>(broder);
  return rig->CheckPointInRect(point, engine::Vector4(border, border, border, border));
}

void KEGUIToolsCamera::RefreshCameraLod() {
  if (SightManager::Instance()) {
    if (CameraManager* rig = CameraManager::Instance()) rig->RefreshCameraLod();
  }
  // Stands outside the check above, so streaming is refreshed even without a zoom-level manager,
  // and after the zoom notifications when there is one.
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->RefreshCenterPos();
}

engine::Camera* KEGUIToolsCamera::FindCameraForLayer(int layer) {
  engine::Camera* mainCamera = CameraManager::main();
  // The main camera wins whenever it renders the layer, and it is not asked whether it is enabled;
  // only the cameras in the loop below are.
  if (mainCamera && mainCamera->RendersLayer(layer)) return mainCamera;
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera && camera->IsEnabled() && camera->RendersLayer(layer)) return camera;
  }
  return nullptr;
}

void KEGUIToolsCamera::SetMainCameraColor(int r, int g, int b, int a) {
  engine::Camera* camera = CameraManager::main();
  // Second choice for when the camera manager has no camera to offer.
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return;
  // Dividing as floats keeps the fraction: 51 becomes 0.2, where integer division would give 0.
  // Nothing is clamped here, so channels are expected in 0 to 255.
  camera->SetBackgroundColor(
      engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                    static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f));
}

void KEGUIToolsCamera::SetCameraZoomLodArray(const lua::LuaTable& tab) {
  if (tab.IsEmpty()) {
    KEGUITools::LuaLog("SetCameraZoomLodArray failed, param 1# is null.");
    return;
  }
  // The zoom-level manager refuses a table of fewer than two rows or a row without a positive
  // field of view (a missing one reads as 0), keeping the table it has.
  SightManager::SetZoomDefines(RowsOf<4>(tab));
}

// Rebuilds a curve so that it runs straight between the points, by giving both ends of each
// segment that segment's slope as tangent. Points (0, 10), (5, 20), (10, 20) have slopes 2 and 0,
// so the keys get in/out tangents 0/2, 2/0 and 0/0.
void KEGUIToolsCamera::SetCurveDefine(int curveIndex, const lua::LuaTable& tab) {
  if (tab.IsEmpty()) {
    KEGUITools::LuaLog("SetCurveDefine failed, param 2# is null.");
    return;
  }
  const std::shared_ptr<engine::AnimationCurve> curve = ZoomCurveDefine::Get(curveIndex);
  if (!curve) {
    KEGUITools::LuaLog(Format("SetCurveDefine failed, no zoom curve {0}.", curveIndex));
    return;
  }
  std::vector<engine::Vector2> points;
  // Points keep the row order, and slopes are taken between neighbours in that order, so scripts
  // should list them by rising x.
  for (const std::array<float, 2>& point : RowsOf<2>(tab)) points.emplace_back(point[0], point[1]);
  std::vector<engine::Keyframe> keys;
  if (points.size() >= 2) {
    float inTangent = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const float outTangent = Slope(points[i], points[i + 1]);
      keys.emplace_back(points[i].x, points[i].y, inTangent, outTangent);
      // The slope leaving this point is also the slope arriving at the next one; carrying it over
      // is what keeps the segment straight.
      inTangent = outTangent;
    }
    // The last point has no segment after it, so its outgoing tangent is 0, like the incoming one
    // of the first.
    keys.emplace_back(points.back().x, points.back().y, inTangent, 0.0f);
  }
  // Changes the shared curve object in place, so whoever holds the same pointer sees the new keys.
  // With fewer than two points the list is empty and the old keys are dropped.
  curve->SetKeys(std::move(keys));
}

lua::LuaTable KEGUIToolsCamera::GetAllZoomCurveType(const lua::LuaTable& luaTable) {
  if (luaTable.IsEmpty()) {
    KEGUITools::LuaLog("GetAllZoomCurveType failed, param 1# is null.");
    return luaTable;
  }
  // Without a curve registry every curve counts as missing.
  const bool registry = ZoomCurveDefine::Instance() != nullptr;
  int64_t n = 0;
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    const auto value = static_cast<int32_t>(member.type);
    const std::shared_ptr<engine::AnimationCurve> curve =
        registry ? ZoomCurveDefine::Get(value) : nullptr;
    std::string text = Format("{0}|{1}", value, member.name);
    // A missing curve and one without keys look the same to the script: the text simply has no
    // star part.
    if (curve && curve->Length() > 0) {
      std::string values;
      for (const engine::Keyframe& key : curve->Keys()) {
        // The separator goes before every value but the first. A member with value 2, name A and
        // key values 0.5 and 1.5 gives "2|A*0.5|1.5"; key times are not included.
        if (!values.empty()) values += '|';
        values += Format("{0}", key.value);
      }
      text += "*" + values;
    }
    // Counts up before storing, so the list starts at entry 1. Entries already in the table beyond
    // the last member are left as they were.
    luaTable.Set(++n, lua::Value(text));
  }
  return luaTable;
}

void KEGUIToolsCamera::ResetLodScale(engine::Object* o, const engine::Vector3& scale) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(o);
  if (!trans) {
    KEGUITools::LuaLog("Transform is null, in ResetLodScale, param 1#");
    return;
  }
  // Has to come first: the follower and the zoom scale are re-applied afterwards, so they act on
  // the new scale. Either component may be absent.
  trans->SetLocalScale(scale);
  const engine::SceneObject* object = trans->GetSceneObject();
  if (auto* follower = object->GetComponent<UIFollowObject>()) follower->PulseUpdate();
  if (auto* lodScale = object->GetComponent<LodScale>()) lodScale->UpdateLod();
}

void KEGUIToolsCamera::SetCameraViewRangeDefault(const lua::LuaTable& param) {
  if (param.IsEmpty()) {
    KEGUITools::LuaLog("SetCameraViewRangeDefault failed, param 1# is null.");
    return;
  }
  // Minimum and maximum per axis: x of the distance rectangle, x and y of the pan rectangle.
  float bounds[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    const std::optional<float> value = NumberAt(param, i + 1);
    // Leaves before any default is assigned, so a bad entry cannot leave one rectangle new and the
    // other old.
    if (!value) return;
    bounds[i] = *value;
  }
  // Only x carries the distance range, so y is held at 0.
  CameraBounceHelper::DefalutDistFovBounce =
      engine::Rect::MinMaxRect(bounds[0], 0.0f, bounds[1], 0.0f);
  // Scripts give min and max per axis, while the rectangle takes both minimums first, hence the
  // crossed indices. Entries 3 to 6 of -3, 3, -2, 2 become MinMaxRect(-3, -2, 3, 2).
  CameraBounceHelper::DefalutPanBounce =
      engine::Rect::MinMaxRect(bounds[2], bounds[4], bounds[3], bounds[5]);
}

void KEGUIToolsCamera::SetCameraRangeDefault(const lua::LuaTable& param) {
  if (param.IsEmpty()) {
    KEGUITools::LuaLog("SetCameraRangeDefault failed, param 1# is null.");
    return;
  }
  float bounds[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> value = NumberAt(param, i + 1);
    if (!value) return;
    bounds[i] = *value;
  }
  // Same reordering as for the pan rectangle: entries 0, 100, 0, 80 become MinMaxRect(0, 0, 100,
  // 80).
  CameraMoveXY::DefalutMoveArea =
      engine::Rect::MinMaxRect(bounds[0], bounds[2], bounds[1], bounds[3]);
  // The live mover is handed the area explicitly, after the default is set; without a mover only
  // the default changes.
  if (CameraMoveXY* mover = Mover()) mover->SetMoveArea(CameraMoveXY::DefalutMoveArea);
}

}  // namespace orvessa
