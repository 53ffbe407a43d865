#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/app/LogType.h"

namespace orvessa {

// A script's log type number (error 0, assert 1, warning 2, log 3, exception 4); any other
// number is refused with an error naming the function.
inline engine::LogType LogTypeArgument(int64_t type, const char* function) {
  if (type < static_cast<int64_t>(engine::LogType::Error) ||
      type > static_cast<int64_t>(engine::LogType::Exception)) {
    throw std::invalid_argument(std::string(function) + ": " + std::to_string(type) +
                                " is not a log type (0 to 4)");
  }
  return static_cast<engine::LogType>(type);
}

}  // namespace orvessa
