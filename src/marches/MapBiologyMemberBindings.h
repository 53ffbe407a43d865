#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MapBiologyPathBindings.h"
#include "marches/Tilod2item_lua.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// The creature base's members as the scripts see them, on the objects of any class of the
// creature tree (MapBiology itself, the marches): shared classes have no bases in the binding
// layer, so each creature class binds them on its own objects, and they reach the class's own
// overrides through the virtual calls.
namespace orvessa::map_biology_binding::detail {

// A creature's data record as the scripts see it: a march's TroopsData with the march's
// members, any other record as a MapBiologyData.
struct CreatureData {
  std::shared_ptr<MapBiologyData> data;
};

}  // namespace orvessa::map_biology_binding::detail

namespace lua {

template <>
struct Stack<orvessa::map_biology_binding::detail::CreatureData>
    : detail::ReadThroughTry<orvessa::map_biology_binding::detail::CreatureData> {
  using CreatureData = orvessa::map_biology_binding::detail::CreatureData;
  static constexpr const char* kExpected = "MapBiologyData";
  static bool Accepts(lua_State* L, int i) {
    return Stack<std::shared_ptr<orvessa::TroopsData>>::Accepts(L, i) ||
           Stack<std::shared_ptr<orvessa::MapBiologyData>>::Accepts(L, i);
  }
  static bool TryRead(lua_State* L, int i, CreatureData& out) {
    std::shared_ptr<orvessa::TroopsData> troops;
    if (Stack<std::shared_ptr<orvessa::TroopsData>>::TryRead(L, i, troops) && troops) {
      out.data = std::move(troops);
      return true;
    }
    return Stack<std::shared_ptr<orvessa::MapBiologyData>>::TryRead(L, i, out.data);
  }
  static void Push(lua_State* L, const CreatureData& value) {
    if (auto troops = std::dynamic_pointer_cast<orvessa::TroopsData>(value.data)) {
      PushShared(L, troops);
    } else {
      PushShared(L, value.data);
    }
  }
};

}  // namespace lua

namespace orvessa {

namespace map_biology_binding {

// The creature base of an object of any creature class: a member a subclass hides in C++ (a
// name it declares again) is still the base's member here, and its overrides still answer.
inline MapBiology& Base(MapBiology& creature) {
  return creature;
}
inline const MapBiology& Base(const MapBiology& creature) {
  return creature;
}

using detail::CreatureData;

// The creature's fields and properties as values.
template <class T>
void BindFields(lua::SharedClassBinder<T>& binder, lua::LuaState& state) {
  binder
      .Property(
          "PrefabState", [](const T& self) { return self.PrefabState; },
          [](T& self, int32_t value) { self.PrefabState = value; })
      .Property(
          "lod", [](const T& self) { return self.lod; },
          [](T& self, int32_t value) { self.lod = value; })
      .Property(
          "lodDistance", [](const T& self) { return self.lodDistance; },
          [](T& self, float value) { self.lodDistance = value; })
      .Property(
          "unitType", [](const T& self) { return Base(self).unitType(); },
          [](T& self, UnitType value) { Base(self).SetUnitType(value); })
      .Property(
          "mapBiologyData", [](const T& self) { return CreatureData{self.mapBiologyData}; },
          [](T& self, const CreatureData& value) { self.mapBiologyData = value.data; })
      .Property(
          "mboScript", [](const T& self) { return self.mboScript.Get(); },
          [](T& self, MapBiologyOperation* mover) {
            self.mboScript = engine::Ref<MapBiologyOperation>(mover);
          })
      // A copy at each read; assigning an array installs a new list.
      .Property(
          "pathPoints", [&state](const T& self) { return Vector3sTable(state, self.pathPoints); },
          [](T& self, const lua::LuaTable& points) {
            self.pathPoints = Vector3sOf(points, 1, "MapBiology.pathPoints");
          })
      .Property(
          "nextPoint", [](const T& self) { return self.nextPoint; },
          [](T& self, const engine::Vector3& point) { self.nextPoint = point; })
      .Property(
          "AutoCalculateDirection", [](const T& self) { return self.AutoCalculateDirection; },
          [](T& self, bool value) { self.AutoCalculateDirection = value; })
      .Property(
          "loadPrefabOver", [](const T& self) { return self.loadPrefabOver; },
          [](T& self, bool value) { self.loadPrefabOver = value; })
      .Property("ItemObj", [](const T& self) { return Base(self).ItemObj(); })
      .Property("ItemTran", [](const T& self) { return Base(self).ItemTran(); })
      .Property("Tilod2item", [](const T& self) { return Base(self).Tilod2item(); });
}

// Turning, status, looks, sight, listeners and the life cycle the base adds.
template <class T>
void BindOperations(lua::SharedClassBinder<T>& binder, lua::LuaState& state) {
  using Anim = EnumTexSheetAnimType;
  binder
      .Method("ReadyState", [](const T& self) { return Base(self).ReadyState(); })
      // A light creature of the world registry, or a listener made on the engine side.
      .Method(
          "AddMovingListener",
          [](T& self, const std::shared_ptr<ProceduralCreature>& creature) {
            Base(self).AddMovingListener(creature);
          },
          [](T& self, const std::shared_ptr<IUnitMovingHandler>& handler) {
            Base(self).AddMovingListener(handler);
          })
      .Method("SelectState", [](T& self) { Base(self).SelectState(); })
      .Method("Hide", [](T& self) { Base(self).Hide(); })
      .Method("LodHide", [](T& self) { Base(self).LodHide(); })
      .Method("View", [](T& self, bool isCalculationPath) { Base(self).View(isCalculationPath); })
      .Method("UpdateBattleTarget",
              [](T& self, int64_t battleTarget) { Base(self).UpdateBattleTarget(battleTarget); })
      .Method("DireDeviationBeyond",
              [](const T& self, float dire1, float dire2) {
                return Base(self).DireDeviationBeyond(dire1, dire2);
              })
      .Method("TurnTo", [](T& self, float dire,
                           bool isPlayWalkAnim) { Base(self).TurnTo(dire, isPlayWalkAnim); })
      .Method("DoTurnTo", [](T& self, float dire,
                             bool isPlayWalkAnim) { Base(self).DoTurnTo(dire, isPlayWalkAnim); })
      .Method("TurnToImmediate", [](T& self) { Base(self).TurnToImmediate(); })
      .Method("ChangedStatus", [](T& self, int32_t status,
                                  bool isInit) { Base(self).ChangedStatus(status, isInit); })
      .Method(
          "DoAutoCalculateDirection",
          [](T& self, const engine::Vector3& point) { Base(self).DoAutoCalculateDirection(point); })
      .Method("CheckLodOnCreated", [](T& self) { Base(self).CheckLodOnCreated(); })
      .Method("SwithShadowMode",
              [](T& self, bool bSimpleShadow) { Base(self).SwithShadowMode(bSimpleShadow); })
      .Method("ShiftDestroy", [](T& self) { Base(self).ShiftDestroy(); })
      .Method("SetUnitType", [](T& self, UnitType value) { Base(self).SetUnitType(value); })
      .Method("GetUnitType", [](const T& self) { return Base(self).GetUnitType(); })
      .Method("GetTroopsUnits",
              [&state](const T& self) { return TableOf(state, Base(self).GetTroopsUnits()); })
      .Method("GetCorrectionPoints",
              [&state](const T& self) {
                return Vector3sTable(state, Base(self).GetCorrectionPoints());
              })
      .Method("SetLoadPrefabOverCallback",
              [](T& self, const std::function<void()>& callback) {
                Base(self).SetLoadPrefabOverCallback(callback);
              })
      .Method("SetMapBiologyData",
              [](T& self, const CreatureData& data) { Base(self).SetMapBiologyData(data.data); })
      .Method("GetObject", [](const T& self) { return Base(self).GetObject(); })
      .Method("GetPosition", [](const T& self) { return Base(self).GetPosition(); })
      .Method("GetCurrPosition", [](const T& self) { return Base(self).GetCurrPosition(); })
      .Method("OnFingerDown", [](T& self, int64_t id) { Base(self).OnFingerDown(id); })
      .Method("OnDoubleClick", [](T& self, int64_t id) { Base(self).OnDoubleClick(id); })
      .Method("PlayAnimByStatus", [](T& self, int32_t status,
                                     bool force) { Base(self).PlayAnimByStatus(status, force); })
      .Method("PlayAnimByAnimType",
              [](T& self, Anim animType, bool force) {
                Base(self).PlayAnimByAnimType(animType, force);
              })
      .Method("ForceSetAnim", [](T& self, Anim animType) { Base(self).ForceSetAnim(animType); })
      .Method("SetColor", [](T& self, const engine::Color& color) { Base(self).SetColor(color); })
      .Method("SetDirection",
              [](T& self, float dire, float wantDire) { Base(self).SetDirection(dire, wantDire); })
      .Method("DoSwitchLod", [](T& self, int32_t newLod) { Base(self).DoSwitchLod(newLod); })
      .Method("DoLod1", [](T& self) { Base(self).DoLod1(); })
      .Method("DoLod2", [](T& self) { Base(self).DoLod2(); })
      .Method("DoLod3", [](T& self) { Base(self).DoLod3(); });
}

// Every member of the creature base, with its path members, on the objects of T (a creature
// class): the binding of each class of the creature tree runs it after the element's members.
template <class T>
void BindMapBiologyMembers(lua::SharedClassBinder<T>& binder, lua::LuaState& state) {
  using M = MapBiology;
  binder
      .StaticField(
          "BattleLog", [] { return M::BattleLog; }, [](int32_t level) { M::BattleLog = level; })
      .Static("AnimTypeOfStatus", [](int32_t status) { return M::AnimTypeOfStatus(status); });
  BindFields(binder, state);
  BindOperations(binder, state);
  map_biology_paths_binding::BindMapBiologyPathMembers(binder);
}

}  // namespace map_biology_binding

}  // namespace orvessa
