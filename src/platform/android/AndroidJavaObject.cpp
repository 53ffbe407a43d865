/*
 * Keeps the record of calls made on an object and lets chosen methods throw instead; a failing
 * call is neither recorded nor passed to OnCalled.
 */
#include "platform/android/AndroidJavaObject.h"

#include <utility>

namespace engine {

AndroidArgument TextOrNull(const std::optional<std::string>& text) {
  if (!text) return std::monostate{};
  return *text;
}

void AndroidJavaObject::Call(const std::string& method, std::vector<AndroidArgument> arguments) {
  const auto failure = failures_.find(method);
  if (failure != failures_.end()) throw AndroidJavaException(failure->second);
  calls_.push_back({method, std::move(arguments)});
  // The reference points into calls_, so a nested call could reallocate the vector and leave it
  // dangling.
  OnCalled(calls_.back());
}

void AndroidJavaObject::FailCalls(const std::string& method, std::string message) {
  if (message.empty()) {
    failures_.erase(method);
  } else {
    failures_[method] = std::move(message);
  }
}

}  // namespace engine
