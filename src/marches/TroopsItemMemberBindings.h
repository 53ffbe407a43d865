#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/lua/bindings/ScriptLists.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItemStatusBindings.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa::troops_item_binding {

// The unit records of an array of TroopsUnitData; none for nil (the formation builder lays the
// march out then). An entry of another kind is the argument error of SetTroopsUnits.
std::optional<TroopsItem::UnitRecords> RecordsOf(const lua::LuaTable& table);

// Creation, units, zoom, destruction and the script relays.
template <class T>
void BindOwnMembers(lua::SharedClassBinder<T>& binder) {
  binder
      .Method("SetTroopsData",
              [](T& self, const std::shared_ptr<TroopsData>& data) { self.SetTroopsData(data); })
      .Method("SetTroopsUnits",
              [](T& self, bool isInit, const lua::LuaTable& records, const engine::Vector3& scale,
                 const lua::LuaFunction& callback, bool formCache) {
                const std::optional<typename T::UnitRecords> list = RecordsOf(records);
                typename T::Callback onComplete;
                if (!callback.IsEmpty()) onComplete = [callback] { callback.Call({}); };
                self.SetTroopsUnits(isInit, list ? &*list : nullptr, scale, onComplete, formCache);
              })
      .Method("SetTransportUnit", [](T& self, bool isInit) { self.SetTransportUnit(isInit); })
      .Method("IsCanUseSimply", [](const T& self) { return self.IsCanUseSimply(); })
      .Method("UpdateSimplyMode", [](T& self) { return self.UpdateSimplyMode(); })
      .Method("OnSightDistanceChanged",
              [](T& self, float distance) { self.OnSightDistanceChanged(distance); })
      .Method("DoLodByDist",
              [](T& self, float distance, bool force) { self.DoLodByDist(distance, force); })
      .Method("WaitDestroyHide", [](T& self) { self.WaitDestroyHide(); })
      .Method("DelayShiftDestroyOver", [](T& self) { self.DelayShiftDestroyOver(); })
      .Method("SelectTarget",
              [](T& self, int64_t targetId, int32_t targetType, const engine::Vector3& position) {
                self.SelectTarget(targetId, targetType, position);
              })
      // One name, two members: a point is touch control's relay to the script's "Move"; a
      // path (an array of Vector3) with a position is the creature's walk along it.
      .Method(
          "Move", [](T& self, const engine::Vector3& targetPoint) { self.Move(targetPoint); },
          [](T& self, const lua::LuaTable& newPath, const engine::Vector3& currPosition) {
            self.Move(Vector3sOf(newPath, 2, "Move"), currPosition);
          })
      .Method("OnDrag", [](T& self) { self.OnDrag(); })
      .Method("ReleasesSelect", [](T& self) { self.ReleasesSelect(); });
}

// The march's fields and properties as values.
template <class T>
void BindOwnFields(lua::SharedClassBinder<T>& binder) {
  binder
      .Property(
          "IsDelayDestory", [](const T& self) { return self.IsDelayDestory(); },
          [](T& self, bool value) { self.SetIsDelayDestory(value); })
      .Property("RowNumber", [](const T& self) { return self.RowNumber(); })
      .Property("MatrixNumber", [](const T& self) { return self.MatrixNumber(); })
      .Property("isSimplyMode", [](const T& self) { return self.isSimplyMode(); })
      .Property("troopsData", [](const T& self) { return self.troopsData(); })
      .Property(
          "recordSoliderNumWhenUnfold",
          [](const T& self) { return self.recordSoliderNumWhenUnfold; },
          [](T& self, int32_t value) { self.recordSoliderNumWhenUnfold = value; })
      .Property(
          "targetID", [](const T& self) { return self.targetID; },
          [](T& self, int64_t value) { self.targetID = value; })
      .Property(
          "targetType", [](const T& self) { return self.targetType; },
          [](T& self, const std::string& value) { self.targetType = value; })
      .Property(
          "endPointCheckDistance", [](const T& self) { return self.endPointCheckDistance; },
          [](T& self, float value) { self.endPointCheckDistance = value; })
      .Property(
          "m_isDeadUnitOnBattle", [](const T& self) { return self.m_isDeadUnitOnBattle; },
          [](T& self, bool value) { self.m_isDeadUnitOnBattle = value; })
      .Property(
          "currFormationState", [](const T& self) { return self.currFormationState; },
          [](T& self, int32_t value) { self.currFormationState = value; })
      .Property(
          "m_tempUnitMoveDist", [](const T& self) { return self.m_tempUnitMoveDist; },
          [](T& self, float value) { self.m_tempUnitMoveDist = value; })
      .Property(
          "m_tempFormationIndex", [](const T& self) { return self.m_tempFormationIndex; },
          [](T& self, int32_t value) { self.m_tempFormationIndex = value; });
}

// Every member a march adds to the creature's: its own members and fields, then the status
// members. Bound on the march's class table and on those of its subclasses (`T`), after the
// element's and the creature's members.
template <class T>
void BindTroopsItemMembers(lua::SharedClassBinder<T>& binder) {
  BindOwnMembers(binder);
  BindOwnFields(binder);
  BindTroopsItemStatus(binder);
}

}  // namespace orvessa::troops_item_binding
