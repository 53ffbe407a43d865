#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "resources/update/PostTask.h"

// A short request crosses to the scripts as an object they hold (PostTask.New(url, payload,
// len)); whatever takes "a task" takes it through an overload of its own.
template <>
struct lua::SharedClass<orvessa::PostTask> : std::true_type {};
