/*
 * Exposes the symbol manager to Lua, translating script tables, functions and userdata to and from
 * the C++ types. Script callbacks are wrapped in closures that hold the Lua function, and an
 * absent callback becomes an empty std::function, which the manager tests before calling. Records
 * cross as shared pointers, so a script can keep one after the manager has dropped it. Property
 * setters write straight to the component's fields, and the manager reads the new values the next
 * time it uses them.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "marches/MapBiology.h"
#include "marches/MarchesSubsystem.h"
#include "marches/Tilod2item_lua.h"
#include "marches/TroopsItemLod2.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Reference.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

namespace troops_item_lod2_binding {

// The records of an array table, in order; an entry that is no record is an error.
std::vector<std::shared_ptr<Tilod2item>> RecordsOf(const lua::LuaTable& table) {
  std::vector<std::shared_ptr<Tilod2item>> records;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  // Lua arrays count from 1, so a length of 3 reads entries 1, 2 and 3; the index in the error
  // message is counted the same way.
  for (int64_t i = 1; i <= length; ++i) {
    std::shared_ptr<Tilod2item> record = lua::ToShared<Tilod2item>(table.Get(i));
    if (!record) {
      throw std::invalid_argument("TroopsItemLod2.tilod2Items: entry " + std::to_string(i) +
                                  " is not a Tilod2item");
    }
    records.push_back(std::move(record));
  }
  return records;
}

// The record as a value for a call of `callback`, made in the callback's own state; nil for
// none.
lua::Value RecordValueFor(const lua::LuaFunction& callback,
                          const std::shared_ptr<Tilod2item>& record) {
  const std::shared_ptr<lua::Reference>& reference = callback.GetReference();
  // The reference is checked for being present and live before its Lua state is used; if either
  // fails, the value is nil, just as for a missing record.
  if (!record || !reference || !reference->IsLive()) return lua::Value();
  lua_State* L = reference->Core().L();
  // Lua does not grow its stack on a push, so the one slot needed is reserved first;
  // luaL_checkstack raises a Lua error if it cannot.
  luaL_checkstack(L, 1, "symbol record");
  lua::Stack<std::shared_ptr<Tilod2item>>::Push(L, record);
  // The reference is made from whatever is on top of the stack, so nothing may come between the
  // push and this line.
  return lua::Value::Userdata(lua::Reference::FromTop(L));
}

// A table of relation → colour ({r, g, b, a} with a of 1 when absent); a pair of other kinds
// is skipped with a warning.
std::map<int32_t, engine::Color> TintsOf(const lua::LuaTable& table) {
  std::map<int32_t, engine::Color> tints;
  if (table.IsEmpty()) return tints;
  table.ForEach([&tints](const lua::Value& key, const lua::Value& value) {
    // Relations are whole numbers: a key of 2.0 passes as 2, while 2.5 equals no integer and is
    // refused instead of being filed under a wrong relation. Testing IsNumber first keeps other
    // kinds of key out of the comparison.
    const bool wholeKey = key.IsNumber() && key.AsNumber() == static_cast<double>(key.AsInteger());
    if (!wholeKey || value.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning("TroopsItemLod2.colorDict: a " + std::string(key.TypeName()) +
                                " key with a " + std::string(value.TypeName()) +
                                " value is skipped");
      // Leaves only this pair out; the remaining pairs are still read.
      return;
    }
    const lua::LuaTable colour = value.AsTable();
    // Components are taken as given, without scaling or clamping, and absent ones get defaults: {g
    // = 222} becomes (0, 222, 0, 1).
    tints[static_cast<int32_t>(key.AsInteger())] =
        engine::Color(static_cast<float>(colour.TryGet<double>("r", 0.0)),
                      static_cast<float>(colour.TryGet<double>("g", 0.0)),
                      static_cast<float>(colour.TryGet<double>("b", 0.0)),
                      static_cast<float>(colour.TryGet<double>("a", 1.0)));
  });
  return tints;
}

}  // namespace troops_item_lod2_binding

// The creature is any streamed object (one that is no map creature counts as none); callbacks
// are Lua functions taking the record or the symbol object (nil for none). IsExist and Get stay
// engine-side.
void RegisterTroopsItemLod2(lua::LuaState& state) {
  using M = TroopsItemLod2;
  // Create, Destroy, DestroyAll and the two GetTroopsItemLod2 functions look the manager up
  // themselves and handle its absence, so scripts may call them with none in the scene. The
  // entries bound as methods need a manager to be called on.
  lua::ClassBinder<M>(state, "TroopsItemLod2")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static(
          "Create",
          [](const std::shared_ptr<ProceduralElememt>& creature, const lua::LuaFunction& callback) {
            M::CreateCallback call;
            if (!callback.IsEmpty()) {
              call = [callback](const std::shared_ptr<Tilod2item>& item) {
                callback.Call({troops_item_lod2_binding::RecordValueFor(callback, item)});
              };
            }
            // The cast gives null both for nil and for an object that is no map creature; Create
            // then calls back with nil and logs an error.
            M::Create(dynamic_cast<MapBiology*>(creature.get()), call);
          })
      .Static("Destroy", &M::Destroy)
      .Static("DestroyAll", &M::DestroyAll)
      .Static("GetTroopsItemLod2", &M::GetTroopsItemLod2)
      .Static("GetTroopsItemLod2Obj", &M::GetTroopsItemLod2Obj)
      .Method("Init", &M::Init)
      .Method("CreateTroopsItemLod2Obj",
              [](M& manager, const lua::LuaFunction& callback) {
                M::ObjectCallback call;
                if (!callback.IsEmpty()) {
                  // The load can finish after this binding has returned, so the closure keeps its
                  // own copy of the Lua function. A load without an object is dropped before it
                  // gets here, and the script is not called.
                  call = [callback](engine::SceneObject* obj) { callback.Call({lua::Value(obj)}); };
                }
                manager.CreateTroopsItemLod2Obj(std::move(call));
              })
      .Method("DestroyTroopsItemLod2Obj", &M::DestroyTroopsItemLod2Obj)
      .Method("OnLodChanged", &M::OnLodChanged)
      .Property(
          "troopsItemLod2Root", [](const M& manager) { return manager.troopsItemLod2Root.Get(); },
          [](M& manager, engine::Transform* root) {
            // The root is read when an asset arrives, so a new one also applies to loads already
            // under way; symbols placed earlier keep their parent.
            manager.troopsItemLod2Root = engine::Ref<engine::Transform>(root);
          })
      .Property(
          "troopsItemLod2Path", [](const M& manager) { return manager.troopsItemLod2Path; },
          [](M& manager, const std::string& path) { manager.troopsItemLod2Path = path; })
      .Property(
          "colorDict", [](const M& manager) { return manager.colorDict; },
          [](M& manager, const lua::LuaTable& tints) {
            // Replaces the whole map, including the tints Init wrote: a relation missing from the
            // new table is drawn white. The getter returns a copy, so a script has to assign a
            // table to change a tint.
            manager.colorDict = troops_item_lod2_binding::TintsOf(tints);
          })
      .Property(
          "isInit", [](const M& manager) { return manager.isInit; },
          [](M& manager, bool done) { manager.isInit = done; })
      .Property(
          "tilod2Items", [](const M& manager) { return manager.tilod2Items; },
          [](M& manager, const lua::LuaTable& records) {
            // The new list is complete before the assignment, so an entry that raises an error
            // leaves the old list as it was.
            manager.tilod2Items = troops_item_lod2_binding::RecordsOf(records);
          })
      .Property(
          "currLod", [](const M& manager) { return manager.currLod; },
          [](M& manager, int32_t level) { manager.currLod = level; });
}

}  // namespace orvessa
