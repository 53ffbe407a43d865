#pragma once

#include <type_traits>

#include "core/lua/CFiberBase.h"
#include "platform/lua/SharedObject.h"

// A composite wait crosses to the scripts as an object of the class CFiberBase.
template <>
struct lua::SharedClass<orvessa::CFiberBase> : std::true_type {};
