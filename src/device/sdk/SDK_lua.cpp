#include <optional>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/sdk/SDK.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSDK(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SDK")
      .StaticField(
          "IsSdkInit", [] { return SDK::IsSdkInit; },
          [](bool initialised) { SDK::IsSdkInit = initialised; })
      .Static("InitSdk", &SDK::InitSdk)
      .Static("InitThreePartLibs", &SDK::InitThreePartLibs)
      .Static("GetRegionalCode", &SDK::GetRegionalCode)
      .Static("SetConfig", [](const std::string& property, const std::optional<std::string>& value,
                              const std::optional<std::string>& value2) {
        SDK::SetConfig(property, value.value_or(""), value2.value_or(""));
      });
}

}  // namespace orvessa
