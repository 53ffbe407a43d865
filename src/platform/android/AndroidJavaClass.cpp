#include "platform/android/AndroidJavaClass.h"

#include <utility>

#include "platform/android/AndroidDevice.h"

#include "platform/android/SdkBridge.h"
#include "platform/engine/app/Application.h"

namespace engine {
namespace {

using ClassTable = std::map<std::string, std::shared_ptr<AndroidJavaClass>>;

// The bridge is the one object its class gives; it lives on, only its state is reset.
std::shared_ptr<AndroidJavaObject> BridgeObject() {
  static const std::shared_ptr<AndroidJavaObject> bridge(&SdkBridge::Instance(),
                                                         [](AndroidJavaObject*) {});
  return bridge;
}

ClassTable BuiltInClasses() {
  ClassTable table;
  for (const char* name : {"android.os.Build", "android.os.Environment"}) {
    table.emplace(name, std::make_shared<AndroidJavaClass>(name));
  }
  auto player = std::make_shared<AndroidJavaClass>(AndroidJavaClass::PlayerClassName);
  player->SetStaticObject("currentActivity",
                          std::make_shared<AndroidJavaObject>(AndroidActivityInfo().className));
  table.emplace(player->Name(), player);
  auto bridge = std::make_shared<AndroidJavaClass>(SdkBridge::ClassName);
  bridge->SetStaticMethod("getInstance", BridgeObject());
  table.emplace(bridge->Name(), bridge);
  return table;
}

ClassTable& Classes() {
  static ClassTable classes = BuiltInClasses();
  return classes;
}

}  // namespace

std::shared_ptr<AndroidJavaClass> AndroidJavaClass::Find(const std::string& qualifiedName) {
  if (Application::Platform() != PlatformKind::Android) return nullptr;
  const auto found = Classes().find(qualifiedName);
  return found == Classes().end() ? nullptr : found->second;
}

std::shared_ptr<AndroidJavaClass> AndroidJavaClass::Define(const std::string& qualifiedName) {
  std::shared_ptr<AndroidJavaClass>& entry = Classes()[qualifiedName];
  if (!entry) entry = std::make_shared<AndroidJavaClass>(qualifiedName);
  return entry;
}

void AndroidJavaClass::ResetAll() {
  SdkBridge::Instance().Reset();
  Classes() = BuiltInClasses();
}

template <class T>
std::optional<T> AndroidJavaClass::Get(const std::string& field) const {
  const auto found = fields_.find(field);
  if (found == fields_.end()) return std::nullopt;
  const T* value = std::get_if<T>(&found->second);
  return value ? std::optional<T>(*value) : std::nullopt;
}

std::optional<int64_t> AndroidJavaClass::GetStaticLong(const std::string& field) const {
  return Get<int64_t>(field);
}

std::optional<int32_t> AndroidJavaClass::GetStaticInt(const std::string& field) const {
  return Get<int32_t>(field);
}

std::optional<std::string> AndroidJavaClass::GetStaticString(const std::string& field) const {
  return Get<std::string>(field);
}

std::shared_ptr<AndroidJavaObject> AndroidJavaClass::GetStaticObject(
    const std::string& field) const {
  return Get<std::shared_ptr<AndroidJavaObject>>(field).value_or(nullptr);
}

std::shared_ptr<AndroidJavaObject> AndroidJavaClass::CallStaticObject(
    const std::string& method) const {
  const auto found = staticMethods_.find(method);
  if (found == staticMethods_.end()) {
    throw AndroidJavaException("java.lang.NoSuchMethodError: no static method " + method +
                               " in class " + name_);
  }
  return found->second;
}

}  // namespace engine
