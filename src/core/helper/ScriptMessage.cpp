/*
 * Maps each Lua value to a typed format argument, in order, and leaves the placeholders to
 * FormatList, so argument 0 of the script is {0}.
 */
#include "core/helper/ScriptMessage.h"

#include "core/helper/TextFormat.h"

namespace orvessa {

namespace {

FormatArg ArgOf(const lua::Value& value) {
  using Kind = lua::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Nil:
      return FormatArg(std::string());
    case Kind::Boolean:
      return FormatArg(value.AsBool());
    case Kind::Integer:
      return FormatArg(value.AsInteger());
    case Kind::Number:
      return FormatArg(value.AsNumber());
    case Kind::String:
      return FormatArg(value.AsString());
    // Kinds without a text form of their own, such as tables and functions, show their type name
    // instead of failing.
    default:
      return FormatArg(value.TypeName());
  }
}

}  // namespace

std::string ScriptMessage::ToString() const {
  std::vector<FormatArg> list;
  list.reserve(args.size());
  for (const lua::Value& value : args) list.push_back(ArgOf(value));
  return FormatList(format, list);
}

}  // namespace orvessa
