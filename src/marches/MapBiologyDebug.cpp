// The creature debug log: one warning line per call, from pairs of names and values.

#include <string>
#include <string_view>

#include "core/helper/TextFormat.h"
#include "marches/MapBiology.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace map_biology_debug {

// The most list items (ten pairs) a line takes.
constexpr size_t kMaxItems = 20;

// `text` with its braces doubled, so that it prints as it is inside a composite format.
std::string Literal(std::string_view text) {
  std::string literal;
  literal.reserve(text.size());
  for (const char c : text) {
    literal += c;
    if (c == '{' || c == '}') literal += c;
  }
  return literal;
}

// A listed value as the format takes it. The creature's own numbers are floats: a number that a
// float holds exactly prints as that float does ("90.6", not the double's 15 digits).
FormatArg ArgOf(const lua::Value& value) {
  using Kind = lua::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Nil:
      return FormatArg(std::string());
    case Kind::Boolean:
      return FormatArg(value.AsBool());
    case Kind::Integer:
      return FormatArg(value.AsInteger());
    case Kind::Number: {
      const double number = value.AsNumber();
      const auto single = static_cast<float>(number);
      if (static_cast<double>(single) == number) return FormatArg(single);
      return FormatArg(number);
    }
    case Kind::String:
      return FormatArg(value.AsString());
    default:
      return FormatArg(value.TypeName());
  }
}

}  // namespace map_biology_debug

void MapBiology::MyDebug(const std::string& title, const std::vector<lua::Value>& list) const {
  if (BattleLog <= 0 || _unitType == UnitType::Monster || !mapBiologyData || !ReadyState()) {
    return;
  }
  if (list.size() % 2 != 0 || list.size() > map_biology_debug::kMaxItems) return;
  const std::string head = "~ " + std::to_string(mapBiologyData->id) + " - ";
  if (list.empty()) {
    engine::Debug::LogWarning(head + title + " ");
    return;
  }
  // The names and the title are written as they are: only the numbered places take values.
  std::string format = head + map_biology_debug::Literal(title) + " ";
  std::vector<FormatArg> values;
  values.reserve(list.size() / 2);
  for (size_t i = 0; i < list.size(); i += 2) {
    const FormatArg name = map_biology_debug::ArgOf(list[i]);
    format += map_biology_debug::Literal(FormatList("{0}", std::span(&name, 1))) + " {" +
              std::to_string(i / 2) + "}, ";
    values.push_back(map_biology_debug::ArgOf(list[i + 1]));
  }
  engine::Debug::LogWarning(FormatList(format, values));
}

}  // namespace orvessa
