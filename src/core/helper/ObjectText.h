#pragma once

#include <string>

#include "platform/engine/core/Object.h"

namespace orvessa {

// An engine object as log lines name it: its name and its type, "Hud (RectTransform)".
inline std::string ObjectText(const engine::Object& object) {
  return object.GetName() + " (" + object.TypeName() + ")";
}

}  // namespace orvessa
