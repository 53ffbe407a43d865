#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AndroidJavaObject;

// One argument of a call into the Android side: null, a text, a 32-bit whole number or an
// object of the Android side (an activity handed to a bridge).
using AndroidArgument =
    std::variant<std::monostate, std::string, int32_t, std::shared_ptr<AndroidJavaObject>>;

// A text, or null when there is none: how an absent script string crosses.
AndroidArgument TextOrNull(const std::optional<std::string>& text);

// One call an object of the Android side received.
struct AndroidCall {
  std::string method;
  std::vector<AndroidArgument> arguments;
};

// An error the Android side raised in a call (a Java exception on a device).
class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An object of the Android side that the client calls methods on. The headless player has no
// Java side: the object records every call with its arguments, in order, and a test can make
// the calls of one method fail. Objects that answer their calls (the SDK bridge) override
// OnCalled, which must not call the object again. Main thread only.
class AndroidJavaObject {
 public:
  explicit AndroidJavaObject(std::string className) : className_(std::move(className)) {}
  virtual ~AndroidJavaObject() = default;
  AndroidJavaObject(const AndroidJavaObject&) = delete;
  AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

  const std::string& ClassName() const { return className_; }

  // Calls `method`: the call is recorded, then answered. Throws AndroidJavaException, without
  // recording the call, when the calls of `method` were made to fail.
  void Call(const std::string& method, std::vector<AndroidArgument> arguments = {});

  // Every call so far, in order.
  const std::vector<AndroidCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Every later call of `method` fails with `message`; an empty message lets them succeed.
  void FailCalls(const std::string& method, std::string message);
  // Every method succeeds again.
  void ClearFailures() { failures_.clear(); }

 protected:
  virtual void OnCalled(const AndroidCall& call) { (void)call; }

 private:
  std::string className_;
  std::vector<AndroidCall> calls_;
  std::map<std::string, std::string> failures_;
};

}  // namespace engine
