#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

#include "core/Internal.h"
#include "core/helper/Log.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Raised by a failed Debuger::Assert; what() is the logged text ("Assert Failed! ..."). It
// ends the current operation; only callers that must survive a failed check catch it.
class ORVESSA_INTERNAL AssertFailedException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Invariant checks. A failed check writes an error line "Assert Failed! <message>" with the
// caller's source position (see Log::LogErrorWithStack) and then throws
// AssertFailedException with the same text. A passing check formats nothing and logs nothing.
class Debuger {
 public:
  Debuger() = delete;

  static void Assert(bool condition, std::source_location where = std::source_location::current()) {
    if (!condition) Fail(std::string(), where);
  }
  template <class... Args>
  static void Assert(bool condition, FormatWithLocation format, const Args&... args) {
    if (!condition)
      Fail(format.format.empty() ? std::string() : Format(format.format, args...), format.location);
  }
  // The object exists.
  static void Assert(const void* object,
                     std::source_location where = std::source_location::current()) {
    if (object == nullptr) Fail(std::string(), where);
  }
  // The engine object exists and is not destroyed.
  template <class T>
  static void Assert(const engine::Ref<T>& object,
                     std::source_location where = std::source_location::current()) {
    if (!object) Fail(std::string(), where);
  }
  // The value is not zero.
  static void Assert(int32_t value, std::source_location where = std::source_location::current()) {
    if (value == 0) Fail(std::string(), where);
  }
  static void Assert(int64_t value, std::source_location where = std::source_location::current()) {
    if (value == 0) Fail(std::string(), where);
  }

 private:
  [[noreturn]] static void Fail(const std::string& message, const std::source_location& where);
};

}  // namespace orvessa
