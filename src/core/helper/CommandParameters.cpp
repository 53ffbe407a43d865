#include "core/helper/CommandParameters.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

using Kind = lua::Value::Kind;

std::optional<int64_t> WholeNumberOf(const lua::Value& value) {
  if (value.GetKind() == Kind::Integer) return value.AsInteger();
  if (value.GetKind() != Kind::Number) return std::nullopt;
  const double number = value.AsNumber();
  // Only floats that hold a whole number inside the 64-bit range count.
  if (!(number >= -9.2e18 && number <= 9.2e18)) return std::nullopt;
  const auto whole = static_cast<int64_t>(number);
  if (static_cast<double>(whole) != number) return std::nullopt;
  return whole;
}

std::optional<std::string> TextOf(const lua::Value& value) {
  if (value.GetKind() == Kind::String) return value.AsString();
  if (const std::optional<int64_t> whole = WholeNumberOf(value)) return std::to_string(*whole);
  return std::nullopt;
}

std::optional<engine::Vector3> VectorOf(const lua::Value& value) {
  if (value.GetKind() != Kind::Table) return std::nullopt;
  const lua::LuaTable table = value.AsTable();
  float coordinates[3] = {0.0f, 0.0f, 0.0f};
  const char* names[3] = {"x", "y", "z"};
  for (int64_t i = 0; i < 3; ++i) {
    lua::Value coordinate = table.Get(names[i]);
    if (coordinate.IsNil()) coordinate = table.Get(i + 1);
    if (coordinate.IsNil()) continue;
    if (!coordinate.IsNumber()) return std::nullopt;
    coordinates[i] = static_cast<float>(coordinate.AsNumber());
  }
  return engine::Vector3(coordinates[0], coordinates[1], coordinates[2]);
}

}  // namespace

CommandParameters::CommandParameters(std::string command, const lua::Value& parameters)
    : command_(std::move(command)) {
  if (parameters.GetKind() == Kind::Table) {
    table_ = parameters.AsTable();
  } else if (!parameters.IsNil()) {
    usable_ = false;
    stray_ = parameters;
  }
}

bool CommandParameters::IsUsable() const {
  if (usable_) return true;
  if (!reported_) {
    reported_ = true;
    ReportKind("table", stray_, "a table");
  }
  return false;
}

void CommandParameters::ReportKind(const std::string& what, const lua::Value& value,
                                   const char* expected) const {
  engine::Debug::LogWarning(
      Format("Helper.DoCmd {0}: parameter {1} is a {2}, not {3}; nothing is done", command_, what,
             value.TypeName(), expected));
}

bool CommandParameters::Text(const std::string& key, std::string& out) const {
  if (!IsUsable()) return false;
  if (table_.IsEmpty()) return true;
  const lua::Value value = table_.Get(key);
  if (value.IsNil()) return true;
  const std::optional<std::string> text = TextOf(value);
  if (!text) {
    ReportKind("\"" + key + "\"", value, "a text");
    return false;
  }
  out = *text;
  return true;
}

bool CommandParameters::Number(const std::string& key, float& out) const {
  if (!IsUsable()) return false;
  if (table_.IsEmpty()) return true;
  const lua::Value value = table_.Get(key);
  if (value.IsNil()) return true;
  if (!value.IsNumber()) {
    ReportKind("\"" + key + "\"", value, "a number");
    return false;
  }
  out = static_cast<float>(value.AsNumber());
  return true;
}

bool CommandParameters::Flag(const std::string& key, bool& out) const {
  if (!IsUsable()) return false;
  if (table_.IsEmpty()) return true;
  const lua::Value value = table_.Get(key);
  if (value.IsNil()) return true;
  if (value.GetKind() != Kind::Boolean) {
    ReportKind("\"" + key + "\"", value, "a boolean");
    return false;
  }
  out = value.AsBool();
  return true;
}

bool CommandParameters::Function(const std::string& key, lua::LuaFunction& out) const {
  if (!IsUsable()) return false;
  if (table_.IsEmpty()) return true;
  const lua::Value value = table_.Get(key);
  if (value.IsNil()) return true;
  if (value.GetKind() != Kind::Function) {
    ReportKind("\"" + key + "\"", value, "a function");
    return false;
  }
  out = value.AsFunction();
  return true;
}

std::vector<lua::Value> CommandParameters::Items() const {
  std::vector<lua::Value> items;
  if (!IsUsable() || table_.IsEmpty()) return items;
  const int64_t length = table_.Length();
  for (int64_t i = 1; i <= length; ++i) items.push_back(table_.Get(i));
  return items;
}

bool CommandParameters::Texts(std::vector<std::string>& out) const {
  std::vector<std::string> texts;
  if (!IsUsable()) return false;
  const std::vector<lua::Value> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const std::optional<std::string> text = TextOf(items[i]);
    if (!text) {
      ReportKind("item " + std::to_string(i + 1), items[i], "a text");
      return false;
    }
    texts.push_back(*text);
  }
  out = std::move(texts);
  return true;
}

bool CommandParameters::Integers(std::vector<int32_t>& out) const {
  std::vector<int32_t> integers;
  if (!IsUsable()) return false;
  const std::vector<lua::Value> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const std::optional<int64_t> whole = WholeNumberOf(items[i]);
    if (!whole || *whole < std::numeric_limits<int32_t>::min() ||
        *whole > std::numeric_limits<int32_t>::max()) {
      ReportKind("item " + std::to_string(i + 1), items[i], "a 32-bit integer");
      return false;
    }
    integers.push_back(static_cast<int32_t>(*whole));
  }
  out = std::move(integers);
  return true;
}

bool CommandParameters::Vectors(std::vector<engine::Vector3>& out) const {
  std::vector<engine::Vector3> vectors;
  if (!IsUsable()) return false;
  const std::vector<lua::Value> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const std::optional<engine::Vector3> vector = VectorOf(items[i]);
    if (!vector) {
      ReportKind("item " + std::to_string(i + 1), items[i], "a vector");
      return false;
    }
    vectors.push_back(*vector);
  }
  out = std::move(vectors);
  return true;
}

}  // namespace orvessa
