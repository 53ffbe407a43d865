/*
 * Exposes the material pool's static functions to Lua. Names arrive as optional strings, so nil is
 * dealt with here and never reaches the pool as a name to load. Script callbacks are wrapped by
 * CallbackOf, which copies the pool's value array into a Lua table; extra arguments travel through
 * the pool as script values and come back in that table.
 */
#include <any>
#include <optional>
#include <string>

#include "core/helper/Log.h"
#include "core/lua/ObjectArrayValues.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/materials/KEMaterialPool.h"

namespace orvessa {

namespace {

using lua::Value;

// A script function as a completion: called with one array (a table) of the values. Any other
// value is no callback and is ignored, as the pool ignores callbacks of another kind.
KEMaterialPool::Callback CallbackOf(const Value& value) {
  if (value.GetKind() != Value::Kind::Function) return {};
  const lua::LuaFunction function = value.AsFunction();
  // The function handle is captured by value, so the callback still has it when an asynchronous
  // load completes later.
  return KEMaterialPool::Callback([function](const ObjectArray& values) {
    lua::LuaTable array = lua::LuaTable::NewBeside(function);
    if (array.IsEmpty()) {
      function.Call({});  // refused with the handle's own log line
      return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
      // An element without a script form becomes nil in its own place, so the others keep their
      // positions: (name, material, orgs) stays at 1, 2 and 3.
      std::optional<Value> element = ToLuaValue(values[i]);
      if (!element) {
        Log::Error("KEMaterialPool: element {0} has a type scripts cannot take; nil is passed",
                   i + 1);
      }
      array.Set(static_cast<int64_t>(i + 1), element.value_or(Value()));
    }
    function.Call({Value(array)});
  });
}

}  // namespace

// Names may be nil, which does nothing.
void RegisterKEMaterialPool(lua::LuaState& state) {
  using Pool = KEMaterialPool;
  using Name = std::optional<std::string>;
  lua::ClassBinder<>(state, "KEMaterialPool")
      .Static("WrapPath", &Pool::WrapPath)
      .Static("HavePrefab", [](const Name& name) { return name && Pool::HavePrefab(*name); })
      .Static("BorrowMat", [](const Name& name) { return name ? Pool::BorrowMat(*name) : nullptr; })
      .Static("ReturnMat", [](const Name& name) { Pool::ReturnMat(name.value_or("")); })
      .Static("RealseAsset",
              [](const Name& name) {
                if (!name) {
                  engine::Debug::LogError("KEMaterialPool.RealseAsset: the name is nil");
                  return;
                }
                Pool::RealseAsset(*name);
              })
      .Static("Clean", &Pool::Clean)
      .Static("SetPrefab",
              [](const Name& name, const Value& finishCallback, const Value& args, bool async) {
                // With a nil name the callback is not called either.
                if (!name) return;
                Pool::SetPrefab(*name, CallbackOf(finishCallback), std::any(args), async);
              })
      .Static("BorrowMatAsyn",
              [](const Name& name, const Value& onGetCallbak, const Value& orgs) {
                if (!name) return;
                Pool::BorrowMatAsyn(*name, CallbackOf(onGetCallbak), std::any(orgs));
              })
      .Static("OnFinishSetPrefab",
              [](const lua::LuaTable& paras) { Pool::OnFinishSetPrefab(ObjectArrayOf(paras)); });
}

}  // namespace orvessa
