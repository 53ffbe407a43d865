/*
 * Looks both limits up in the current settings on every call and keeps no copy, so the warning
 * states the byte limit in force when it is written, which need not be the one the request began
 * with.
 */
#include "resources/update/AnswerLimits.h"

#include "core/helper/TextFormat.h"
#include "core/net/NetworkHttp.h"
#include "core/net/NetworkHttpSettings.h"
#include "platform/engine/app/Debug.h"
#include "resources/update/UpdateRequestSettings.h"

namespace orvessa::answer_limits {

int64_t MaxBytes() {
  return UpdateRequestSettings::Current().maxAnswerBytes;
}

double TimeoutSeconds() {
  return NetworkHttpSettings::Current().requestTimeoutSeconds;
}

void WarnTooLong(std::string_view who, const std::string& url) {
  engine::Debug::LogWarning(Format("{0} {1}: the answer is longer than the limit of {2} bytes",
                                   std::string(who), NetworkHttp::AddressForLog(url), MaxBytes()));
}

}  // namespace orvessa::answer_limits
