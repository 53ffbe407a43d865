#pragma once

#include <string>
#include <utility>

namespace orvessa {

// An annotation for editor fields that carries a tooltip text; nothing reads it at run time.
class RectUsageAttribute {
 public:
  explicit RectUsageAttribute(std::string text) : tooltip(std::move(text)) {}

  const std::string tooltip;
};

}  // namespace orvessa
