#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/lua/LuaException.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// Engine-side reads of the tables the scripts hand over.
class LuaTools {
 public:
  LuaTools() = delete;

  // The value under `name` in T when the table holds a non-nil value there (metatables
  // honoured); nothing when it holds nil or, after one log line, a value of another kind.
  // T is bool, a whole-number type (a float holding a whole number counts), float, double,
  // std::string, lua::LuaTable, lua::LuaFunction or lua::Value. A missing table (an empty
  // handle) throws lua::LuaException: callers check the tables the scripts may leave out.
  template <class T>
  static std::optional<T> GetTablePropty(const lua::LuaTable& table, const std::string& name) {
    if (table.IsEmpty()) {
      throw lua::LuaException("GetTablePropty: no table to read '" + name + "' from");
    }
    const lua::Value value = table.Get(name);
    if (value.IsNil()) return std::nullopt;
    std::optional<T> converted = Convert<T>(value);
    if (!converted) ReportKind(name, value);
    return converted;
  }

 private:
  template <class T>
  static std::optional<T> Convert(const lua::Value& value) {
    using Kind = lua::Value::Kind;
    const Kind kind = value.GetKind();
    if constexpr (std::is_same_v<T, lua::Value>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (kind == Kind::Boolean) return value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      if (kind == Kind::Integer) return static_cast<T>(value.AsInteger());
      if (kind == Kind::Number && IsWhole(value.AsNumber())) {
        return static_cast<T>(value.AsNumber());
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      if (value.IsNumber()) return static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (kind == Kind::String) return value.AsString();
    } else if constexpr (std::is_same_v<T, lua::LuaTable>) {
      if (kind == Kind::Table) return value.AsTable();
    } else if constexpr (std::is_same_v<T, lua::LuaFunction>) {
      if (kind == Kind::Function) return value.AsFunction();
    } else {
      static_assert(sizeof(T) == 0, "GetTablePropty: no conversion to this type");
    }
    return std::nullopt;
  }

  static bool IsWhole(double number);
  static void ReportKind(const std::string& name, const lua::Value& value);
};

}  // namespace orvessa
