#pragma once

#include <type_traits>

#include "device/diagnostics/EditorFpsWatcher.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/lua/SharedObject.h"

// The diagnostics overlays cross to the scripts as objects (FpsWatcher.New(sensitivity), the
// engine host's AppEngine.RenderWatcher, EditorFpsWatcher.New(sensitivity)).
template <>
struct lua::SharedClass<orvessa::FpsWatcher> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::EditorFpsWatcher> : std::true_type {};
