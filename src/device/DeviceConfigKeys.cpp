#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/ConfigKeys.h"
#include "core/helper/HelperConfigSwitches.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/settings/AppDefine.h"
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestRendQueue.h"
#include "device/diagnostics/Debugger.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/sdk/SDK.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

namespace {

namespace values = config_values;
using config_keys::ProfileCheck;
using config_switches::EntryChild;

// The value is a flag or a level: true or a level above 0 keeps the log file, a level above 1
// also its full lines.
void LogToFile(const std::string& key, const lua::LuaTable& table) {
  const lua::Value value = table.Get(key);
  bool flag = false;
  int32_t level = 0;
  if (value.GetKind() == lua::Value::Kind::Boolean) {
    flag = value.AsBool();
  } else if (const std::optional<int32_t> number = values::IntOf(value)) {
    level = *number;
  } else {
    values::ReportWrongKind(key, value, "boolean or 32-bit whole number");
    return;
  }
  AppDefine::SetLogToFile(flag, level);
  engine::Debug::LogWarning(
      Format("== LogToFile change to {0} by '{1}'.\n", AppDefine::LogToFile, flag));
  engine::Debug::LogWarning(Format("== LogToFileFull change to {0} by'{1}'|{2}.\n",
                                   AppDefine::LogToFileFull, flag, level));
  engine::SceneObject* debugger = EntryChild("Debugger");
  if (!debugger) return;
  debugger->SetActive(true);
  Debugger* writer = debugger->GetComponent<Debugger>();
  if (AppDefine::LogToFile) {
    // Switched on again after a switch-off: capture resumes (the activation named a new file
    // and gave it a writer).
    if (writer) writer->SetEnableLog(true);
    return;
  }
  if (!writer) return;
  writer->SetEnableLog(false);
  debugger->SetActive(false);
  if (ProfileCheck()) {
    engine::Debug::LogWarning(Format("== LogToFile change to {0}.\n", flag));
  }
}

// The three '|'-separated fields of the error-report switch; none when there are fewer.
std::optional<std::vector<std::string>> ReportFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() < 3) {
    const size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (fields.size() < 3) return std::nullopt;
  return fields;
}

// "<game key>|<hot-configuration key>|<report address>". A value with fewer fields cannot
// configure the reporter: a warning (without the value) and nothing changes.
void LogErrorToNet(const std::string& key, const lua::LuaTable& table) {
  const std::optional<std::string> text = values::Text(table, key);
  if (!text) return;
  const std::optional<std::vector<std::string>> fields = ReportFields(*text);
  if (!fields) {
    engine::Debug::LogWarning(Format(
        "Helper config: '{0}' needs three '|'-separated fields (game key, hot-configuration key, "
        "report address); nothing changed.\n",
        key));
    return;
  }
  engine::SceneObject* child = EntryChild(ErrorLogReportHelper::ChildName);
  if (!child) return;
  child->SetActive(true);
  ErrorLogReportHelper* reporter = child->GetComponent<ErrorLogReportHelper>();
  if (!reporter) return;
  reporter->needReport = true;
  reporter->gameKey = (*fields)[0];
  reporter->hotConfigKey = (*fields)[1];
  reporter->reportUrl = (*fields)[2];
}

// Starts the SDK, then checks once a frame until it has answered.
engine::Routine InitSdkRoutine() {
  SDK::InitSdk();
  while (!SDK::IsSdkInit) {
    engine::Yield next = engine::Yield::NextFrame();
    co_yield std::move(next);
  }
  engine::Debug::LogWarning("-- TestInitSDK finished!");
}

void TestInitSDK() {
  if (CWaitCo* host = CWaitCo::Instance()) host->StartRoutine(InitSdkRoutine());
}

// Every render-queue probe in the loaded scenes, active or not.
void PrintRenderQueues() {
  std::vector<TestRendQueue*> probes;
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (!scene.IsValid()) continue;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (!root) continue;
      for (TestRendQueue* probe : root->GetComponentsInChildren<TestRendQueue>(true)) {
        probes.push_back(probe);
      }
    }
  }
  for (TestRendQueue* probe : probes) probe->PrintQueueInfo();
}

}  // namespace

// The sound, log-file, error-report, render-queue and SDK keys.
void RegisterDeviceConfigKeys() {
  using Kind = ConfigValueKind;
  ConfigRegistrar("device")
      .Game("SFX_Log", config_keys::IntInto(SoundManager::DebugLog))
      .Game("LogToFile", {Kind::FlagOrInteger, LogToFile})
      .Game("LogErrorToNet", {Kind::Text, LogErrorToNet})
      .Game("Test1", config_keys::Action(PrintRenderQueues))
      .Game("TestInitSDK", config_keys::Action(TestInitSDK));
}

}  // namespace orvessa
