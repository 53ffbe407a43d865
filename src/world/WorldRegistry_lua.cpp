#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marches/MapBiologyBindings.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Reference.h"
#include "world/WorldBindings.h"

namespace orvessa {

namespace {

// A streamed object as a value the call layer passes to a script function: pushed once as its
// own class, then held by reference.
lua::Value RegistryObjectValue(lua::LuaState& state,
                               const std::shared_ptr<ProceduralBase>& object) {
  lua_State* L = state.Raw();
  if (!L || !object) return lua::Value();
  luaL_checkstack(L, 1, "world object");
  lua::Stack<std::shared_ptr<ProceduralBase>>::Push(L, object);
  return lua::Value::Userdata(lua::Reference::FromTop(L));
}

// Calls `action` with each object; nothing for nil.
template <class T>
std::function<void(const std::shared_ptr<T>&)> ScriptObjectAction(lua::LuaState& state,
                                                                  const lua::LuaFunction& action) {
  if (action.IsEmpty()) return {};
  return [&state, action](const std::shared_ptr<T>& object) {
    action.Call({RegistryObjectValue(state, object)});
  };
}

std::vector<std::shared_ptr<ProceduralLua>> CityListOfWorld() {
  const std::vector<std::shared_ptr<ProceduralCity>> cities = World::GetCityList();
  return {cities.begin(), cities.end()};
}

lua::LuaTable OrEmpty(const std::optional<lua::LuaTable>& table) {
  return table.value_or(lua::LuaTable());
}

// The own city, the cities, the elements and monsters, the registry's statics and the parameter
// readers of map objects: statics on the class table.
void BindRegistryStatics(WorldBinder& binder, lua::LuaState& state) {
  binder
      .StaticField(
          "HotCityID", [] { return World::HotCityID; }, [](int64_t id) { World::HotCityID = id; })
      .Static("GetHotCityID", &World::GetHotCityID)
      .Static("SetHotCityID", &World::SetHotCityID)
      .Static("SetHotCityPos", &World::SetHotCityPos)
      .StaticField("HotCityPos", &World::HotCityPos, &World::SetHotCityPos)
      .Static("GetHotCity", &World::GetHotCity)
      .StaticField("HotCity", &World::HotCity)
      // The script table may be left out in every add.
      .Static("AddCity",
              [](int64_t id, const lua::LuaTable& param,
                 const std::optional<lua::LuaTable>& scriptTab) {
                World::AddCity(id, param, OrEmpty(scriptTab));
              })
      .Static("AddCityBatch", &World::AddCityBatch)
      .Static("RemoveCity", &World::RemoveCity)
      .Static("RemoveCityBatch", &World::RemoveCityBatch)
      .Static("GetCityByID", &World::GetCityByID)
      .Static("GetCityObject", &World::GetCityObject)
      .Static("GetCityScript",
              [](int64_t id) -> std::optional<lua::LuaTable> {
                lua::LuaTable script = World::GetCityScript(id);
                if (!script.IsValid()) return std::nullopt;
                return script;
              })
      .Static("ChangeCity", &World::ChangeCity)
      .Static("ChangeCityData", &World::ChangeCityData)
      .StaticField("CityCount", &World::CityCount)
      .Static("GetCityNum", &World::GetCityNum)
      // An array of the cities, in the order they were added.
      .Static("GetCityList", &CityListOfWorld)
      // The action gets each city.
      .Static("ForeachCity",
              [&state](const lua::LuaFunction& action) {
                World::ForeachCity(ScriptObjectAction<ProceduralCity>(state, action));
              })
      .Static("ForeachCityInGroup",
              [&state](int32_t tileKey, const lua::LuaFunction& action) {
                World::ForeachCityInGroup(tileKey,
                                          ScriptObjectAction<ProceduralCity>(state, action));
              })
      .Static("AddElement",
              [](int64_t id, const lua::LuaTable& param,
                 const std::optional<lua::LuaTable>& scriptTab) {
                World::AddElement(id, param, OrEmpty(scriptTab));
              })
      .Static("AddElementBatch", &World::AddElementBatch)
      // The unit type is a UnitType value (UnitType.Monster).
      .Static(
          "AddBiology",
          [](int64_t id, const lua::LuaTable& param, const std::optional<lua::LuaTable>& scriptTab,
             UnitType unitType) { World::AddBiology(id, param, OrEmpty(scriptTab), unitType); })
      .Static("AddBiologyBatch", &World::AddBiologyBatch)
      .Static("RemoveElement", &World::RemoveElement)
      .Static("RemoveElementBatch", &World::RemoveElementBatch)
      .Static("RemoveBiologyBatch", &World::RemoveBiologyBatch)
      .Static("GetMonster", &World::GetMonster)
      .Static("GetElementObject", &World::GetElementObject)
      .Static("GetElementInstance", &World::GetElementInstance)
      .Static("GetElementScript",
              [](int64_t id) -> std::optional<lua::LuaTable> {
                lua::LuaTable script = World::GetElementScript(id);
                if (!script.IsValid()) return std::nullopt;
                return script;
              })
      .Static("HasElementFlag", &World::HasElementFlag)
      .Static("GetElementById", &World::GetElementById)
      .Static("ChangeElementPos", &World::ChangeElementPos)
      .Static("ChangeElementData", &World::ChangeElementData)
      .Static("ChangeElemAndUpdate", &World::ChangeElemAndUpdate)
      // {k = "MonsterTurn", v = degrees}: the map creature of the id turns.
      .Static("ChangeElement", &World::ChangeElement)
      // A map creature (nil: nothing) and a table {postions = {{x, y}, ...}}.
      .Static("MoveByPath", &World::MoveByPath)
      .Static("GetElementNum", &World::GetElementNum)
      .Static("GetMonsterNum", &World::GetMonsterNum)
      .Static("GetCreatureNum", &World::GetCreatureNum)
      .Static("IsMoveableGroup", &World::IsMoveableGroup)
      .Static("GetMovableGroup", &World::GetMovableGroup)
      .Static("GetProceduralGroup", &World::GetProceduralGroup)
      // Any scripted map object (a city, an element, ...); nil does nothing.
      .Static("LoadParamCommon",
              [](const std::shared_ptr<ProceduralLua>& obj, const lua::LuaTable& param) {
                if (obj) World::LoadParamCommon(*obj, param);
              })
      .Static("LoadMonsterCommon",
              [](const std::shared_ptr<ProceduralLua>& obj, const lua::LuaTable& param) {
                if (obj) World::LoadMonsterCommon(*obj, param);
              })
      .Static("ParseCityParam",
              [](const std::shared_ptr<ProceduralCity>& city, const lua::LuaTable& param) {
                if (city) World::ParseCityParam(*city, param);
              })
      .StaticField("EffectTipKey", [] { return World::EffectTipKey; })
      .StaticField("DynmaicCreatureKey", [] { return World::DynmaicCreatureKey; })
      .StaticField(
          "CreatureMaxID", [] { return World::CreatureMaxID; },
          [](int64_t id) { World::CreatureMaxID = id; })
      // The dynamic creatures; loadedEvt may be left out (no event).
      .Static("ShowCreature",
              [](const std::string& prefab, int32_t x, int32_t y, float scale,
                 const std::optional<std::string>& loadedEvt) {
                return World::ShowCreature(prefab, x, y, scale, loadedEvt.value_or(""));
              })
      .Static("MoveCreature", [](int64_t id, int32_t x, int32_t y,
                                 float scale) { World::MoveCreature(id, x, y, scale); })
      .Static("HideCreature", &World::HideCreature)
      .Static("BindCreature", &World::BindCreature)
      .Static("UpdateCreature", &World::UpdateCreature)
      // endCall may be nil; removeTiles may be left out (true).
      .Static("ClearMap",
              [](const std::optional<lua::LuaFunction>& endCall, std::optional<bool> removeTiles) {
                World::ClearMap(endCall.value_or(lua::LuaFunction()), removeTiles.value_or(true));
              });
}

// The creature groups and clearing: called on the object (World.Instance) with ':'.
void BindRegistryInstanceMembers(WorldBinder& binder, lua::LuaState& state) {
  binder
      // Map coordinates (the creature is always in sight at (0, 0)), or a world position with
      // the always-in-sight flag; loadedEvt may be left out (no event).
      .Method(
          "AddCreature",
          [](World& world, const std::string& group, int64_t id, int32_t x, int32_t y,
             const std::string& prefab, float scale, const std::optional<std::string>& loadedEvt) {
            return world.AddCreature(group, id, x, y, prefab, scale, loadedEvt.value_or(""));
          },
          [](World& world, const std::string& group, int64_t id,
             const engine::Vector3& worldPosition, const std::string& prefab, float scale,
             const std::optional<std::string>& loadedEvt, std::optional<bool> alwaysInSight) {
            return world.AddCreature(group, id, worldPosition, prefab, scale,
                                     loadedEvt.value_or(""), alwaysInSight.value_or(false));
          })
      .Method("MoveCreature",
              [](World& world, const std::string& group, int64_t id, int32_t x, int32_t y,
                 float scale) { world.MoveCreature(group, id, x, y, scale); })
      .Method("RemoveCreature", &World::RemoveCreature)
      .Method("RemoveCreatureSimple", &World::RemoveCreatureSimple)
      .Method("RemoveCreatureByID", &World::RemoveCreatureByID)
      .Method("GetCreatureByID", &World::GetCreatureByID)
      .Method("GetCreatureGroup", &World::GetCreatureGroup)
      // The action gets each creature.
      .Method("ForeachCreature",
              [&state](World& world, const lua::LuaFunction& action) {
                world.ForeachCreature(ScriptObjectAction<ProceduralCreature>(state, action));
              })
      .Method("ClearAll", &World::ClearAll);
}

}  // namespace

void BindWorldRegistry(WorldBinder& binder, lua::LuaState& state) {
  BindRegistryStatics(binder, state);
  BindRegistryInstanceMembers(binder, state);
}

}  // namespace orvessa
