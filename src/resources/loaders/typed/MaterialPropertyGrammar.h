#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

// The text forms of the property values of a serialized material. Numbers are invariant
// decimals ("." separator) with white space allowed around them. A value that does not follow
// its form gives none and a reason for the log line; the caller skips that property only.
namespace orvessa::material_grammar {

// A texture property: the texture's path, its tiling and its offset.
struct ORVESSA_INTERNAL TextureValue {
  std::string path;
  engine::Vector2 tiling = engine::Vector2::One();
  engine::Vector2 offset = engine::Vector2::Zero();
};

// "path" alone (tiling (1, 1), offset (0, 0)) or "path|tilingX|tilingY|offsetX|offsetY"; an
// empty number reads as 0. Two to four parts, more than five, or a part that is not a number
// is malformed.
std::optional<TextureValue> ParseTexture(std::string_view value, std::string& error);
// "RGBA(r, g, b, a)".
std::optional<engine::Color> ParseColor(std::string_view value, std::string& error);
// One number.
std::optional<float> ParseRange(std::string_view value, std::string& error);
// "(x, y, z, w)".
std::optional<engine::Vector4> ParseVector(std::string_view value, std::string& error);

}  // namespace orvessa::material_grammar
