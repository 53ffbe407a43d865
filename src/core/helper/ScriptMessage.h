#pragma once

#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/lua/Value.h"

namespace orvessa {

// A composite format and its values as a script passes them to the logger or to an
// assertion. It formats only when asked (ToString), so a line the logger filters out costs no
// formatting, exactly as for C++ callers; a malformed format throws FormatError then.
// Values keep their kind: flags, integers, floats and texts format as such, nil as the empty
// text and any other value as its Lua type name.
struct ORVESSA_INTERNAL ScriptMessage {
  std::string format;
  std::vector<lua::Value> args;

  std::string ToString() const;
};

}  // namespace orvessa
