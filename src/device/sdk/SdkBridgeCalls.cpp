/*
 * Carries the SDK operations over to the Java bridge object and gathers the device, language and
 * version values they send. TakeBridge fetches the object from Java, and Bridge later lends out
 * the one held by the SDK instance. CallWhenOnAndroid asks Bridge anew for each call, so
 * operations need no platform test of their own and turn into nothing where there is no bridge.
 */
#include "device/sdk/SdkBridgeCalls.h"

#include <cstdint>
#include <utility>

#include "core/lua/LuaModule.h"
#include "device/sdk/SDK.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/SdkBridge.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/SystemInfo.h"

namespace orvessa {

namespace {

// The version the scripts report when they set none.
constexpr int32_t kDefaultVersion = 10000;

}  // namespace

// The pointer is borrowed: the SDK's `_plugin` owns the object, so use it at once and do not store
// it.
engine::AndroidJavaObject* SdkBridgeCalls::Bridge() {
  if (engine::Application::Platform() != engine::PlatformKind::Android) return nullptr;
  SDK* sdk = SDK::Instance();
  return sdk ? sdk->_plugin.get() : nullptr;
}

void SdkBridgeCalls::CallWhenOnAndroid(const char* method,
                                       std::vector<engine::AndroidArgument> arguments) {
  if (engine::AndroidJavaObject* bridge = Bridge()) bridge->Call(method, std::move(arguments));
}

std::shared_ptr<engine::AndroidJavaObject> SdkBridgeCalls::TakeBridge() {
  // A missing class and a null object both end in an exception, so a caller that gets a result
  // never holds null.
  const auto bridgeClass = engine::AndroidJavaClass::Find(engine::SdkBridge::ClassName);
  if (!bridgeClass) {
    throw engine::AndroidJavaException(std::string("java.lang.ClassNotFoundException: ") +
                                       engine::SdkBridge::ClassName);
  }
  std::shared_ptr<engine::AndroidJavaObject> bridge = bridgeClass->CallStaticObject("getInstance");
  if (!bridge) {
    throw engine::AndroidJavaException(
        "java.lang.NullPointerException: getInstance gave no bridge object");
  }
  return bridge;
}

std::string SdkBridgeCalls::DeviceId() {
  return engine::SystemInfo::DeviceUniqueIdentifier();
}

std::string SdkBridgeCalls::ServiceLanguage() {
  SDK* sdk = SDK::Instance();
  // Without an SDK object there is nothing to ask, and "zh" is the answer.
  return sdk ? sdk->GetSystemLanguage(std::nullopt) : "zh";
}

std::string SdkBridgeCalls::VersionText() {
  // Read at each call, so a version the scripts set later is picked up; without one the text is
  // "10000".
  const int32_t version =
      LuaModule::Instance()->TryGetGloabl<int32_t>("LOCAL_VERSION", kDefaultVersion);
  return std::to_string(version);
}

}  // namespace orvessa
