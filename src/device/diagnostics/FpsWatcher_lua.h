#pragma once

#include <type_traits>

#include "device/diagnostics/FpsWatcher.h"
#include "platform/lua/SharedObject.h"

// The diagnostics overlay crosses to the scripts as an object (FpsWatcher.New(sensitivity), or
// the engine host's AppEngine.RenderWatcher).
template <>
struct lua::SharedClass<orvessa::FpsWatcher> : std::true_type {};
