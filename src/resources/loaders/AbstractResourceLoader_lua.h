#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "platform/lua/SharedObject.h"
#include "platform/lua/Stack.h"
#include "resources/loaders/AbstractResourceLoader.h"

// Loaders cross to the scripts as objects they hold: each loader class has its own class table
// (shared classes have no bases), so every loader class binds the base members too, through
// BindLoaderMembers.
template <>
struct lua::SharedClass<orvessa::AbstractResourceLoader> : std::true_type {};
// The download object a download loader finishes with (its class table is bound with
// KWWWLoader's).
template <>
struct lua::SharedClass<engine::http::Download> : std::true_type {};

namespace orvessa {

// Pushes what a loader finished with: nil, the engine object, the bytes as a string, the text,
// the loader, or the download object.
void PushLoaderResult(lua_State* L, const LoaderResult& result);

// Binds the members every loader has on the class table of loader class T.
template <class T>
lua::SharedClassBinder<T>& BindLoaderMembers(lua::SharedClassBinder<T>& binder) {
  using Base = AbstractResourceLoader;
  binder.Method("TypeName", [](const T& loader) { return std::string(loader.TypeName()); })
      .Property("AsyncResult", [](const T& loader) { return loader.AsyncResult(); })
      .Property("IsCompleted", [](const T& loader) { return loader.IsCompleted(); })
      .Property("IsError", [](const T& loader) { return loader.IsError(); })
      .Property("AsyncMessage", [](const T& loader) { return loader.AsyncMessage(); })
      .Property("IsSuccess", [](const T& loader) { return loader.IsSuccess(); })
      .Property("ResultObject", [](const T& loader) { return loader.ResultObject(); })
      .Property("IsReadyDisposed", [](const T& loader) { return loader.IsReadyDisposed(); })
      .Property("IsForceNew", [](const T& loader) { return loader.IsForceNew(); })
      .Property("IsDisposedFinished", [](const T& loader) { return loader.IsDisposedFinished(); })
      .Property("Url", [](const T& loader) { return loader.Url(); })
      .Property("RefCount", [](const T& loader) { return loader.RefCount(); })
      .Property("InitTiming", [](const T& loader) { return loader.InitTiming(); })
      .Property("FinishTiming", [](const T& loader) { return loader.FinishTiming(); })
      .Property("FinishUsedTime", [](const T& loader) { return loader.FinishUsedTime(); })
      .Property(
          "Progress", [](const T& loader) { return loader.Progress(); },
          [](T& loader, float progress) { loader.SetProgress(progress); })
      .Property(
          "Desc", [](const T& loader) { return loader.Desc(); },
          [](T& loader, const std::string& desc) { loader.SetDesc(desc); })
      // The two events read as whether a handler is set; a function (or nil) sets them.
      .Property(
          "DisposeEvent", [](const T& loader) { return static_cast<bool>(loader.DisposeEvent); },
          [](T& loader, const std::function<void()>& handler) { loader.DisposeEvent = handler; })
      .Property(
          "SetDescEvent", [](const T& loader) { return static_cast<bool>(loader.SetDescEvent); },
          [](T& loader, const std::function<void(const std::string&)>& handler) {
            loader.SetDescEvent = handler;
          })
      .Method("AddCallback",
              [](T& loader, const LoaderDelgate& callback) { loader.AddCallback(callback); })
      .Method(
          "Release", [](T& loader) { static_cast<Base&>(loader).Release(); },
          [](T& loader, bool now) { loader.Release(now); })
      .Method("ForceDispose", [](T& loader) { loader.ForceDispose(); });
  // A concrete loader class also shows its type name, as the loader tables key it.
  if constexpr (requires { T::kTypeName; }) {
    binder.StaticField("kTypeName", [] { return std::string(T::kTypeName); });
  }
  return binder;
}

}  // namespace orvessa

namespace orvessa {

// A script function as a loader callback: it is called with (isOk, result), the result as
// PushLoaderResult gives it.
LoaderDelgate ScriptLoaderCallback(const lua::LuaFunction& function);

}  // namespace orvessa

namespace lua {

template <>
struct Stack<orvessa::LoaderDelgate> : detail::ReadThroughTry<orvessa::LoaderDelgate> {
  static constexpr const char* kExpected = "function";
  static bool Accepts(lua_State* L, int i) { return Stack<LuaFunction>::Accepts(L, i); }
  static bool TryRead(lua_State* L, int i, orvessa::LoaderDelgate& out) {
    LuaFunction function;
    if (!Stack<LuaFunction>::TryRead(L, i, function)) return false;
    out = orvessa::ScriptLoaderCallback(function);
    return true;
  }
};

template <>
struct Stack<orvessa::LoaderResult> {
  static void Push(lua_State* L, const orvessa::LoaderResult& result) {
    orvessa::PushLoaderResult(L, result);
  }
};

}  // namespace lua
