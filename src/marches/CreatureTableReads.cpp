/*
 * Reads typed values out of Lua tables under two policies. The optional readers return a fallback,
 * silently for nil and after an error line for a value that does not fit, while the Required
 * readers throw through FailRequired. Both fetch through Read, and whole numbers pass through
 * WholeInt64, which refuses a value rather than rounding or wrapping it. The list functions at the
 * end build on these and skip or default a bad entry instead of giving up the list.
 */
#include "marches/CreatureTableReads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa::creature_tables {

namespace {

using Kind = lua::Value::Kind;

// These names only fill in log lines and exception texts; the kind checks in the readers decide
// what is accepted.
constexpr const char* kInt32Name = "int";
constexpr const char* kInt64Name = "long";
constexpr const char* kFloatName = "float";
constexpr const char* kTextName = "string";
constexpr const char* kBoolName = "bool";
constexpr const char* kTableName = "LuaTable";

// -2^63 and 2^63 as doubles: a float inside [low, high) converts to a 64-bit integer exactly.
constexpr double kInt64Low = -9223372036854775808.0;
constexpr double kInt64High = 9223372036854775808.0;

std::optional<int64_t> WholeInt64(const lua::Value& value) {
  // An integer is returned as it is, because a detour through double would lose digits beyond
  // 2^53.
  if (value.GetKind() == Kind::Integer) return value.AsInteger();
  if (value.GetKind() != Kind::Number) return std::nullopt;
  const double number = value.AsNumber();
  // The range test is written negated so that NaN, for which both comparisons are false, is
  // refused too. It must come before the cast, which is undefined for a double out of range. 3.0
  // passes and gives 3; 3.5 and 2^63 give none.
  if (!(number >= kInt64Low && number < kInt64High) || std::trunc(number) != number) {
    return std::nullopt;
  }
  return static_cast<int64_t>(number);
}

// What a refused value is called in a message: its Lua type, or the number itself when it is a
// number that does not fit.
std::string Describe(const lua::Value& value) {
  if (value.GetKind() == Kind::Integer) return std::to_string(value.AsInteger());
  if (value.GetKind() == Kind::Number) return Format("{0}", value.AsNumber());
  return value.TypeName();
}

void ReportRefused(const std::string& key, const lua::Value& value, const char* type) {
  engine::Debug::LogError(
      Format("Creature table: the value under '{0}' ({1}) is not a {2}; the "
             "default is used",
             key, Describe(value), type));
}

// Never returns, which is why callers may dereference their optional right after the failed check.
[[noreturn]] void FailRequired(const lua::Value& value, const char* type) {
  throw std::invalid_argument(Format("can not assign {0} to {1}",
                                     value.IsNil() ? std::string("nil") : Describe(value), type));
}

lua::Value Read(const lua::LuaTable& table, const std::string& key) {
  // An empty handle reads as a table with no keys: optional readers give their fallback and
  // required ones throw with nil in the message.
  return table.IsEmpty() ? lua::Value() : table.Get(key);
}

}  // namespace

std::optional<int32_t> WholeInt32(const lua::Value& value) {
  const std::optional<int64_t> whole = WholeInt64(value);
  // 2147483648 passes the 64-bit test but is one too large here, so it gives none; -2147483648
  // still fits.
  if (!whole || *whole < std::numeric_limits<int32_t>::min() ||
      *whole > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*whole);
}

int32_t Int32Or(const lua::LuaTable& table, const std::string& key, int32_t fallback) {
  const lua::Value value = Read(table, key);
  // Nil is handled before the conversion, since WholeInt32 would refuse it as well and an absent
  // key would then be logged as an error.
  if (value.IsNil()) return fallback;
  if (const std::optional<int32_t> whole = WholeInt32(value)) return *whole;
  ReportRefused(key, value, kInt32Name);
  return fallback;
}

int64_t Int64Or(const lua::LuaTable& table, const std::string& key, int64_t fallback) {
  const lua::Value value = Read(table, key);
  if (value.IsNil()) return fallback;
  if (const std::optional<int64_t> whole = WholeInt64(value)) return *whole;
  ReportRefused(key, value, kInt64Name);
  return fallback;
}

float FloatOr(const lua::LuaTable& table, const std::string& key, float fallback) {
  const lua::Value value = Read(table, key);
  if (value.IsNil()) return fallback;
  // Narrowing to float is accepted without a log line, so a large number may lose digits: 16777217
  // becomes 16777216.
  if (value.IsNumber()) return static_cast<float>(value.AsNumber());
  ReportRefused(key, value, kFloatName);
  return fallback;
}

std::optional<std::string> TextOrNone(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  if (value.IsNil()) return std::nullopt;
  // Only a real string is taken. A number is refused and logged, though Lua itself would turn it
  // into text.
  if (value.GetKind() == Kind::String) return value.AsString();
  ReportRefused(key, value, kTextName);
  return std::nullopt;
}

lua::LuaTable TableOrNone(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  // The empty handle can be passed straight back to these readers, which then find every key
  // absent.
  if (value.IsNil()) return {};
  if (value.GetKind() == Kind::Table) return value.AsTable();
  ReportRefused(key, value, kTableName);
  return {};
}

int32_t RequiredInt32(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  const std::optional<int32_t> whole = WholeInt32(value);
  if (!whole) FailRequired(value, kInt32Name);
  return *whole;
}

int64_t RequiredInt64(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  const std::optional<int64_t> whole = WholeInt64(value);
  if (!whole) FailRequired(value, kInt64Name);
  return *whole;
}

float RequiredFloat(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  if (!value.IsNumber()) FailRequired(value, kFloatName);
  return static_cast<float>(value.AsNumber());
}

bool RequiredBool(const lua::LuaTable& table, const std::string& key) {
  const lua::Value value = Read(table, key);
  // Lua's truthiness is not applied: 0, 1 or nil under the key throws.
  if (value.GetKind() != Kind::Boolean) FailRequired(value, kBoolName);
  return value.AsBool();
}

lua::LuaTable RequiredTable(const lua::LuaTable& table, const std::string& key) {
  return RequiredTable(Read(table, key));
}

lua::LuaTable RequiredTable(const lua::Value& value) {
  if (value.GetKind() != Kind::Table) FailRequired(value, kTableName);
  return value.AsTable();
}

namespace {

// Appends the point an entry of a point list gives; an entry that is no table is skipped.
void AddPoint(std::vector<engine::Vector2>& path, const lua::Value& entry, const lua::Value& key,
              const std::string& listName) {
  if (entry.GetKind() != Kind::Table) {
    engine::Debug::LogError(
        Format("Creature table: entry {0} of '{1}' is a {2}, not a point "
               "table; it is skipped",
               Describe(key), listName, entry.TypeName()));
    return;
  }
  const lua::LuaTable point = entry.AsTable();
  // A coordinate that does not fit costs only itself: {x = 2.5, y = 4} logs an error for x and
  // adds the point (0, 4).
  path.emplace_back(static_cast<float>(Int32Or(point, "x", 0)),
                    static_cast<float>(Int32Or(point, "y", 0)));
}

}  // namespace

std::shared_ptr<std::vector<engine::Vector2>> PathInTraversalOrder(const lua::LuaTable& points,
                                                                   const std::string& listName) {
  auto path = std::make_shared<std::vector<engine::Vector2>>();
  if (points.IsEmpty()) return path;
  points.ForEach([&](const lua::Value& key, const lua::Value& entry) {
    // Every integer key counts, including 0, negative ones and those beyond a gap; entries under
    // other keys are passed over without a log line.
    if (key.GetKind() == Kind::Integer) AddPoint(*path, entry, key, listName);
  });
  return path;
}

std::shared_ptr<std::vector<engine::Vector2>> PathInListOrder(const lua::LuaTable& points,
                                                              const std::string& listName) {
  auto path = std::make_shared<std::vector<engine::Vector2>>();
  if (points.IsEmpty()) return path;
  const int64_t length = points.Length();
  for (int64_t index = 1; index <= length; ++index) {
    const lua::Value entry = points.Get(index);
    // A hole is tested for here because AddPoint would log it as an entry that is no table.
    if (!entry.IsNil()) AddPoint(*path, entry, lua::Value(index), listName);
  }
  return path;
}

std::vector<engine::Vector3> WorldPointsOf(const lua::LuaTable& points) {
  std::vector<engine::Vector3> world;
  const int64_t length = points.IsEmpty() ? 0 : points.Length();
  // The clamp keeps a negative length from turning into a huge size_t.
  world.reserve(static_cast<size_t>(std::max<int64_t>(length, 0)));
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = points.Get(i);
    // Both start at 0 for each entry, so nothing carries over from the point before.
    double x = 0.0;
    double y = 0.0;
    if (entry.GetKind() == Kind::Table) {
      const lua::LuaTable point = entry.AsTable();
      for (auto [key, coordinate] : {std::pair{"x", &x}, std::pair{"y", &y}}) {
        const lua::Value value = point.Get(key);
        if (value.IsNil()) continue;
        if (!value.IsNumber()) {
          engine::Debug::LogError(
              Format("~Error: get lua table value error! ex=can not assign {0} "
                     "to float",
                     value.TypeName()));
          // This leaves only the loop over x and y, and the point is still added. With x read
          // first, {x = "a", y = 7} gives (0, 0) and {x = 7, y = "a"} gives (7, 0).
          break;
        }
        *coordinate = value.AsNumber();
      }
    }
    // One point is added per index whatever the entry held, so Lua index i is always element i -
    // 1. Fractions are allowed here, unlike in AddPoint: 3.9 becomes 3 and -3.9 becomes -3.
    world.push_back(World::Coord2Pos(TruncateToInt32(x), TruncateToInt32(y), 0));
  }
  return world;
}

}  // namespace orvessa::creature_tables
