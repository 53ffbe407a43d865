/*
 * Turns a caught exception into a log line by rethrowing it, since an exception_ptr cannot be
 * inspected directly.
 */
#include "platform/engine/core/CallbackGuard.h"

#include "platform/engine/app/Debug.h"

namespace engine {

void ReportCallbackException(std::exception_ptr failure) noexcept {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& exception) {
    Debug::LogException(exception);
  } catch (...) {
    Debug::LogException("an exception of unknown type escaped a callback");
  }
}

}  // namespace engine
