#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Transform and text-to-number conveniences.
class CorvaneExtensions {
 public:
  CorvaneExtensions() = delete;

  // Set the rectangle's width or height, keeping the other and the anchors. No rectangle: an
  // error line, no effect.
  static void SetWidth(engine::ui::RectTransform* rect, float width);
  static void SetHeight(engine::ui::RectTransform* rect, float height);

  // Sets the local x position, keeping y and z. No transform: an error line, no effect.
  static void SetLocalPositionX(engine::Transform* transform, float x);

  static engine::Vector2 ToVectorXY2(const engine::Vector3& vector) {
    return engine::Vector2(vector.x, vector.y);
  }

  // 0 for an empty text, otherwise the text as a decimal integer (white space around it
  // allowed); a text that is no such number throws std::invalid_argument.
  static int32_t ToInt32(std::string_view text);
  // 0 for an empty text, otherwise the text as a number in the fixed culture; a text that is
  // no number throws std::invalid_argument.
  static float ToFloat(std::string_view text);

  // The value at `offset` (counted from 0) of an argument list; nil outside the list, with an
  // error line when `isLog` is set.
  static lua::Value Get(const std::vector<lua::Value>& values, int32_t offset, bool isLog);
};

}  // namespace orvessa
