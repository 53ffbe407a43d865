/*
 * Logs a failed check before throwing, so even a caught failure leaves its line.
 */
#include "core/helper/Debuger.h"

namespace orvessa {

void Debuger::Fail(const std::string& message, const std::source_location& where) {
  const std::string text = "Assert Failed! " + message;
  Log::LogErrorWithStack(text, where);
  throw AssertFailedException(text);
}

}  // namespace orvessa
