#pragma once

#include <type_traits>

#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/SharedObject.h"
#include "ui/window/IUIBridge.h"
#include "ui/window/UILoadState.h"

// Load records and load requests cross to the scripts as objects they hold.
template <>
struct lua::SharedClass<orvessa::UILoadState> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::UILoadRequest> : std::true_type {};

namespace orvessa {

// A window callback from a script: called with the controller (nil when the window could not
// be loaded) and the argument array.
UILoadState::Callback WindowCallbackOf(lua::LuaState& state, const lua::LuaFunction& function);

}  // namespace orvessa
