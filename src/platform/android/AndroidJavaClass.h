#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A class of the Android side, found by its qualified name ("android.os.Build"), with the
// static fields the client reads. The headless player has no Java side: the classes are data
// that a test (or a tool that plays a device) defines, and they answer only while the player's
// platform is Android. "android.os.Build" and "android.os.Environment" are always defined.
// Main thread only.
class AndroidJavaClass {
 public:
  using FieldValue = std::variant<int64_t, int32_t, std::string>;

  explicit AndroidJavaClass(std::string name) : name_(std::move(name)) {}

  // The class by qualified name; null off Android and for a class that is not defined.
  static std::shared_ptr<AndroidJavaClass> Find(const std::string& qualifiedName);
  // The class of that name, defined now when it is not yet; it answers Find on Android only.
  static std::shared_ptr<AndroidJavaClass> Define(const std::string& qualifiedName);
  // Forgets every class and defines the built-in ones again, without fields.
  static void ResetAll();

  const std::string& Name() const { return name_; }

  // A static field's value; none when the class has no field of that name and kind.
  std::optional<int64_t> GetStaticLong(const std::string& field) const;
  std::optional<int32_t> GetStaticInt(const std::string& field) const;
  std::optional<std::string> GetStaticString(const std::string& field) const;

  void SetStaticLong(const std::string& field, int64_t value) { fields_[field] = value; }
  void SetStaticInt(const std::string& field, int32_t value) { fields_[field] = value; }
  void SetStaticString(const std::string& field, std::string value) {
    fields_[field] = std::move(value);
  }

 private:
  template <class T>
  std::optional<T> Get(const std::string& field) const;

  std::string name_;
  std::map<std::string, FieldValue> fields_;
};

}  // namespace engine
