/*
 * Wraps layout setters, text-to-number conversion and argument list reads, keeping no state
 * between calls. The setters report a null target in the log and return, so a script or caller
 * carries on. The conversions instead throw on malformed text, because 0 already stands for empty
 * text.
 */
#include "core/settings/CorvaneExtensions.h"

#include <stdexcept>
#include <string>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/Log.h"

namespace orvessa {

void CorvaneExtensions::SetWidth(engine::ui::RectTransform* rect, float width) {
  if (!rect) {
    Log::Error("CorvaneExtensions.SetWidth: no rect transform");
    return;
  }
  rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, width);
}

void CorvaneExtensions::SetHeight(engine::ui::RectTransform* rect, float height) {
  if (!rect) {
    Log::Error("CorvaneExtensions.SetHeight: no rect transform");
    return;
  }
  rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);
}

void CorvaneExtensions::SetLocalPositionX(engine::Transform* transform, float x) {
  if (!transform) {
    Log::Error("CorvaneExtensions.SetLocalPositionX: no transform");
    return;
  }
  // The whole vector is read and written back so y and z survive: (1, 2, 3) with x = 5 becomes (5,
  // 2, 3).
  engine::Vector3 position = transform->LocalPosition();
  position.x = x;
  transform->SetLocalPosition(position);
}

int32_t CorvaneExtensions::ToInt32(std::string_view text) {
  // Answered before parsing, so empty text never reaches the throw below.
  if (text.empty()) return 0;
  int32_t value = 0;
  if (!TryParseInt(text, value)) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a 32-bit decimal integer");
  }
  return value;
}

float CorvaneExtensions::ToFloat(std::string_view text) {
  if (text.empty()) return 0.0f;
  float value = 0.0f;
  if (!TryParseFloat(text, value)) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a number");
  }
  return value;
}

lua::Value CorvaneExtensions::Get(const std::vector<lua::Value>& values, int32_t offset,
                                  bool isLog) {
  // The sign is tested before the cast, which would turn -1 into a huge index; with 3 values,
  // offsets 0 to 2 pass.
  if (offset >= 0 && static_cast<size_t>(offset) < values.size()) {
    return values[static_cast<size_t>(offset)];
  }
  if (isLog) {
    Log::Error("CorvaneExtensions.Get: offset {0} is outside the {1} values", offset,
               values.size());
  }
  return lua::Value();
}

}  // namespace orvessa
