#include <any>
#include <tuple>
#include <utility>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/CObjectPool.h"

namespace orvessa {

// Scripts register Lua values: CObjectPool.SetObject(id, value); CObjectPool.CreateObject()
// registers a new empty table and gives it with its id. CObjectPool.Objects reads as a table
// id -> value of the entries the scripts can hold (objects kept by C++ code stay out of it);
// assigning a table replaces every entry with the table's integer keys and their values.
void RegisterCObjectPool(lua::LuaState& state) {
  lua::ClassBinder<>(state, "CObjectPool")
      .StaticField(
          "Objects",
          [&state] {
            lua::LuaTable table = state.NewTable();
            for (const auto& [id, obj] : CObjectPool::Objects) {
              if (const auto* value = std::any_cast<lua::Value>(&obj)) table.Set(id, *value);
            }
            return table;
          },
          [](const lua::LuaTable& table) {
            CObjectPool::Objects.clear();
            if (table.IsEmpty()) return;
            table.ForEach([](const lua::Value& key, const lua::Value& value) {
              if (key.GetKind() == lua::Value::Kind::Integer) {
                CObjectPool::Objects[static_cast<int>(key.AsInteger())] = value;
              }
            });
          })
      .StaticField(
          "ObjectIdGenerator", [] { return CObjectPool::ObjectIdGenerator; },
          [](int next) { CObjectPool::ObjectIdGenerator = next; })
      .Static("GetObjectId", &CObjectPool::GetObjectId)
      .Static("CreateObject",
              [&state] {
                lua::LuaTable table = state.NewTable();
                const int id = CObjectPool::GetObjectId();
                CObjectPool::Objects[id] = lua::Value(table);
                return std::make_tuple(lua::Value(table), id);
              })
      .Static("SetObject", [](int id, const lua::Value& obj) { CObjectPool::SetObject(id, obj); })
      .Static("RemoveObject", &CObjectPool::RemoveObject);
}

}  // namespace orvessa
