#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/entry/EngineConfigKeys.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/BuildVersionRecord.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/lua/LuaState.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/LocalVersionReader.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

constexpr const char* kUpgradeVersion = "UpgradeVersion";
// The resource version of a record that does not give one.
constexpr int32_t kDefaultVersion = 10000;

// What the build record gives, with the values of a build without one.
struct BuildValues {
  std::string buildName = "unkown";
  std::string appVersion = "0.1.0";
  int32_t localVersionBuild = kDefaultVersion;
  int32_t channel = 0;
  bool miniBuild = false;
};

BuildValues ReadBuildRecord() {
  BuildValues values;
  engine::TextAsset* record = LoadBuildVersionRecord();
  SimpleConfig config;
  if (record == nullptr || !config.LoadString(record->GetText(), kBuildVersionRecord)) {
    return values;
  }
  values.buildName = config.Get("BuildName", "unkown");
  values.appVersion = config.Get("AppVersionNum", values.buildName);
  values.localVersionBuild = config.GetInt("LocalVersionBuild", kDefaultVersion);
  values.channel = config.GetInt("ClientChannel", 1);
  values.miniBuild = config.GetBoolean("MiniBuild", false);
  const std::string entryPoint = config.Get("LuaEntryPoint", "");
  if (!entryPoint.empty()) LuaModule::InitEntryPoint = entryPoint;
  return values;
}

}  // namespace

void DownLoadHelper::LoadLocalVersion() {
  LuaModule& host = *LuaModule::Instance();
  // The host's read asserts that the record exists somewhere, so bytes always come back here;
  // an empty record reads as one without keys.
  const Bytes bytes = host.LoadTextFile(kUpgradeVersion);
  int32_t upgradeVersion = kDefaultVersion;
  int32_t versionCheck = kDefaultVersion;
  SimpleConfig upgrade;
  if (upgrade.LoadString(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
          kUpgradeVersion)) {
    upgradeVersion = upgrade.GetInt("LOCAL_VERSION", kDefaultVersion);
    versionCheck = upgrade.GetInt("VERSION_CHECK", kDefaultVersion);
  }

  const BuildValues build = ReadBuildRecord();
  const int32_t localVersion = std::max(build.localVersionBuild, upgradeVersion);

  host.SetGloabl("APP_VERSION", build.appVersion);
  host.SetGloabl("LOCAL_VERSION", localVersion);
  host.SetGloabl("CLIENT_CHANNEL", build.channel);
  host.SetGloabl("LOCALBUILDNAME", build.buildName);
  host.SetGloabl("LOCALVERSION_BUILD", build.localVersionBuild);
  host.SetGloabl("LOCALVERSION_UPGRADE", upgradeVersion);
  host.SetGloabl("LOCALVERSION_CHECK", versionCheck);
  host.SetGloabl("IS_MINI_BUILD", build.miniBuild);
  // The check code of every sent frame picks its salt by this channel.
  Helper::Channel = build.channel;
}

void DownLoadHelper::SaveLocalVersion(const std::string& /*appVersion*/, int32_t /*clientChannel*/,
                                      int32_t version) {
  std::string relative = LuaModule::GetScriptPath(kUpgradeVersion);
  // The development editor's script path has no bundle extension; the written record has one.
  const std::string extension = EngineConfigs::GetConfig(engine_config_keys::AssetBundleExt);
  if (!std::string_view(relative).ends_with(extension)) relative += extension;
  const std::optional<std::string> path =
      persistent_files::Confine(relative, "DownLoadHelper.SaveLocalVersion");
  if (!path) throw std::runtime_error("SaveLocalVersion: refused path " + relative);

  // A check version the scripts never set would be written as 0; the record's own default
  // keeps the next reading where it was.
  const int64_t versionCheck =
      LuaModule::Instance()->TryGetGloabl<int64_t>("LOCALVERSION_CHECK", kDefaultVersion);
  const std::string text = Format("VERSION_CHECK={0}\nLOCAL_VERSION={1}\n", versionCheck, version);

  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
  // The record decides what the next start downloads again: never leave it half-written.
  engine::AtomicWriteError failure;
  if (!engine::WriteFileAtomically(*path, text, failure)) {
    throw std::runtime_error("SaveLocalVersion: cannot write " + *path + ": " + failure.reason);
  }
  if (AppDefine::UILog > 0) Log::Info("==== Write UpgradeVersion To {0}\n", *path);
}

void InstallLocalVersionReader() {
  AppVersionData::SetLocalVersionReader([]() -> std::optional<int32_t> {
    // The host's state, without making a host only to look.
    lua::LuaState* state = ToolkitLuaState();
    if (state == nullptr || !state->IsOpen()) return std::nullopt;
    const lua::Value value = state->GetGlobal("LOCAL_VERSION");
    if (value.GetKind() != lua::Value::Kind::Integer) return std::nullopt;
    return static_cast<int32_t>(value.AsInteger());
  });
}

}  // namespace orvessa
