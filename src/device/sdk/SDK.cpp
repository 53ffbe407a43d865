/*
 * Starts the platform SDK and carries the device operations around it. InitSdk announces the start
 * and runs InitZendrikSdk on the component; that routine sets up the Android bridge, or makes up
 * the answer elsewhere, and waits for IsSdkInit. StaticType registers the callbacks by name, which
 * is how the bridge's messages find them. The remaining functions work without the bridge object:
 * crash reporter, region code, restart and language code.
 */
#include "device/sdk/SDK.h"

#include <stdexcept>
#include <utility>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "device/diagnostics/CrashReporter.h"
#include "device/sdk/SdkBridgeCalls.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/SdkBridge.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa {

namespace {

// The developer log bit of the SDK's start-up lines and the crash reporter's start.
constexpr int32_t kSdkLogBit = 16;
// What the activity's restart is asked with.
constexpr int32_t kRestartArgument = 300;

// A message of the bridge: the text passed to the named callback.
engine::MessageHandler TextMessage(void (SDK::*callback)(const std::string&)) {
  // The cast is unchecked and holds because these handlers are registered on SDK's own type. An
  // argument that isn't a string reaches the callback as an empty text.
  return [callback](engine::Component& component, const engine::MessageArg& arg) {
    const std::string* text = std::get_if<std::string>(&arg);
    (static_cast<SDK&>(component).*callback)(text ? *text : std::string());
  };
}

// The engine's current Android activity; none when the player class has none.
std::shared_ptr<engine::AndroidJavaObject> CurrentActivity() {
  const auto player = engine::AndroidJavaClass::Find(engine::AndroidJavaClass::PlayerClassName);
  return player ? player->GetStaticObject("currentActivity") : nullptr;
}

}  // namespace

const engine::TypeInfo& SDK::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SDK", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SDK>(); });
    // This name has to match the one InitZendrikSdk gives the bridge with
    // setPublishSdkCallbackName.
    info.AddMessage("PublishSdkCallBack", TextMessage(&SDK::PublishSdkCallBack));
    info.AddMessage("CsSdkCallBack", TextMessage(&SDK::CsSdkCallBack));
    info.AddMessage("ChatSdkCallBack", TextMessage(&SDK::ChatSdkCallBack));
    return info;
  }();
  return type;
}

void SDK::ResetStatics() {
  IsSdkInit = false;
  IsCsSdkInit = false;
  IsChatSdkInit = false;
  IsCsSdkIniting = false;
}

void SDK::InitSdk() {
  // Sent before the instance is looked up, so scripts get the event even when no SDK object
  // exists.
  KEGUITools::EmitEvent("EVT.Game.InitSDK");
  SDK* sdk = Instance();
  if (!sdk) {
    engine::Debug::LogError("SDK.InitSdk: there is no SDK object in the scene; the SDK stays off");
    return;
  }
  sdk->StartRoutine(sdk->InitZendrikSdk());
}

engine::Routine SDK::InitZendrikSdk() {
  const engine::PlatformKind platform = engine::Application::Platform();
  if (AppDefine::LogHas(kSdkLogBit)) {
    engine::Debug::LogWarning(
        Format("systemLanguage: {0}\n", engine::Application::SystemLanguage()));
    engine::Debug::Log(
        Format("-- SDK-----InitSdk------ {0}\n", engine::PlatformKindName(platform)));
  }
  if (platform == engine::PlatformKind::Android) {
    // A bridge already held is not started twice; a second run goes straight to waiting for the
    // flag.
    if (!_plugin) {
      // An error of the Android side ends the routine here; the scheduler logs it.
      _activity = CurrentActivity();
      _plugin = SdkBridgeCalls::TakeBridge();
      const std::string version = SdkBridgeCalls::VersionText();
      // The object and callback names go over before initSdk, so that its answer has somewhere to
      // arrive.
      _plugin->Call("setSceneObjectName", {GetSceneObject()->GetName()});
      _plugin->Call("setPublishSdkCallbackName", {std::string("PublishSdkCallBack")});
      _plugin->Call(
          "initSdk",
          {_activity ? engine::AndroidArgument(_activity) : engine::AndroidArgument(), version});
    }
  } else {
    // The flag is raised at the end of the frame rather than at once, so code that started the
    // routine sees the answer come later, as it would from a bridge.
    auto endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
    IsSdkInit = true;
  }
  // Waits without a time limit: if the flag is never set, the routine keeps checking once a frame.
  while (!IsSdkInit) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  // On Android the routine is done here, and on other platforms outside Windows it ends without
  // sending events. On Windows it sends the start-up and login answers itself, in that order and
  // one end-of-frame wait apart.
  if (platform == engine::PlatformKind::Android || !CheckIsUseSteamSDK()) co_return;
  auto initAnswer = engine::Yield::EndOfFrame();
  co_yield std::move(initAnswer);
  KEGUITools::EmitEvent("EVT.Game.SdkInitResponse", lua::Value(true));
  auto loginAnswer = engine::Yield::EndOfFrame();
  co_yield std::move(loginAnswer);
  KEGUITools::EmitEvent("EVT.Game.SdkLoginResponse", lua::Value(true));
}

// Judges by platform alone; whether Steam is running is not asked.
bool SDK::CheckIsUseSteamSDK() {
  const engine::PlatformKind platform = engine::Application::Platform();
  return platform == engine::PlatformKind::WindowsPlayer ||
         platform == engine::PlatformKind::WindowsEditor;
}

void SDK::InitThreePartLibs() {
  if (AppDefine::LogHas(kSdkLogBit)) {
    engine::Debug::LogWarning("-- SDK.InitThreePartLibs: starting the crash reporter\n");
  }
  CrashReporter::Instance()->InitReporter();
}

void SDK::SetConfig(const std::string& prop, const std::string& value, const std::string& value2) {
  if (prop == "FireBaseUserID") CrashReporter::Instance()->SetPid(value, value2);
}

std::string SDK::GetRegionalCode() {
  std::string code = engine::Application::RegionCode();
  engine::Debug::LogWarning("--SDK.GetRegionalCode TwoLetterISORegionName: " + code + " \n");
  return code;
}

void SDK::RestartApp() {
  if (AppDefine::UILog >= 1) engine::Debug::Log("-- RestartApp current app.\n");
  if (engine::Application::Platform() != engine::PlatformKind::Android) {
    engine::Application::Quit();
    return;
  }
  const std::shared_ptr<engine::AndroidJavaObject> activity = CurrentActivity();
  // With no activity the request ends here and the application keeps running; a Java error from
  // the call below quits it instead.
  if (!activity) return;
  try {
    activity->Call("restartApp", {kRestartArgument});
  } catch (const engine::AndroidJavaException& error) {
    engine::Debug::LogWarning(Format("-- RestartApp failed, {0}\n", error.what()));
    engine::Application::Quit();
  }
}

void SDK::ShowBusyCursor(bool, float) {
  throw std::logic_error("SDK.ShowBusyCursor is not implemented");
}

std::string SDK::GetSystemLanguage(const Text& language) const {
  std::string code = language ? *language : KEGUIToolsTexts::GetLanguage();
  // Only an absent language falls back to "zh"; an empty one passed by the caller comes back
  // empty.
  if (code.empty() && !language) return "zh";
  // Returning at once keeps the two mappings apart: "cn" becomes "zh" and must not go on to the
  // next test, which would turn it into "tw".
  if (code == "cn") return "zh";
  if (code == "zh") return "tw";
  return code;
}

}  // namespace orvessa
