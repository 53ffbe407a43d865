#pragma once

#include <string>
#include <variant>

#include "platform/engine/core/Ref.h"

namespace engine {

// The single argument a message by name or an event listener set in a template carries:
// nothing, a flag, a whole number, a float, a text or an engine object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine
