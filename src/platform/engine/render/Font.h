#pragma once

#include <string>

#include "platform/engine/core/Object.h"

namespace engine {

// A font as data: its family name, nominal size and line height in pixels. Text metrics are
// computed elsewhere from these numbers.
class Font : public Object {
 public:
  Font(std::string name, int fontSize, float lineHeight)
      : Object(std::move(name)), fontSize_(fontSize), lineHeight_(lineHeight) {}

  int GetFontSize() const { return fontSize_; }
  float GetLineHeight() const { return lineHeight_; }

  const char* TypeName() const override { return "Font"; }

 private:
  int fontSize_;
  float lineHeight_;
};

}  // namespace engine
