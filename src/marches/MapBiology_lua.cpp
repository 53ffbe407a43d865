#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/MapBiologyOperation.h"
#include "marches/MarchesSubsystem.h"
#include "marches/Tilod2item_lua.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa::map_biology_binding {

// A creature's data record as the scripts see it: a march's TroopsData with the march's
// members, any other record as a MapBiologyData.
struct CreatureData {
  std::shared_ptr<MapBiologyData> data;
};

}  // namespace orvessa::map_biology_binding

namespace lua {

template <>
struct Stack<orvessa::map_biology_binding::CreatureData>
    : detail::ReadThroughTry<orvessa::map_biology_binding::CreatureData> {
  using CreatureData = orvessa::map_biology_binding::CreatureData;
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

// The creature's fields and properties as values.
void BindFields(MapBiologyBinder& binder, lua::LuaState& state) {
  using M = MapBiology;
  binder
      .Property(
          "PrefabState", [](const M& self) { return self.PrefabState; },
          [](M& self, int32_t value) { self.PrefabState = value; })
      .Property(
          "lod", [](const M& self) { return self.lod; },
          [](M& self, int32_t value) { self.lod = value; })
      .Property(
          "lodDistance", [](const M& self) { return self.lodDistance; },
          [](M& self, float value) { self.lodDistance = value; })
      .Property(
          "unitType", [](const M& self) { return self.unitType(); },
          [](M& self, UnitType value) { self.SetUnitType(value); })
      .Property(
          "mapBiologyData", [](const M& self) { return CreatureData{self.mapBiologyData}; },
          [](M& self, const CreatureData& value) { self.mapBiologyData = value.data; })
      .Property(
          "mboScript", [](const M& self) { return self.mboScript.Get(); },
          [](M& self, MapBiologyOperation* mover) {
            self.mboScript = engine::Ref<MapBiologyOperation>(mover);
          })
      // A copy at each read; assigning an array installs a new list.
      .Property(
          "pathPoints", [&state](const M& self) { return Vector3sTable(state, self.pathPoints); },
          [](M& self, const lua::LuaTable& points) {
            self.pathPoints = Vector3sOf(points, 1, "MapBiology.pathPoints");
          })
      .Property(
          "nextPoint", [](const M& self) { return self.nextPoint; },
          [](M& self, const engine::Vector3& point) { self.nextPoint = point; })
      .Property(
          "AutoCalculateDirection", [](const M& self) { return self.AutoCalculateDirection; },
          [](M& self, bool value) { self.AutoCalculateDirection = value; })
      .Property(
          "loadPrefabOver", [](const M& self) { return self.loadPrefabOver; },
          [](M& self, bool value) { self.loadPrefabOver = value; })
      .Property("ItemObj", [](const M& self) { return self.ItemObj(); })
      .Property("ItemTran", [](const M& self) { return self.ItemTran(); })
      .Property("Tilod2item", [](const M& self) { return self.Tilod2item(); });
}

// Turning, status, looks, sight, listeners and the life cycle the base adds.
void BindOperations(MapBiologyBinder& binder, lua::LuaState& state) {
  using M = MapBiology;
  using Anim = EnumTexSheetAnimType;
  binder
      .Method("ReadyState", [](const M& self) { return self.ReadyState(); })
      // A light creature of the world registry, or a listener made on the engine side.
      .Method(
          "AddMovingListener",
          [](M& self, const std::shared_ptr<ProceduralCreature>& creature) {
            self.AddMovingListener(creature);
          },
          [](M& self, const std::shared_ptr<IUnitMovingHandler>& handler) {
            self.AddMovingListener(handler);
          })
      .Method("SelectState", [](M& self) { self.SelectState(); })
      .Method("Hide", [](M& self) { self.Hide(); })
      .Method("LodHide", [](M& self) { self.LodHide(); })
      .Method("View", [](M& self, bool isCalculationPath) { self.View(isCalculationPath); })
      .Method("UpdateBattleTarget",
              [](M& self, int64_t battleTarget) { self.UpdateBattleTarget(battleTarget); })
      .Method("DireDeviationBeyond",
              [](const M& self, float dire1, float dire2) {
                return self.DireDeviationBeyond(dire1, dire2);
              })
      .Method("TurnTo",
              [](M& self, float dire, bool isPlayWalkAnim) { self.TurnTo(dire, isPlayWalkAnim); })
      .Method("DoTurnTo",
              [](M& self, float dire, bool isPlayWalkAnim) { self.DoTurnTo(dire, isPlayWalkAnim); })
      .Method("TurnToImmediate", [](M& self) { self.TurnToImmediate(); })
      .Method("ChangedStatus",
              [](M& self, int32_t status, bool isInit) { self.ChangedStatus(status, isInit); })
      .Method("DoAutoCalculateDirection",
              [](M& self, const engine::Vector3& point) { self.DoAutoCalculateDirection(point); })
      .Method("CheckLodOnCreated", [](M& self) { self.CheckLodOnCreated(); })
      .Method("SwithShadowMode",
              [](M& self, bool bSimpleShadow) { self.SwithShadowMode(bSimpleShadow); })
      .Method("ShiftDestroy", [](M& self) { self.ShiftDestroy(); })
      .Method("SetUnitType", [](M& self, UnitType value) { self.SetUnitType(value); })
      .Method("GetUnitType", [](const M& self) { return self.GetUnitType(); })
      .Method("GetTroopsUnits",
              [&state](const M& self) { return TableOf(state, self.GetTroopsUnits()); })
      .Method("GetCorrectionPoints",
              [&state](const M& self) { return Vector3sTable(state, self.GetCorrectionPoints()); })
      .Method("SetLoadPrefabOverCallback",
              [](M& self, const std::function<void()>& callback) {
                self.SetLoadPrefabOverCallback(callback);
              })
      .Method("SetMapBiologyData",
              [](M& self, const CreatureData& data) { self.SetMapBiologyData(data.data); })
      .Method("GetObject", [](const M& self) { return self.GetObject(); })
      .Method("GetPosition", [](const M& self) { return self.GetPosition(); })
      .Method("GetCurrPosition", [](const M& self) { return self.GetCurrPosition(); })
      .Method("OnFingerDown", [](M& self, int64_t id) { self.OnFingerDown(id); })
      .Method("OnDoubleClick", [](M& self, int64_t id) { self.OnDoubleClick(id); })
      .Method("PlayAnimByStatus",
              [](M& self, int32_t status, bool force) { self.PlayAnimByStatus(status, force); })
      .Method("PlayAnimByAnimType",
              [](M& self, Anim animType, bool force) { self.PlayAnimByAnimType(animType, force); })
      .Method("ForceSetAnim", [](M& self, Anim animType) { self.ForceSetAnim(animType); })
      .Method("SetColor", [](M& self, const engine::Color& color) { self.SetColor(color); })
      .Method("SetDirection",
              [](M& self, float dire, float wantDire) { self.SetDirection(dire, wantDire); })
      .Method("DoSwitchLod", [](M& self, int32_t newLod) { self.DoSwitchLod(newLod); })
      .Method("DoLod1", [](M& self) { self.DoLod1(); })
      .Method("DoLod2", [](M& self) { self.DoLod2(); })
      .Method("DoLod3", [](M& self) { self.DoLod3(); });
}

}  // namespace map_biology_binding

// A creature made with New belongs to no registry; the managers make the real ones. A creature
// has every member of a map element (its overrides answer) and its own; the path members come
// from BindMapBiologyPaths.
void RegisterMapBiology(lua::LuaState& state) {
  using M = MapBiology;
  procedural_family::JoinProceduralFamily<M>();
  MapBiologyBinder binder(state, "MapBiology");
  procedural_bindings::BindProceduralElememtMembers(binder);
  binder
      .Static(
          "New", [] { return std::make_shared<M>(); },
          [](int32_t x, int32_t z) { return std::make_shared<M>(x, z); })
      .StaticField(
          "BattleLog", [] { return M::BattleLog; }, [](int32_t level) { M::BattleLog = level; })
      .StaticField("NonePoint", [] { return M::NonePoint; })
      .Static("AnimTypeOfStatus", [](int32_t status) { return M::AnimTypeOfStatus(status); });
  map_biology_binding::BindFields(binder, state);
  map_biology_binding::BindOperations(binder, state);
  BindMapBiologyPaths(binder);
}

}  // namespace orvessa
