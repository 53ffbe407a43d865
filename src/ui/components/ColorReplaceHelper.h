#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// Colours the renderer of its object through a shader colour property (`propertyName`, set on
// the template; "_Color" when empty), with one property block per material name and colour
// shared by every helper.
class ColorReplaceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ColorReplaceHelper)

 public:
  static constexpr const char* DefaultColorProperty = "_Color";

  void SetColor(engine::Color color);

  std::string propertyName;
};

}  // namespace orvessa
