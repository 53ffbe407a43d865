/*
 * Converts between C++ types and the variant inside a Value, and compares two Values. Tables,
 * functions and other userdata each hold a shared Reference, so copying a Value shares the
 * registry slot instead of making another. Constructors turn null pointers and empty handles into
 * nil, and the readers answer a mismatched kind with an empty result.
 */
#include "platform/lua/Value.h"

#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace lua {

namespace {
// AsString returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
}  // namespace

// Null text leaves the value nil, while "" makes an empty string.
Value::Value(const char* text) {
  if (text) data_.emplace<kString>(text);
}

Value::Value(const std::vector<uint8_t>& bytes)
    : data_(std::in_place_index<kString>, std::string(bytes.begin(), bytes.end())) {}

Value::Value(const LuaTable& table) {
  if (!table.IsEmpty()) data_.emplace<kTable>(table.GetReference());
}

Value::Value(const LuaFunction& function) {
  if (!function.IsEmpty()) data_.emplace<kFunction>(function.GetReference());
}

Value::Value(engine::Object* object) {
  if (object) data_.emplace<kObject>(object);
}

// A null reference gives nil, so a value of kind Userdata has a reference to dereference in
// operator==.
Value Value::Userdata(std::shared_ptr<Reference> reference) {
  Value value;
  if (reference) value.data_.emplace<kUserdata>(std::move(reference));
  return value;
}

const char* Value::TypeName() const {
  switch (GetKind()) {
    case Kind::Nil:
      return "nil";
    case Kind::Boolean:
      return "boolean";
    case Kind::Integer:
    case Kind::Number:
      return "number";
    case Kind::String:
      return "string";
    case Kind::Table:
      return "table";
    case Kind::Function:
      return "function";
    case Kind::Object:
    case Kind::Userdata:
      return "userdata";
  }
  return "nil";
}

// The reference points into this Value and lasts until the Value changes or dies. Numbers are not
// turned into text: Value(5) reads as empty.
const std::string& Value::AsString() const {
  const std::string* value = std::get_if<kString>(&data_);
  return value ? *value : kEmpty;
}

std::vector<uint8_t> Value::AsBytes() const {
  const std::string& bytes = AsString();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

LuaTable Value::AsTable() const {
  const auto* reference = std::get_if<kTable>(&data_);
  return reference ? LuaTable(*reference) : LuaTable();
}

LuaFunction Value::AsFunction() const {
  const auto* reference = std::get_if<kFunction>(&data_);
  return reference ? LuaFunction(*reference) : LuaFunction();
}

engine::Ref<engine::Object> Value::AsObject() const {
  const auto* object = std::get_if<kObject>(&data_);
  return object ? *object : engine::Ref<engine::Object>();
}

// Selects by index because three alternatives share one type, which a lookup by type could not
// tell apart.
std::shared_ptr<Reference> Value::GetReference() const {
  switch (data_.index()) {
    case kTable:
      return std::get<kTable>(data_);
    case kFunction:
      return std::get<kFunction>(data_);
    case kUserdata:
      return std::get<kUserdata>(data_);
    default:
      return nullptr;
  }
}

bool Value::operator==(const Value& other) const {
  const Kind kind = GetKind();
  const Kind otherKind = other.GetKind();
  if (IsNumber() && other.IsNumber()) {
    // Two integers compare as int64, since double would merge large neighbours: 9007199254740992
    // and 9007199254740993 become the same double.
    if (kind == Kind::Integer && otherKind == Kind::Integer)
      return AsInteger() == other.AsInteger();
    return AsNumber() == other.AsNumber();
  }
  // GetKind already reports a destroyed object as Nil, which makes it equal to nil and to another
  // destroyed object.
  if (kind != otherKind) return false;
  switch (kind) {
    case Kind::Nil:
      return true;
    case Kind::Boolean:
      return AsBool() == other.AsBool();
    case Kind::String:
      return AsString() == other.AsString();
    case Kind::Object:
      return AsObject() == other.AsObject();
    case Kind::Table:
    case Kind::Function:
    case Kind::Userdata:
      return GetReference()->SameValue(*other.GetReference());
    default:
      return false;
  }
}

}  // namespace lua
