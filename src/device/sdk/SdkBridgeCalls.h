#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/android/AndroidJavaObject.h"

namespace orvessa {

// What the SDK's operations share on their way to the bridge: the guard "on Android with the
// bridge object taken", the call itself and the values the calls compute. Main thread only.
class ORVESSA_INTERNAL SdkBridgeCalls {
 public:
  // The bridge object when the platform is Android and the start-up routine has taken it;
  // null otherwise (no SDK object, another platform, before the start-up).
  static engine::AndroidJavaObject* Bridge();
  // Calls `method` of the bridge with `arguments` when Bridge() is there; nothing otherwise.
  static void CallWhenOnAndroid(const char* method,
                                std::vector<engine::AndroidArgument> arguments = {});

  // The bridge object from the static "getInstance" of the bridge's class. Throws
  // AndroidJavaException when the Android side has no such class or object.
  static std::shared_ptr<engine::AndroidJavaObject> TakeBridge();

  // The engine's unique device identifier.
  static std::string DeviceId();
  // The service language: SDK.GetSystemLanguage without a language.
  static std::string ServiceLanguage();
  // The scripts' global "LOCAL_VERSION" read as a whole number, 10000 without one, in decimal.
  static std::string VersionText();
};

}  // namespace orvessa
