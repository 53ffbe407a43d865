#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/helper/ByteArray.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"
#include "support/lua/LuaTestHelpers.h"

namespace lua_host_testing {

// Where a script file is put: the hot-update copy or the application's own copy.
enum class Copy { Persistent, Streaming };

// A player whose resources, streaming and persistent folders are temp folders, an engine
// configuration with the script folder "Lua", and the script errors that reach the binding
// layer's reporter collected in `reports_`. At teardown every scene object is destroyed and,
// after a full collection, no Lua state of the process may hold a handle's registry slot.
class LuaHostFixture : public testing_support::PlayerFixture {
 protected:
  using Report = testing_support::ScriptErrorReport;

  LuaHostFixture();
  ~LuaHostFixture() override;
  void TearDown() override;

  // Rewrites the game's configuration: "[Larkspan.Lua] LuaPath=Lua" followed by `extraLines`
  // (more keys of that section, then other sections), and reloads it.
  void Configure(const std::string& extraLines = {});
  // Turns the process into the development-editor host (and reloads the configuration).
  void BecomeEditorHost();

  // Writes a file below one of the two resource roots ("Lua/Init.lua.bytes").
  void WriteFile(const std::string& relativePath, const orvessa::Bytes& bytes,
                 Copy where = Copy::Streaming);
  void WriteFile(const std::string& relativePath, const std::string& text,
                 Copy where = Copy::Streaming) {
    WriteFile(relativePath, orvessa::Bytes(text.begin(), text.end()), where);
  }
  // Writes the device form of the script `moduleName` ("Behaviour/Mover").
  void WriteScript(const std::string& moduleName, const std::string& text,
                   Copy where = Copy::Streaming) {
    WriteFile("Lua/" + moduleName + ".lua.bytes", text, where);
  }

  // A host of its own for this test, made on first use (after Configure).
  orvessa::LuaModule& Module();

  std::filesystem::path Root(Copy where) const;

  std::vector<Report> reports_;

 private:
  testing_support::ScriptErrorCapture errorCapture_{reports_};
  std::filesystem::path Settings() const { return Folder() / "data" / "Resources"; }

  std::shared_ptr<orvessa::LuaModule> module_;
  testing_support::ScopedValue<bool> cacheMode_{orvessa::LuaModule::CacheMode};
  testing_support::ScopedValue<std::string> entryPoint_{orvessa::LuaModule::InitEntryPoint};
  testing_support::ScopedValue<int32_t> debugTick_{orvessa::AppDefine::DebugTick};
  testing_support::ScopedValue<int32_t> logDev_{orvessa::AppDefine::LogDev};
};

}  // namespace lua_host_testing
