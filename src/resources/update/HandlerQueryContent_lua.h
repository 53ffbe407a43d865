#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "resources/update/HandlerQueryContent.h"

// The query handler crosses to the scripts as an object they make and hand to a task.
template <>
struct lua::SharedClass<orvessa::HandlerQueryContent> : std::true_type {};
