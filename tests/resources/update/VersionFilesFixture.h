#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/helper/Helper.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/LuaModule.h"
#include "platform/lua/Lua.h"
#include "support/ScopedSettings.h"

namespace version_testing {

// The shared Lua host on a fresh state with every binding, over the Lua host fixture's temp
// folders: the built-in build record goes into the engine's resources folder, the update
// record into the application's or the hot-update copy of the scripts. Helper::Channel is put
// back afterwards.
class VersionFilesFixture : public lua_host_testing::LuaHostFixture {
 protected:
  VersionFilesFixture();

  static orvessa::LuaModule& Host() { return *orvessa::LuaModule::Instance(); }
  // Runs Lua source in the shared state; a Lua error fails the test. The first result.
  lua::Value Lua(const std::string& code);

  // "BuildVersion.txt" in the resources folder.
  void WriteBuildVersion(const std::string& text);
  void WriteUpgradeVersion(const std::string& text,
                           lua_host_testing::Copy where = lua_host_testing::Copy::Streaming) {
    WriteScript("UpgradeVersion", text, where);
  }
  // Where SaveLocalVersion writes outside the editor.
  std::filesystem::path SavedRecord() const {
    return Root(lua_host_testing::Copy::Persistent) / "Lua" / "UpgradeVersion.lua.bytes";
  }

 private:
  testing_support::ScopedValue<int32_t> channel_{orvessa::Helper::Channel, -5};
};

}  // namespace version_testing
