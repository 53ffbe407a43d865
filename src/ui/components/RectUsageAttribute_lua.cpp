/*
 * Exposes the annotation to scripts as a shared-pointer object with a constructor and a read-only
 * tooltip.
 */
#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "ui/components/RectUsageAttribute.h"
#include "ui/components/UiComponentsSubsystem.h"

// This specialization must stand before the binder below first uses the trait for this type; a
// later one would be ill-formed.
template <>
struct lua::SharedClass<orvessa::RectUsageAttribute> : std::true_type {};

namespace orvessa {

void RegisterRectUsageAttribute(lua::LuaState& state) {
  lua::SharedClassBinder<RectUsageAttribute>(state, "RectUsageAttribute")
      .Static(
          "New",
          [](const std::string& tooltip) { return std::make_shared<RectUsageAttribute>(tooltip); })
      .Property("tooltip", [](const RectUsageAttribute& attribute) { return attribute.tooltip; });
}

}  // namespace orvessa
