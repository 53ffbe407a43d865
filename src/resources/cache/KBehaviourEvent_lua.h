#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "resources/cache/KBehaviourEvent.h"

// A component event crosses to the scripts as an object with Add(fn) and Remove(fn).
template <>
struct lua::SharedClass<orvessa::KBehaviourEvent> : std::true_type {};
