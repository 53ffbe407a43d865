#pragma once

#include <type_traits>

#include "marches/TroopsItemNotify.h"
#include "marches/TroopsItemNotifyEventArgs.h"
#include "platform/lua/SharedObject.h"

// The notification list and its arguments cross to the scripts as shared objects.
template <>
struct lua::SharedClass<orvessa::TroopsItemNotify> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::TroopsItemNotifyEventArgs> : std::true_type {};
