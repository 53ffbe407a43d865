#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa::answer_limits {

// The limits of the answers from outside that the scripts' requests keep in memory (the text
// GET, the short request, an in-memory download task, a KWWWLoader download over HTTP): the
// deployment's byte cap (UpdateRequestSettings::maxAnswerBytes) and, for the requests that
// have no time limit of their own, the deployment's HTTP time-out
// (NetworkHttpSettings::requestTimeoutSeconds). Main thread only.
int64_t MaxBytes();
double TimeoutSeconds();

// The warning of an answer refused for its length: "<who> <address>: the answer is longer than
// the limit of <n> bytes" (the address without its query, which may carry a payload).
void WarnTooLong(std::string_view who, const std::string& url);

}  // namespace orvessa::answer_limits
