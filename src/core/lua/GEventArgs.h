#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/Internal.h"
#include "core/lua/ObjectArray.h"

namespace orvessa {

// Base of every argument of the internal event bus. Array-based events carry their values in
// `args` (none when the raiser passed an empty array); typed events derive from this class
// and add fields of their own. Scripts get an argument as the table {args = array}.
class ORVESSA_SCRIPT_TABLE GEventArgs {
 public:
  GEventArgs() = default;
  explicit GEventArgs(std::optional<ObjectArray> values) : args(std::move(values)) {}
  GEventArgs(const GEventArgs&) = default;
  GEventArgs& operator=(const GEventArgs&) = default;
  virtual ~GEventArgs() = default;

  std::optional<ObjectArray> args;

  // A shared "no argument" slot offered to callers; nothing sets it, so it stays null.
  static inline std::shared_ptr<GEventArgs> Empty;
};

}  // namespace orvessa
