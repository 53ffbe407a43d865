/*
 * Publishes the view side of World to Lua: configuration values, tile and visibility calls, focus
 * queries and diagnostics. BindWorldView registers one enum on the Lua state and then passes the
 * class binder through four helpers, one for each group. Small converters carry objects, id sets
 * and callbacks between Lua values and C++ types. Several bound lambdas keep a reference to the
 * Lua state, so the state has to outlive the bindings and the actions made from them.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/ValueStack.h"
#include "world/WorldBindings.h"
#include "world/WorldFocusListener.h"

namespace orvessa {

namespace {

using ObjectAction = std::function<void(const std::shared_ptr<ProceduralLua>&)>;

// A streamed object as a script value, of its own class; nil for none.
lua::Value ObjectValue(lua::LuaState& state, const std::shared_ptr<ProceduralLua>& object) {
  lua_State* L = state.Raw();
  // A missing Lua state gives nil just as a missing object does, so nothing below touches a null
  // state.
  if (!L || !object) return {};
  // Reserves the slot for the push; luaL_checkstack raises a Lua error carrying this text when the
  // stack cannot grow.
  luaL_checkstack(L, 1, "World object");
  lua::Stack<std::shared_ptr<ProceduralLua>>::Push(L, object);
  // The value is read while the object is still on top of the stack, and the pop then leaves the
  // stack at the height it had on entry.
  lua::Value value = lua::ReadValue(L, -1);
  lua_pop(L, 1);
  return value;
}

// A Lua function of one object as the C++ action; nil gives no action.
ObjectAction ActionOf(lua::LuaState& state, const std::optional<lua::LuaFunction>& function) {
  // The empty action matters to the receivers: ForeachVisables returns at once on it, while
  // UpdatePermanent still walks its objects and only skips the call.
  if (!function || function->IsEmpty()) return nullptr;
  // The function is copied into the action, but the state is held by reference and must live as
  // long as the action does.
  return [&state, f = *function](const std::shared_ptr<ProceduralLua>& object) {
    f.Call({ObjectValue(state, object)});
  };
}

// The ids as an array, in ascending order.
lua::LuaTable IdsTable(lua::LuaState& state, const std::set<int64_t>& ids) {
  lua::LuaTable table = state.NewTable();
  int64_t position = 0;
  // The position is raised before use because Lua arrays start at 1: the set {3, 7} becomes [1] =
  // 3, [2] = 7.
  for (const int64_t id : ids) table.Set(++position, lua::Value(id));
  return table;
}

// The whole numbers of an array; other entries are skipped.
std::set<int64_t> IdsOf(const lua::LuaTable& table) {
  // The set drops duplicates and sorts: {5, "x", 2, 5} is stored as 2 and 5, and reading
  // TestMonsters back gives {2, 5}.
  std::set<int64_t> ids;
  const int64_t count = table.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value item = table.Get(i);
    // Tests for the integer kind, which is a different test from the IsNumber check in
    // SetTestMonster, so the two ways of setting the ids need not accept the same entries.
    if (item.GetKind() == lua::Value::Kind::Integer) ids.insert(item.AsInteger());
  }
  return ids;
}

// A float static as a read-write field.
template <float* Setting>
void FloatField(WorldBinder& binder, const char* name) {
  // The address is a template argument, so neither lambda captures anything and each setting gets
  // its own pair. It has to name a variable with static storage.
  binder.StaticField(
      name, [] { return *Setting; }, [](float value) { *Setting = value; });
}

void BindConfiguration(WorldBinder& binder, lua::LuaState& state) {
  binder.Static("SetConfig", &World::SetConfig)
      .Static("SetWorldTileCount", &World::SetWorldTileCount)
      .StaticField(
          "CurrentTileDefine", [] { return World::CurrentTileDefine; },
          [](const std::string& name) { World::CurrentTileDefine = name; })
      .StaticField(
          "CurrentMapName", [] { return World::CurrentMapName; },
          [](const std::string& name) { World::CurrentMapName = name; })
      // An array of the ids, in ascending order; assigning an array replaces them.
      .StaticField(
          "TestMonsters", [&state] { return IdsTable(state, World::TestMonsters); },
          [](const lua::LuaTable& ids) { World::TestMonsters = IdsOf(ids); })
      .Property("RaiseElementRadius", &World::RaiseElementRadius, &World::SetRaiseElementRadius)
      // Write only: reading gives nil.
      .Property(
          "ElementFocusCheckRadius", [](const World&) { return lua::Value(); },
          [](World& world, float radius) { world.SetElementFocusCheckRadius(radius); })
      // The camera-raise switch: reading gives a function of one flag (nil while none is set),
      // assigning a function or nil replaces it.
      .Property(
          "EnableCameraBounceHeight",
          [&state](const World& world) -> lua::Value {
            if (!world.EnableCameraBounceHeight || !state.Raw()) return {};
            // The pushed function owns a copy of the switch. A script that keeps it goes on
            // calling that copy, even after the property has been assigned something else.
            lua::PushFunction(
                state.Raw(), "World.EnableCameraBounceHeight",
                [raise = world.EnableCameraBounceHeight](bool enabled) { raise(enabled); });
            lua::Value value = lua::ReadValue(state.Raw(), -1);
            lua_pop(state.Raw(), 1);
            return value;
          },
          [](World& world, const std::function<void(bool)>& raise) {
            // Replaces the stored switch as a whole; an empty one makes the getter above answer
            // nil.
            world.EnableCameraBounceHeight = raise;
          })
      // The focus-area listener: reading gives a function of (object, area id, kind) (nil while
      // none is set); assigning a function of (the object's script table or nil, area id, kind)
      // or nil replaces it.
      .Property(
          "OnFocusAreaChanged",
          [&state](const World& world) -> lua::Value {
            if (!world.OnFocusAreaChanged || !state.Raw()) return {};
            // As with the camera switch, the listener is copied into the Lua function, so a later
            // assignment does not alter a function already read.
            lua::PushFunction(state.Raw(), "World.OnFocusAreaChanged",
                              [listener = world.OnFocusAreaChanged](
                                  const std::shared_ptr<ProceduralLua>& object, int32_t areaId,
                                  int32_t kind) { listener(object, areaId, kind); });
            lua::Value value = lua::ReadValue(state.Raw(), -1);
            lua_pop(state.Raw(), 1);
            return value;
          },
          [](World& world, const std::optional<lua::LuaFunction>& function) {
            // A nil assignment arrives as an empty optional and is turned into an empty
            // LuaFunction, so the listener factory receives a function object in both cases.
            world.OnFocusAreaChanged =
                WorldFocusListener::Of(function.value_or(lua::LuaFunction()));
          });
  FloatField<&World::DistBuildSelectable>(binder, "DistBuildSelectable");
  FloatField<&World::CitySize>(binder, "CitySize");
  FloatField<&World::ElementSize>(binder, "ElementSize");
  FloatField<&World::ElementSizeLittle>(binder, "ElementSizeLittle");
  FloatField<&World::MonsterSize>(binder, "MonsterSize");
  FloatField<&World::MonsterBossSize>(binder, "MonsterBossSize");
  // This and the next two distances are the circle radii that CollectForestCircle picks by element
  // size. They are read as each circle is collected, so a new value does not change circles
  // already in the list.
  FloatField<&World::CityOccupyingDistance>(binder, "CityOccupyingDistance");
  FloatField<&World::ElemOccupyingDistance>(binder, "ElemOccupyingDistance");
  FloatField<&World::ElemLittleOccupyingDistance>(binder, "ElemLittleOccupyingDistance");
  FloatField<&World::MonsterBossOccupyingDistance>(binder, "MonsterBossOccupyingDistance");
  FloatField<&World::GridCheckMinDistacne>(binder, "GridCheckMinDistacne");
}

void BindVisibles(WorldBinder& binder, lua::LuaState& state) {
  binder.Method("GenerateTile", &World::GenerateTile)
      .Method("DestroyTile", &World::DestroyTile)
      .Method("RefreshTile", &World::RefreshTile)
      .Static("OnLodChanged", &World::OnLodChanged)
      .Method("RefreshVisablesElement", &World::RefreshVisablesElement)
      .Static(
          "UpdateTileForce",
          [](std::optional<bool> checkLod) { World::UpdateTileForce(checkLod.value_or(false)); })
      .Static("IsInSight", &World::IsInSight)
      .Static("IsVisiableLoaded", &World::IsVisiableLoaded)
      // The callbacks may be nil.
      .Static("UpdateActivedTiles",
              [](const std::optional<lua::LuaFunction>& callback) {
                // Nil becomes an empty function, on which UpdateActivedTiles returns without doing
                // anything.
                World::UpdateActivedTiles(callback.value_or(lua::LuaFunction()));
              })
      .Static("UpdateRemoveTiles",
              [](const std::optional<lua::LuaFunction>& callback) {
                // Here an empty function has a meaning of its own: UpdateRemoveTiles then logs the
                // tile groups with their member counts instead of reporting removed tiles.
                World::UpdateRemoveTiles(callback.value_or(lua::LuaFunction()));
              })
      .Method("ForeachVisables",
              [&state](World& world, const std::optional<lua::LuaFunction>& action) {
                // A script must be ready to get the same object twice, because the movable group
                // can be walked both as a visible group and by itself.
                world.ForeachVisables(ActionOf(state, action));
              })
      .Property("Visibles", [](const World& world) { return world.Visibles(); })
      .Method("UpdatePermanent",
              [&state](World& world, const std::optional<lua::LuaFunction>& action) {
                // Passing nil is useful: permanent objects that need generation are queued all the
                // same. With a function, the script sees each object before that check, so what it
                // changes on the object counts in the same step.
                world.UpdatePermanent(ActionOf(state, action));
              })
      .Static("SwithShadowMode", &World::SwithShadowMode);
}

void BindFocus(WorldBinder& binder) {
  binder
      .Static("UpdateViewPosition", &World::UpdateViewPosition)
      // The city, the nearest object in view and its squared distance, as three results.
      .Method("GetNeastCity",
              [](World& world, float x, float z) {
                // Locals take the place of the two reference parameters, and the tuple hands them
                // back as further results.
                std::shared_ptr<ProceduralLua> foundedAny;
                float distSqr = 0.0f;
                std::shared_ptr<ProceduralCity> city =
                    world.GetNeastCity(x, z, foundedAny, distSqr);
                return std::make_tuple(city, foundedAny, distSqr);
              })
      .Method("SetFocusRaise", &World::SetFocusRaise)
      .Method("SetFocusArea", &World::SetFocusArea)
      .Static("FindCityNeaset", &World::FindCityNeaset)
      .Static("CheckCircularInRect", &World::CheckCircularInRect);
}

void BindDiagnostics(WorldBinder& binder) {
  // ShowAll works on the maps of one World and is therefore bound as a method; DebugPrint needs no
  // object.
  binder.Method("ShowAll", &World::ShowAll)
      .Static("DebugPrint", &World::DebugPrint)
      .Method("PrintTiles", &World::PrintTiles);
}

}  // namespace

void BindWorldView(WorldBinder& binder, lua::LuaState& state) {
  // The enum goes to the state itself, not to the class binder. It supplies the kind argument of
  // SetFocusArea; the focus listener receives its kind as a plain integer.
  lua::BindEnum<AreaNameShowType>(state, "AreaNameShowType",
                                  {{"Element", AreaNameShowType::Element},
                                   {"Region", AreaNameShowType::Region},
                                   {"Server", AreaNameShowType::Server}});
  BindConfiguration(binder, state);
  BindVisibles(binder, state);
  BindFocus(binder);
  BindDiagnostics(binder);
}

}  // namespace orvessa
