#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/android/AndroidJavaObject.h"

namespace engine {

// A class of the Android side, found by its qualified name ("android.os.Build"), with the
// static fields the client reads and the static methods that give objects. The headless player
// has no Java side: the classes are data that a test (or a tool that plays a device) defines,
// and they answer only while the player's platform is Android. Always defined: "android.os.Build",
// "android.os.Environment", the engine's player class (PlayerClassName) whose static field
// "currentActivity" holds the current activity (an object recording its calls), and the SDK
// bridge's class (SdkBridge::ClassName) whose static "getInstance" gives SdkBridge::Instance().
// Main thread only.
class AndroidJavaClass {
 public:
  using FieldValue =
      std::variant<int64_t, int32_t, std::string, std::shared_ptr<AndroidJavaObject>>;

  // The engine's player class on the Android side.
  static constexpr const char* PlayerClassName = "com.zendrik.orvessa.EnginePlayer";

  explicit AndroidJavaClass(std::string name) : name_(std::move(name)) {}

  // The class by qualified name; null off Android and for a class that is not defined.
  static std::shared_ptr<AndroidJavaClass> Find(const std::string& qualifiedName);
  // The class of that name, defined now when it is not yet; it answers Find on Android only.
  static std::shared_ptr<AndroidJavaClass> Define(const std::string& qualifiedName);
  // Forgets every class and defines the built-in ones again, with their built-in members only
  // (a fresh current activity; the bridge reset).
  static void ResetAll();

  const std::string& Name() const { return name_; }

  // A static field's value; none when the class has no field of that name and kind.
  std::optional<int64_t> GetStaticLong(const std::string& field) const;
  std::optional<int32_t> GetStaticInt(const std::string& field) const;
  std::optional<std::string> GetStaticString(const std::string& field) const;
  // An object field; null when there is none (or it holds null).
  std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) const;
  // The object a static method without arguments gives. Throws AndroidJavaException when the
  // class has no such method, as the Android side does.
  std::shared_ptr<AndroidJavaObject> CallStaticObject(const std::string& method) const;

  void SetStaticLong(const std::string& field, int64_t value) { fields_[field] = value; }
  void SetStaticInt(const std::string& field, int32_t value) { fields_[field] = value; }
  void SetStaticString(const std::string& field, std::string value) {
    fields_[field] = std::move(value);
  }
  void SetStaticObject(const std::string& field, std::shared_ptr<AndroidJavaObject> value) {
    fields_[field] = std::move(value);
  }
  // Defines the static method `method` as giving `result`.
  void SetStaticMethod(const std::string& method, std::shared_ptr<AndroidJavaObject> result) {
    staticMethods_[method] = std::move(result);
  }

 private:
  template <class T>
  std::optional<T> Get(const std::string& field) const;

  std::string name_;
  std::map<std::string, FieldValue> fields_;
  std::map<std::string, std::shared_ptr<AndroidJavaObject>> staticMethods_;
};

}  // namespace engine
