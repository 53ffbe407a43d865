#include "resources/helper/HelperLauncherCheck.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/helper/Debuger.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

void HelperLauncherCheck::CheckAndDeleteFile(const std::string& scriptName) {
  const std::string relativePath =
      LuaModule::GetScriptPath(LuaModule::FormatLuaModuleName(scriptName));
  const std::string fullPath = engine::Application::PersistentDataPath() + "/" + relativePath;
  const bool logs = AppDefine::LogHasLuaImport();
  if (logs) engine::Debug::Log(Format("--- Check file :{0} \n", fullPath));

  std::error_code error;
  if (!std::filesystem::exists(fullPath, error)) return;
  std::shared_ptr<HotBytesLoader> loader;
  bool deleted = false;
  const auto check = [&] {
    // The verdict is about the hot-update copy: when the search order reads the shipped copy
    // instead (the in-app priority), those bytes say nothing about it and it is kept.
    std::string foundPath;
    if (KResourceModule::GetResourceFullPath(relativePath, false, foundPath, false) ==
        KResourceModule::GetResourceFullPathType::InApp) {
      return;
    }
    loader = HotBytesLoader::Load(relativePath, LoaderMode::Sync);
    const SharedBytes bytes = loader->Bytes();
    Debuger::Assert(!loader->IsError() && bytes != nullptr, "Something wrong or Not exist Lua: {0}",
                    relativePath);
    if (Helper::IsCanR1Decrypt(*bytes, static_cast<int32_t>(bytes->size()))) {
      if (logs) engine::Debug::Log(Format("--- Vaild file OK:{0}\n", fullPath));
      return;
    }
    if (!std::filesystem::remove(fullPath)) {
      throw std::runtime_error("the file could not be deleted");
    }
    deleted = true;
    if (logs) engine::Debug::Log(Format("--- Delete file OK:{0}\n", fullPath));
  };
  try {
    check();
  } catch (const std::exception& failure) {
    engine::Debug::LogWarning(
        Format("--- Delete file failed:{0} {1} \n", fullPath, failure.what()));
  }
  // Given back however the check ended. The loader of a deleted copy is disposed at once:
  // released, it would wait for its disposal and hand the deleted bytes to the script loader
  // that asks for the same path next.
  if (!loader) return;
  if (deleted && loader->RefCount() == 1) {
    loader->ForceDispose();
  } else {
    loader->Release();
  }
}

}  // namespace orvessa
