#pragma once

#include <memory>
#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "platform/lua/Value.h"
#include "ui/window/DefaultWindowBridge.h"
#include "ui/window/IUIBridge.h"
#include "ui/window/WindowLuaBridge.h"

// Bridges cross to the scripts as objects they hold: a bridge the manager gives is an
// IUIBridge; WindowLuaBridge.New and DefaultWindowBridge.New give their own classes.
template <>
struct lua::SharedClass<orvessa::IUIBridge> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::WindowLuaBridge> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::DefaultWindowBridge> : std::true_type {};

namespace orvessa {

// The bridge a script value holds, of any of the three classes; none for anything else.
std::shared_ptr<IUIBridge> BridgeOf(const lua::Value& value);

}  // namespace orvessa
