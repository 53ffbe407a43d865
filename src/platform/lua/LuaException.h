#pragma once

#include <stdexcept>
#include <string>

namespace lua {

// A failed call into Lua as the C++ side sees it: the error message (what()) and the Lua
// stack at the point of the error, as luaL_traceback writes it ("stack traceback:\n\t...").
// The traceback is empty for errors that did not come from running Lua code (a chunk that
// does not compile, a refused handle).
class LuaException : public std::runtime_error {
 public:
  explicit LuaException(const std::string& message, std::string traceback = {})
      : std::runtime_error(message), traceback_(std::move(traceback)) {}

  std::string Message() const { return what(); }
  const std::string& Traceback() const { return traceback_; }

 private:
  std::string traceback_;
};

}  // namespace lua
