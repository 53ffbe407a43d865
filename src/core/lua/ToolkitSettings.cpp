#include "core/lua/ToolkitSettings.h"

#include <utility>

namespace orvessa {
namespace {

ToolkitSettings& Stored() {
  static ToolkitSettings settings;
  return settings;
}

}  // namespace

const ToolkitSettings& ToolkitSettings::Current() {
  return Stored();
}

void ToolkitSettings::Apply(ToolkitSettings settings) {
  Stored() = std::move(settings);
}

}  // namespace orvessa
