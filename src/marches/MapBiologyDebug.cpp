// The creature debug log: one warning line per call, from pairs of names and values.

#include <string>
#include <string_view>

#include "core/helper/ScriptMessage.h"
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

// A pair's name as text.
std::string NameOf(const lua::Value& name) {
  if (name.GetKind() == lua::Value::Kind::String) return name.AsString();
  return ScriptMessage{"{0}", {name}}.ToString();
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
  ScriptMessage message{head + map_biology_debug::Literal(title) + " ", {}};
  for (size_t i = 0; i < list.size(); i += 2) {
    message.format += map_biology_debug::Literal(map_biology_debug::NameOf(list[i])) + " {" +
                      std::to_string(i / 2) + "}, ";
    message.args.push_back(list[i + 1]);
  }
  engine::Debug::LogWarning(message.ToString());
}

}  // namespace orvessa
