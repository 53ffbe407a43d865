#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvessa::app {

// Reads the optional members of one object of a JSON settings file, each checked for its kind
// and, for numbers, its range. A missing member keeps the value it had. The first problem is
// kept as a text naming the member ("<where>'frames' must be ..."); once there is one, nothing
// more is read. No message quotes a member's value, so files that hold secrets can use it too.
class SettingsReader {
 public:
  SettingsReader(const nlohmann::json& object, std::string where)
      : object_(object), where_(std::move(where)) {}

  // A member of a kind that converts without loss or range: text, flag, list or map of texts.
  template <class T>
  void Get(const char* key, T& out) {
    if (!Wants(key)) return;
    try {
      out = object_.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
      WrongKind(key);
    }
  }

  // A whole number from `least` to `most` (a number written with a zero fraction, 3.0, counts).
  template <class T>
  void Whole(const char* key, T& out, int64_t least, int64_t most) {
    if (!Wants(key)) return;
    if (const std::optional<int64_t> value = WholeIn(object_.at(key), key, least, most)) {
      out = static_cast<T>(*value);
    }
  }

  // A finite number from `least` to `most`.
  template <class T>
  void Number(const char* key, T& out, double least, double most) {
    if (!Wants(key)) return;
    if (const std::optional<double> value = NumberIn(object_.at(key), key, least, most)) {
      out = static_cast<T>(*value);
    }
  }

  // A list of finite numbers, each from `least` to `most`.
  void Numbers(const char* key, std::vector<double>& out, double least, double most);

  // The member as an object to read with a reader of its own; nothing when it is missing or
  // (a problem then) not an object.
  const nlohmann::json* Object(const char* key);

  // Takes over a nested reader's problem unless this one already has one.
  void Adopt(const SettingsReader& nested);

  const std::string& Problem() const { return problem_; }
  // Keeps `problem` (prefixed by where this reader reads) unless there already is one.
  void Fail(const std::string& problem);

 private:
  bool Wants(const char* key) const { return problem_.empty() && object_.contains(key); }
  void WrongKind(const char* key);
  std::optional<int64_t> WholeIn(const nlohmann::json& value, const char* key, int64_t least,
                                 int64_t most);
  std::optional<double> NumberIn(const nlohmann::json& value, const char* key, double least,
                                 double most);

  const nlohmann::json& object_;
  std::string where_;
  std::string problem_;
};

}  // namespace orvessa::app
