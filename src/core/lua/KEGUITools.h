#pragma once

#include <string>

#include "engine/core/MessageArg.h"

namespace orvessa {

// The static toolkit of the scripts. Here: the road by which engine-side code sends named
// events to the scripts' "Events.Emit".
class KEGUITools {
 public:
  KEGUITools() = delete;

  // Sends the event `name` with one parameter (none is delivered as nil). Until there is a Lua
  // state with an "Events" table, the event is dropped without a message.
  static void EmitEvent(const std::string& name, const engine::MessageArg& param);
};

}  // namespace orvessa
