#include "VersionFilesFixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/assets/Resources.h"

namespace version_testing {

VersionFilesFixture::VersionFilesFixture() {
  Host().ClearAllCache();
  LuaStateOf(Host()).Reset();
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
}

lua::Value VersionFilesFixture::Lua(const std::string& code) {
  lua::Value result;
  try {
    Host().ExecuteCode(code, "=test", result);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "Lua failed: " << error.what();
  }
  return result;
}

void VersionFilesFixture::WriteBuildVersion(const std::string& text) {
  std::ofstream(std::filesystem::path(engine::Resources::GetFolder()) / "BuildVersion.txt",
                std::ios::binary | std::ios::trunc)
      << text;
}

}  // namespace version_testing
