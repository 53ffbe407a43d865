#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Internal.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class ProceduralLua;

// The scripts' focus-area listener as the world calls it: a Lua function hears the focused
// object's script table (nil for no object, or one without a table), the area id and the focus
// kind as an integer.
class ORVESSA_INTERNAL WorldFocusListener {
 public:
  using Listener = std::function<void(const std::shared_ptr<ProceduralLua>&, int32_t, int32_t)>;

  // None for an empty function.
  static Listener Of(const lua::LuaFunction& function);
};

}  // namespace orvessa
