// The long press on empty land and the expedition drag from the player's own city or
// buildings: two gestures of the touch control that hang on its finger and frame steps.

#include <memory>

#include "core/lua/KEGUITools.h"
#include "formations/TroopsGuidePath.h"
#include "formations/TroopsGuidePathMarks.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "world/ProceduralCity.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The long press is a gesture of the nearest zoom level but one; the expedition drag runs from
// that level on.
constexpr int32_t kLongPressLevel = 1;
constexpr int32_t kExpeditionFromLevel = 1;
// Where the press effect of a hold on the own city shows, beside the city's centre.
const engine::Vector3 kCityPressOffset(-0.5f, 0.0f, 0.5f);

enum class HoldKind : int32_t { OwnCity = 1, Building = 2 };

}  // namespace

void TroopsGuidePath::OnLodChanged(int32_t /*oldLv*/, int32_t newLv) {
  m_currLod = newLv;
  if (emptyLandLongPressFlag) EndEmptyLandLongPress(true);
  // The hold flag stays set while a drag begun by a hold runs, so this drops that drag too.
  if (m_buildEXTroopsBool) ClearBuildEXTroops();
}

// ---- long press on empty land ----

void TroopsGuidePath::StartEmptyLandLongPressUpdate(const engine::Vector3& point) {
  if (IsSinglePointerPress() && m_currLod == kLongPressLevel) {
    emptyLandLongPressTimer = 0.0f;
    pressPoint = point;
    emptyLandLongPressFlag = true;
    return;
  }
  EndEmptyLandLongPress(false);
  FreezeCamera(false);
}

void TroopsGuidePath::EmptyLandLongPressUpdate() {
  if (!emptyLandLongPressFlag) return;
  emptyLandLongPressTimer += engine::Time::DeltaTime();
  if (!emptyLandLongPressEffctDisplayFlag &&
      emptyLandLongPressTimer >= emptyLandLongPressEffctDisplayTimeLimit) {
    emptyLandLongPressEffctDisplayFlag = true;
    KEGUITools::EmitEvent("EVT.CsToLua.WorldMap.EmptyLongPress.Start",
                          guide_marks::PointValue(pressPoint));
  }
  if (emptyLandLongPressTimer < emptyLandLongPressTimeLimit) return;
  if (IsSinglePointerPress()) {
    KEGUITools::EmitEvent3("CSToLuaEvent.EmptyLandLongPressComplete",
                           guide_marks::PointValue(pressPoint),
                           guide_marks::PointValue(PointerPosition()), lua::Value());
  }
  EndEmptyLandLongPress(false);
}

void TroopsGuidePath::EndEmptyLandLongPress(bool cameraMoved) {
  emptyLandLongPressFlag = false;
  emptyLandLongPressEffctDisplayFlag = false;
  emptyLandLongPressTimer = 0.0f;
  pressPoint = engine::Vector3();
  KEGUITools::EmitEvent("EVT.CsToLua.WorldMap.EmptyLongPress.End", lua::Value(cameraMoved));
}

void TroopsGuidePath::OnMapCameraOnPinch(const GEventArgs& /*args*/) {
  if (emptyLandLongPressFlag) EndEmptyLandLongPress(false);
}

void TroopsGuidePath::StartEmptyLandForMainFormation(const GEventArgs& args) {
  if (const auto* record = dynamic_cast<const TroopsMSOPEventArgs*>(&args)) {
    StartEmptyLandLongPressUpdate(record->sp);
  }
}

// ---- hold on the own city or an own building ----

void TroopsGuidePath::OnMapSelfBuidFingerDown(const GEventArgs& args) {
  if (engine::Input::TouchCount() >= 2) {
    ClearBuildEXTroops();
    return;
  }
  const auto* record = dynamic_cast<const TroopsOPEventArgs*>(&args);
  if (!record) return;
  m_buildEXTroopsPathList.clear();
  switch (static_cast<HoldKind>(record->elemType)) {
    case HoldKind::Building:
      if (emptyLandLongPressFlag) EndEmptyLandLongPress(false);
      m_buildEXTroopsStartElemID = record->elemID;
      m_buildEXTroopsStartType = record->elemType;
      m_buildEXTroopsBool = true;
      StartEmptyLandLongPressUpdate(record->sp);
      m_buildEXTroopsPathList = {record->sp, record->ep};
      break;
    case HoldKind::OwnCity: {
      if (emptyLandLongPressFlag) EndEmptyLandLongPress(false);
      m_buildEXTroopsStartType = record->elemType;
      const std::shared_ptr<ProceduralCity> city = World::GetCityByID(record->elemID);
      if (!city || record->elemID != World::GetHotCityID()) {
        ClearBuildEXTroops();
        return;
      }
      m_buildSelectSelfCity = true;
      m_buildEXTroopsBool = true;
      const engine::Vector3 position = city->_worldPosition;
      StartEmptyLandLongPressUpdate(position + kCityPressOffset);
      m_buildEXTroopsPathList = {position, position};
      break;
    }
    default:
      break;
  }
}

// ---- the expedition drag ----

void TroopsGuidePath::BuildEXTroopsUpdate() {
  if (m_currLod < kExpeditionFromLevel) return;
  if (m_buildEXTroopsBool && !m_buildEXTroopsing) {
    m_buildEXTroopsTimer += engine::Time::DeltaTime();
    if (m_buildEXTroopsTimer >= m_buildEXTroopsTimeLimit) {
      if (!IsSinglePointerPress()) {
        ClearBuildEXTroops();
        return;
      }
      DoBuildEXTroopsPath();
    }
  }
  if (!m_buildEXTroopsing) return;
  Ray();
  if (m_buildEXTroopsPathList.size() >= 2) {
    m_buildEXTroopsPathList[1] = hit.point;
    UpdateWithPath(m_buildEXTroopsPathList);
  }
}

void TroopsGuidePath::DoBuildEXTroopsPath() {
  m_buildEXTroopsing = true;
  FreezeCamera(true);
  CreateWithPath(m_buildEXTroopsPathList);
  KEGUITools::EmitEvent("EVT.CSToLua.BuildEXTroopsing", lua::Value(true));
  KEGUITools::EmitEvent("EVT.CsToLua.DragScrollScreen", lua::Value(true));
}

void TroopsGuidePath::DoBuildEXTroopsPathForMainFormation(const GEventArgs& args) {
  const auto* record = dynamic_cast<const TroopsMSOPEventArgs*>(&args);
  if (!record) return;
  // The formation screen's line: the hold, its start id and kind are left as they are.
  m_buildEXTroopsPathList = {record->sp, record->sp};
  m_buildEXTroopsing = true;
  FreezeCamera(true);
  CreateWithPath(m_buildEXTroopsPathList);
}

void TroopsGuidePath::CheckBuildEXTroops(int64_t targetID) {
  if (m_buildSTS) {
    // Released over the own city the drag started from: the expedition is cancelled.
    KEGUITools::EmitEvent("EUI.EmptyLandPopInfo.Close", lua::Value(true));
    KEGUITools::EmitEvent("EUI.MapEmptyLandPopInfo.Close");
    HideGuidePath();
    Clear();
    ClearBuildEXTroops();
    EndEmptyLandLongPress(false);
    return;
  }
  if (m_buildEXTroopsing) {
    KEGUITools::EmitEvent5("EVT.MapTroop.BuildExpedition", lua::Value(m_buildEXTroopsStartElemID),
                           lua::Value(m_buildEXTroopsStartType), lua::Value(targetID),
                           lua::Value(m_targetType), guide_marks::PointValue(hit.point));
  }
  HideGuidePath();
  ClearBuildEXTroops();
}

void TroopsGuidePath::ClearBuildEXTroops() {
  m_buildEXTroopsBool = false;
  m_buildEXTroopsing = false;
  m_buildSelectSelfCity = false;
  m_buildSTS = false;
  m_buildEXTroopsStartElemID = -1;
  m_buildEXTroopsStartType = -1;
  m_buildEXTroopsTimer = 0.0f;
  m_buildEXTroopsTimeLimit = 1.0f;
  m_buildEXTroopsPathList.clear();
  KEGUITools::EmitEvent("EVT.CSToLua.BuildEXTroopsing", lua::Value(false));
}

}  // namespace orvessa
