#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "resources/codecs/KCrypt.h"

// A cipher crosses to the scripts as an object they hold (KCrypt.New(), or the one a
// preferences reader uses).
template <>
struct lua::SharedClass<orvessa::KCrypt> : std::true_type {};
