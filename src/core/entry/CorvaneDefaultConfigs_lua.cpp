#include "core/CoreSubsystem.h"
#include "core/entry/EngineConfigKeys.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The keys of section "Corvane" with a lookup of their own, as their own table.
void RegisterCorvaneDefaultConfigs(lua::LuaState& state) {
  using Key = CorvaneDefaultConfigs;
  lua::ClassBinder<>(state, "CorvaneDefaultConfigs")
      .StaticField("AssetBundleExt", [] { return Key::AssetBundleExt; })
      .StaticField("ProductRelPath", [] { return Key::ProductRelPath; })
      .StaticField("AssetBundleBuildRelPath", [] { return Key::AssetBundleBuildRelPath; })
      .StaticField("StreamingBundlesFolderName", [] { return Key::StreamingBundlesFolderName; });
}

}  // namespace orvessa
