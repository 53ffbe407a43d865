#pragma once

#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/ScriptOwned.h"

namespace lua {

// The script constructors, bound as `Class.New(...)`:
//
//   binder.Static("New", lua::ComponentConstructor<NetworkBehaviour>());
//   binder.Static("New", lua::OwnedConstructor<KCrypt>(), lua::OwnedConstructor<KCrypt, Bytes>());
//
// A component cannot live without a scene object, so its constructor takes the object and
// adds the component to it (as `obj:AddComponent('Type')` does); a plain class's makes a
// script-owned instance (see ScriptOwned.h) from the arguments.
template <class T>
auto ComponentConstructor() {
  return [](engine::SceneObject& owner) { return owner.AddComponent<T>(); };
}

template <class T, class... Args>
auto OwnedConstructor() {
  return [](Args... args) { return MakeScriptOwned<T>(std::move(args)...); };
}

}  // namespace lua
