#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/Reference.h"

namespace lua {

class LuaTable;
class LuaFunction;

// A Lua value on the C++ side. Numbers keep Lua 5.3's split between integers (int64) and
// floats (double). Strings are byte strings: a byte array crosses as a Lua string, zeros
// included. Tables and functions are held through handles; an engine object through a Ref,
// so a destroyed one reads as nil; any other userdata (and light userdata, threads) through
// a registry slot, so it can be passed back to Lua unchanged.
class Value {
 public:
  enum class Kind : uint8_t {
    Nil,
    Boolean,
    Integer,
    Number,
    String,
    Table,
    Function,
    Object,
    Userdata
  };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : data_(std::in_place_index<kBoolean>, value) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Value(T value) : data_(std::in_place_index<kInteger>, static_cast<int64_t>(value)) {}
  Value(double value) : data_(std::in_place_index<kNumber>, value) {}
  Value(float value) : data_(std::in_place_index<kNumber>, static_cast<double>(value)) {}
  Value(const char* text);
  Value(std::string text) : data_(std::in_place_index<kString>, std::move(text)) {}
  Value(std::string_view text) : data_(std::in_place_index<kString>, std::string(text)) {}
  Value(const std::vector<uint8_t>& bytes);
  Value(const LuaTable& table);
  Value(const LuaFunction& function);
  Value(engine::Object* object);
  template <class T>
  Value(const engine::Ref<T>& object) : Value(static_cast<engine::Object*>(object.Get())) {}

  // A userdata, light userdata or thread held in `reference`.
  static Value Userdata(std::shared_ptr<Reference> reference);

  // A destroyed engine object reads as Nil, as does an empty table or function handle.
  Kind GetKind() const {
    if (data_.index() == kObject && !std::get<kObject>(data_)) return Kind::Nil;
    return static_cast<Kind>(data_.index());
  }
  bool IsNil() const { return GetKind() == Kind::Nil; }
  bool IsNumber() const { return data_.index() == kInteger || data_.index() == kNumber; }
  // Lua's name of the type ("nil", "boolean", "number", "string", "table", "function",
  // "userdata").
  const char* TypeName() const;

  // Each reading gives a neutral value (false, 0, empty) when the kind does not match.
  bool AsBool() const {
    const bool* value = std::get_if<kBoolean>(&data_);
    return value && *value;
  }
  // Floats convert toward zero.
  int64_t AsInteger() const {
    if (const int64_t* value = std::get_if<kInteger>(&data_)) return *value;
    if (const double* value = std::get_if<kNumber>(&data_)) return static_cast<int64_t>(*value);
    return 0;
  }
  double AsNumber() const {
    if (const double* value = std::get_if<kNumber>(&data_)) return *value;
    if (const int64_t* value = std::get_if<kInteger>(&data_)) return static_cast<double>(*value);
    return 0.0;
  }
  const std::string& AsString() const;
  std::vector<uint8_t> AsBytes() const;
  LuaTable AsTable() const;
  LuaFunction AsFunction() const;
  engine::Ref<engine::Object> AsObject() const;
  // The registry slot of a table, function or other userdata; null for other kinds.
  std::shared_ptr<Reference> GetReference() const;

  // Lua's raw equality: numbers by value (1 == 1.0), strings by bytes, objects by identity
  // (a destroyed object equals nil), tables, functions and userdata by identity.
  bool operator==(const Value& other) const;

 private:
  enum Index : size_t {
    kNil,
    kBoolean,
    kInteger,
    kNumber,
    kString,
    kTable,
    kFunction,
    kObject,
    kUserdata
  };
  using Data = std::variant<std::monostate, bool, int64_t, double, std::string,
                            std::shared_ptr<Reference>, std::shared_ptr<Reference>,
                            engine::Ref<engine::Object>, std::shared_ptr<Reference>>;

  Data data_;
};

}  // namespace lua
