#pragma once

#include <lua.hpp>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace lua {

// The block of a proxy userdata: a weak handle, so a proxy that outlives its object reads
// the object as gone.
struct ProxyBox {
  engine::Ref<engine::Object> object;
};

// Pushes the proxy of `object`, nil for none or a destroyed object. A state keeps one proxy
// per object while Lua holds it (a weak-valued cache keyed by instance id), so the same
// object always arrives as the same userdata. The proxy's metatable is its class's (see
// ProxyClass.h): methods and properties are found along the class's bases; using a proxy
// whose object was destroyed raises "attempt to use a destroyed <Type>".
void PushObject(lua_State* L, engine::Object* object);

// The block of the proxy at `index`, or null when the value is not an engine object proxy.
ProxyBox* ToProxy(lua_State* L, int index);

// Raises "attempt to use a destroyed <Type>" for the proxy at `index`.
[[noreturn]] void RaiseDestroyed(lua_State* L, int index);

}  // namespace lua
