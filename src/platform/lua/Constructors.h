#pragma once

#include "platform/engine/core/SceneObject.h"

namespace lua {

// The script constructor of a component, bound as `Class.New(obj)`:
//
//   binder.Static("New", lua::ComponentConstructor<NetworkBehaviour>());
//
// A component cannot live without a scene object, so its constructor takes the object and
// adds the component to it (as `obj:AddComponent('Type')` does). Plain classes make their
// objects with std::make_shared (see SharedObject.h).
template <class T>
auto ComponentConstructor() {
  return [](engine::SceneObject& owner) { return owner.AddComponent<T>(); };
}

}  // namespace lua
