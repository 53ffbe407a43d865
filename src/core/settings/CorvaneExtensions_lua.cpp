#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "core/settings/CorvaneExtensions.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCorvaneExtensions(lua::LuaState& state) {
  lua::ClassBinder<>(state, "CorvaneExtensions")
      .Static("SetWidth", &CorvaneExtensions::SetWidth)
      .Static("SetHeight", &CorvaneExtensions::SetHeight)
      .Static("SetLocalPositionX", &CorvaneExtensions::SetLocalPositionX)
      .Static("ToVectorXY2", &CorvaneExtensions::ToVectorXY2)
      // A missing text (nil) is 0; a text that is no number raises an error with the
      // conversion's message.
      .Static("ToInt32",
              [](const std::optional<std::string>& text) {
                return text ? CorvaneExtensions::ToInt32(*text) : 0;
              })
      .Static("ToFloat",
              [](const std::optional<std::string>& text) {
                return text ? CorvaneExtensions::ToFloat(*text) : 0.0f;
              })
      // The values are an array (read up to its length); nil is an empty list.
      .Static("Get", [](const std::optional<lua::LuaTable>& values, int32_t offset,
                        const std::optional<bool>& isLog) {
        std::vector<lua::Value> items;
        const int64_t length = values && !values->IsEmpty() ? values->Length() : 0;
        for (int64_t i = 1; i <= length; ++i) items.push_back(values->Get(i));
        return CorvaneExtensions::Get(items, offset, isLog.value_or(false));
      });
}

}  // namespace orvessa
