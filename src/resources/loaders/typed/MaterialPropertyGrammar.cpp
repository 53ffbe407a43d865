#include "resources/loaders/typed/MaterialPropertyGrammar.h"

#include <array>
#include <vector>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa::material_grammar {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool ReadNumber(std::string_view part, bool emptyIsZero, float& out, std::string& error) {
  if (emptyIsZero && engine::ascii::Trim(part).empty()) {
    out = 0.0F;
    return true;
  }
  if (TryParseFloat(part, out)) return true;
  error = Format("\"{0}\" is not a number", std::string(part));
  return false;
}

// Exactly four numbers separated by ",".
std::optional<std::array<float, 4>> ReadFour(std::string_view list, std::string& error) {
  const std::vector<std::string_view> parts = Split(list, ',');
  if (parts.size() != 4) {
    error = Format("expected four numbers separated by \",\", got {0}", parts.size());
    return std::nullopt;
  }
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < 4; ++i) {
    if (!ReadNumber(parts[i], false, numbers[i], error)) return std::nullopt;
  }
  return numbers;
}

}  // namespace

std::optional<TextureValue> ParseTexture(std::string_view value, std::string& error) {
  const std::vector<std::string_view> parts = Split(value, '|');
  TextureValue texture;
  texture.path = std::string(parts[0]);
  if (parts.size() == 1) return texture;
  if (parts.size() != 5) {
    error =
        Format("expected the path alone or five parts separated by \"|\", got {0}", parts.size());
    return std::nullopt;
  }
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < 4; ++i) {
    if (!ReadNumber(parts[i + 1], true, numbers[i], error)) return std::nullopt;
  }
  texture.tiling = engine::Vector2(numbers[0], numbers[1]);
  texture.offset = engine::Vector2(numbers[2], numbers[3]);
  return texture;
}

std::optional<engine::Color> ParseColor(std::string_view value, std::string& error) {
  // The writer's form is "RGBA(r, g, b, a)": the prefix and every ")" go, the rest is the list.
  std::string list(value);
  if (const size_t prefix = list.find("RGBA("); prefix != std::string::npos) {
    list.erase(prefix, 5);
  }
  std::erase(list, ')');
  const auto numbers = ReadFour(list, error);
  if (!numbers) return std::nullopt;
  return engine::Color((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

std::optional<float> ParseRange(std::string_view value, std::string& error) {
  float number = 0.0F;
  if (!ReadNumber(value, false, number, error)) return std::nullopt;
  return number;
}

std::optional<engine::Vector4> ParseVector(std::string_view value, std::string& error) {
  std::string_view list = engine::ascii::Trim(value);
  while (!list.empty() && (list.front() == '(' || list.front() == ')')) list.remove_prefix(1);
  while (!list.empty() && (list.back() == '(' || list.back() == ')')) list.remove_suffix(1);
  const auto numbers = ReadFour(list, error);
  if (!numbers) return std::nullopt;
  return engine::Vector4((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

}  // namespace orvessa::material_grammar
