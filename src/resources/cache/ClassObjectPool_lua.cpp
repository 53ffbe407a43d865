#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ClassObjectPool.h"

namespace orvessa {
namespace {

// The scripts' form of the pool keeps Lua tables: a new object is an empty table of the state
// that made the pool, and two items are the same object when they are the same table.
struct ScriptTablePoolPolicy {
  using Item = lua::LuaTable;
  struct Hash {
    size_t operator()(const Item& table) const {
      const std::shared_ptr<lua::Reference>& reference = table.GetReference();
      if (!reference || !reference->IsLive()) return 0;
      lua_State* L = reference->Core().L();
      luaL_checkstack(L, 1, "pooled table");
      reference->PushChecked(L);
      const void* identity = lua_topointer(L, -1);
      lua_pop(L, 1);
      return std::hash<const void*>{}(identity);
    }
  };
  struct Equal {
    bool operator()(const Item& a, const Item& b) const {
      if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
      return a.GetReference()->SameValue(*b.GetReference());
    }
  };

  Item Make() const { return lua::LuaTable::NewIn(*core); }
  static bool IsNull(const Item& table) { return table.IsEmpty(); }
  static std::string TypeName() { return "LuaTable"; }

  std::shared_ptr<lua::StateCore> core;
};

using ScriptTablePool = ClassObjectPool<lua::LuaTable, ScriptTablePoolPolicy>;

}  // namespace
}  // namespace orvessa

template <>
struct lua::SharedClass<orvessa::ScriptTablePool> : std::true_type {};

namespace orvessa {

// ClassObjectPool.New(capacity) makes a pool of tables filled to its capacity;
// pool:Spawn(createWhenEmpty) gives a table or nil, pool:Recycle(t) puts one back (false for
// anything that is not a table, for a table pooled already and when the pool is full), and
// pool:GetEnumerator() takes every pooled table out, top first, as an array.
void RegisterClassObjectPool(lua::LuaState& state) {
  lua::SharedClassBinder<ScriptTablePool>(state, "ClassObjectPool")
      .Static("New",
              [&state](int maxCount) {
                return std::make_shared<ScriptTablePool>(maxCount,
                                                         ScriptTablePoolPolicy{state.Core()});
              })
      .Method("Spawn",
              [](ScriptTablePool& pool, bool createWhenEmpty) -> lua::Value {
                lua::LuaTable table = pool.Spawn(createWhenEmpty);
                if (table.IsEmpty()) return {};
                return lua::Value(table);
              })
      .Method("Recycle",
              [](ScriptTablePool& pool, const lua::Value& obj) {
                if (obj.GetKind() != lua::Value::Kind::Table) return false;
                return pool.Recycle(obj.AsTable());
              })
      .Method("GetPoolCurrCount", &ScriptTablePool::GetPoolCurrCount)
      .Method("GetInfo", &ScriptTablePool::GetInfo)
      .Method("Clear", &ScriptTablePool::Clear)
      .Method("GetEnumerator", [](ScriptTablePool& pool) {
        std::vector<lua::Value> taken;
        for (const lua::LuaTable& table : pool) taken.emplace_back(table);
        return taken;
      });
}

}  // namespace orvessa
