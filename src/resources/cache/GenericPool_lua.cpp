#include <memory>
#include <optional>
#include <vector>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/GenericPool.h"

namespace orvessa {
namespace {

// The scripts' form pools any Lua value, made and reset by Lua functions.
using ScriptValuePool = GenericPool<lua::Value>;

ScriptValuePool::CreateFunction ScriptCreate(const lua::LuaFunction& create) {
  return [create]() -> lua::Value {
    std::optional<std::vector<lua::Value>> results = create.Call({});
    return results && !results->empty() ? results->front() : lua::Value();
  };
}

ScriptValuePool::ResetFunction ScriptReset(const lua::LuaFunction& reset) {
  if (reset.IsEmpty()) return nullptr;
  return [reset](const lua::Value& item) { reset.Call({item}); };
}

}  // namespace
}  // namespace orvessa

template <>
struct lua::SharedClass<orvessa::ScriptValuePool> : std::true_type {};

namespace orvessa {

// GenericPool.New(initialCapacity, create) or GenericPool.New(initialCapacity, create, reset,
// maxCount): create() makes an item, reset(item) cleans one that comes back; pool:Get() and
// pool:Put(item) hand items out and take them back, pool:Destroy() ends the pool.
void RegisterGenericPool(lua::LuaState& state) {
  lua::SharedClassBinder<ScriptValuePool>(state, "GenericPool")
      .Static(
          "New",
          [](int initialCapacity, const lua::LuaFunction& create) {
            return std::make_shared<ScriptValuePool>(initialCapacity, ScriptCreate(create));
          },
          [](int initialCapacity, const lua::LuaFunction& create, const lua::LuaFunction& reset,
             int maxCount) {
            return std::make_shared<ScriptValuePool>(initialCapacity, ScriptCreate(create),
                                                     ScriptReset(reset), maxCount);
          })
      .Method("Get", &ScriptValuePool::Get)
      .Method("Put", &ScriptValuePool::Put)
      .Method("InternalPut", &ScriptValuePool::InternalPut)
      .Method("Destroy", &ScriptValuePool::Destroy);
}

}  // namespace orvessa
