#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"

namespace orvessa {
class DebugInfo;
class RuntimeLogHandler;
}  // namespace orvessa

// The log file's queue and its entries cross to the scripts as objects
// (RuntimeLogHandler.New(), DebugInfo.New(), the queue's LogInfos).
template <>
struct lua::SharedClass<orvessa::DebugInfo> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::RuntimeLogHandler> : std::true_type {};
