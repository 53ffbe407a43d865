#include "device/sdk/SDK.h"

#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PublisherSdk.h"

namespace orvessa {

void SDK::InitSdk() {
  KEGUITools::EmitEvent("EVT.Game.InitSDK");
  CWaitCo::NextFrameCallback([] { IsSdkInit = true; }, engine::PublisherSdk::AnswerFrames());
}

// The crash reporter stays off unless the configuration switch "FireBaseLogOpen" is on.
void SDK::InitThreePartLibs() {
  if (!AppDefine::FireBaseLogOpen) return;
  engine::PublisherSdk::StartCrashReporter();
}

std::string SDK::GetRegionalCode() {
  std::string code = engine::Application::RegionCode();
  engine::Debug::LogWarning("--SDK.GetRegionalCode TwoLetterISORegionName: " + code + " \n");
  return code;
}

void SDK::SetConfig(const std::string& property, const std::string& value,
                    const std::string& value2) {
  if (property == "FireBaseUserID") engine::PublisherSdk::SetCrashReporterUser(value, value2);
}

}  // namespace orvessa
