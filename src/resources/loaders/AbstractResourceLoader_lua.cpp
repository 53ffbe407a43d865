/*
 * Carries the outcome of a resource load into Lua and binds the loader base class for scripts.
 * PushLoaderResult turns the held variant into one Lua value, used for property reads through
 * Stack<LoaderResult> and, by way of ScriptValueOf, for callback arguments. ScriptLoaderCallback
 * wraps a Lua function so that a loader can call it like a native callback. Registration adds the
 * class-wide settings and collection calls to the members that BindLoaderMembers supplies.
 */
#include "resources/loaders/AbstractResourceLoader_lua.h"

#include <string>
#include <variant>

#include "platform/http/Download.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"

namespace orvessa {

void PushLoaderResult(lua_State* L, const LoaderResult& result) {
  if (result.IsNull()) {
    lua_pushnil(L);
    return;
  }
  // Whichever branch runs leaves exactly one value on the stack; ScriptValueOf relies on this when
  // it inspects index -1 and pops one.
  std::visit(
      [L](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, engine::Ref<engine::Object>>) {
          lua::Stack<engine::Object*>::Push(L, held.Get());
        } else if constexpr (std::is_same_v<Held, SharedBytes>) {
          lua::Stack<SharedBytes>::Push(L, held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          lua::Stack<std::string>::Push(L, held);
        } else if constexpr (std::is_same_v<Held, std::shared_ptr<AbstractResourceLoader>> ||
                             std::is_same_v<Held, std::shared_ptr<engine::http::Download>>) {
          lua::PushShared(L, held);
        } else if constexpr (std::is_same_v<Held, LoaderResult::SharedSprites>) {
          // An array of the sprites; an empty place is nil.
          lua_createtable(L, static_cast<int>(held->size()), 0);
          for (size_t i = 0; i < held->size(); ++i) {
            lua::Stack<engine::Object*>::Push(L, (*held)[i].Get());
            // Lua arrays start at 1, so sprite 0 lands at index 1. With three sprites and the
            // middle one empty, 1 and 3 are filled and 2 is nil, so # is no reliable count.
            lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
          }
        } else {
          lua_pushnil(L);
        }
      },
      result.Get());
}

namespace {

// The result as a value the call layer passes on: pushed once, then held by reference.
lua::Value ScriptValueOf(lua_State* L, const LoaderResult& result) {
  luaL_checkstack(L, 1, "loader result");
  PushLoaderResult(L, result);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    return lua::Value();
  }
  if (const engine::Object* object = result.Object()) {
    lua_pop(L, 1);
    return lua::Value(const_cast<engine::Object*>(object));
  }
  if (lua_type(L, -1) == LUA_TSTRING) {
    size_t length = 0;
    // Loaded bytes may contain zeros, so the length is read too; the copy is made before the pop,
    // after which Lua may free the text.
    const char* text = lua_tolstring(L, -1, &length);
    lua::Value value(std::string(text, length));
    lua_pop(L, 1);
    return value;
  }
  return lua::Value::Userdata(lua::Reference::FromTop(L));
}

}  // namespace

LoaderDelgate ScriptLoaderCallback(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return {};
  return [function](bool isOk, const LoaderResult& result) {
    const std::shared_ptr<lua::Reference>& reference = function.GetReference();
    // An asynchronous load can finish after the script side has gone, so liveness is tested before
    // L is taken from the reference.
    if (!reference || !reference->IsLive()) {
      function.Call({});  // refused with the handle's own log line
      return;
    }
    function.Call({lua::Value(isOk), ScriptValueOf(reference->Core().L(), result)});
  };
}

void RegisterAbstractResourceLoader(lua::LuaState& state) {
  using Loader = AbstractResourceLoader;
  lua::BindEnum<LoaderMode>(state, "LoaderMode",
                            {{"Async", LoaderMode::Async}, {"Sync", LoaderMode::Sync}});

  lua::SharedClassBinder<Loader> binder(state, "AbstractResourceLoader");
  // BindLoaderMembers returns the same binder, so the statics chain on. A script assigning
  // LoaderDisposeTime changes the C++ static itself.
  BindLoaderMembers(binder)
      .StaticField(
          "LoaderDisposeTime", [] { return Loader::LoaderDisposeTime; },
          [](float seconds) { Loader::LoaderDisposeTime = seconds; })
      // Loader types are named as their class tables are ("HotBytesLoader").
      .Static("FindLoader", &Loader::FindLoader)
      .Static("GetCount", [](const std::string& typeName) { return Loader::GetCount(typeName); })
      .Static("CheckGcCollect", &Loader::CheckGcCollect)
      .Static("DoGarbageCollect", &Loader::DoGarbageCollect)
      .Static("ForceRefreshGCTime", &Loader::ForceRefreshGCTime)
      .Static("ForceReleseUnusedLoaders", &Loader::ForceReleseUnusedLoaders)
      .Static("UnUsesLoaderCount", &Loader::UnUsesLoaderCount);
}

}  // namespace orvessa
