/*
 * Reads single values out of a Lua table with strict kinds, so that handlers need no checks of
 * their own. Each keyed reader fetches the value, tests its kind and returns it, or calls
 * ReportWrongKind once and returns nullopt. A key that is missing from the table takes the same
 * path, as Lua gives nil for it. IntOf is the silent core of Int, for callers that word their own
 * warning.
 */
#include "core/helper/HelperConfigValues.h"

#include <cmath>
#include <limits>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::config_values {

namespace {

using Kind = lua::Value::Kind;

}  // namespace

// Changes nothing itself; the promise in the text holds only if the caller returns without acting.
// Only the value's type name is printed.
void ReportWrongKind(const std::string& key, const lua::Value& value, const char* wanted) {
  engine::Debug::LogWarning(
      Format("Helper config: the value of key '{0}' is a {1}, not a {2}; nothing changed.\n", key,
             value.TypeName(), wanted));
}

std::optional<int32_t> IntOf(const lua::Value& value) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (value.GetKind() == Kind::Integer) {
    const int64_t integer = value.AsInteger();
    // The range is tested in 64 bits, before the cast: 2147483648 would otherwise wrap to a
    // negative number.
    if (integer < std::numeric_limits<int32_t>::min() ||
        integer > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(integer);
  }
  if (value.GetKind() == Kind::Number) {
    const double number = value.AsNumber();
    // The tests come before the cast because converting a double that is NaN or out of range to an
    // integer is undefined in C++. 3.0 gives 3; 2.5 fails the trunc test and 2147483648.0 the
    // upper bound. Both bounds are exact as doubles.
    if (!std::isfinite(number) || std::trunc(number) != number || number < kLowest ||
        number > kHighest) {
      return std::nullopt;
    }
    return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

std::optional<bool> Bool(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (value.GetKind() == Kind::Boolean) return value.AsBool();
  // Neither 0 nor "true" counts as a flag; both end here.
  ReportWrongKind(key, value, "boolean");
  return std::nullopt;
}

std::optional<int32_t> Int(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (const std::optional<int32_t> integer = IntOf(value)) return integer;
  ReportWrongKind(key, value, "32-bit whole number");
  return std::nullopt;
}

std::optional<float> Float(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (value.IsNumber()) {
    const double number = value.AsNumber();
    const double most = std::numeric_limits<float>::max();
    // The size is compared as a double first: 1e39 is finite there but too large for a float, so
    // it is refused instead of being narrowed.
    if (std::isfinite(number) && std::fabs(number) <= most) return static_cast<float>(number);
  }
  ReportWrongKind(key, value, "finite number");
  return std::nullopt;
}

std::optional<std::string> Text(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (value.GetKind() == Kind::String) return value.AsString();
  ReportWrongKind(key, value, "string");
  return std::nullopt;
}

std::optional<std::vector<std::string>> List(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (value.GetKind() == Kind::Table) {
    const lua::LuaTable list = value.AsTable();
    std::vector<std::string> items;
    const int64_t length = list.Length();
    // Stops at the first item that is not a text. For {"a", 3, "b"} the loop ends at item 2, the
    // collected "a" is dropped, and one warning names the key of the list, not the position. An
    // empty table skips the loop and returns an empty list.
    bool allTexts = true;
    for (int64_t i = 1; i <= length && allTexts; ++i) {
      const lua::Value item = list.Get(i);
      allTexts = item.GetKind() == Kind::String;
      if (allTexts) items.push_back(item.AsString());
    }
    if (allTexts) return items;
  }
  ReportWrongKind(key, value, "list of strings");
  return std::nullopt;
}

std::optional<lua::LuaTable> Table(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  // Only the outer kind is checked; the caller has to test the items inside.
  if (value.GetKind() == Kind::Table) return value.AsTable();
  ReportWrongKind(key, value, "table");
  return std::nullopt;
}

std::optional<lua::LuaFunction> Function(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = table.Get(key);
  if (value.GetKind() == Kind::Function) return value.AsFunction();
  ReportWrongKind(key, value, "function");
  return std::nullopt;
}

}  // namespace orvessa::config_values
