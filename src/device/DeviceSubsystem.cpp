/*
 * Connects the device subsystem to the rest of the program in one call. Component types go to the
 * engine's type registry, script bindings to the shared binding list, and the sound settings and
 * the safe-area refresh are hooked into the settings services. Configuration keys and commands
 * follow at the end. Nothing here needs a Lua state: the binding functions are only collected, and
 * receive their state when they are run.
 */
#include "device/DeviceSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "core/settings/QualityServices.h"
#include "device/devtest/ExampleClass.h"
#include "device/devtest/GameUtil.h"
#include "device/devtest/TestActMonitor.h"
#include "device/devtest/TestBorderDrawer.h"
#include "device/devtest/TestDepthModifer.h"
#include "device/devtest/TestMarqueeHelper2.h"
#include "device/devtest/TestRendQueue.h"
#include "device/devtest/TestTipData.h"
#include "device/diagnostics/Debugger.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/sdk/SDK.h"
#include "device/sound/AddSoundButton.h"
#include "device/sound/AddSoundByType.h"
#include "device/sound/AddSoundDropdown.h"
#include "device/sound/AddSoundInputField.h"
#include "device/sound/AddSoundToggle.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "device/sound/SelfAudioPlayer.h"
#include "device/sound/SoundController.h"
#include "device/sound/SoundSettings.h"
#include "device/window/AndroidReturnSupport.h"
#include "device/window/IphonexContainer.h"
#include "device/window/SDKWinSizeCtrl.h"
#include "device/window/SelfSafeArea.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterDeviceSubsystem() {
  // This call builds the type description on first use. It is a function-local static, so a
  // reference to it stays valid until the process ends.
  engine::TypeRegistry::Add(AndroidReturnSupport::StaticType());
  engine::TypeRegistry::Add(SelfAudioPlayer::StaticType());
  engine::TypeRegistry::Add(SelfSafeAreaMgr::StaticType());
  engine::TypeRegistry::Add(SelfSafeArea::StaticType());
  engine::TypeRegistry::Add(IphonexContainer::StaticType());
  engine::TypeRegistry::Add(AddSoundUIAndEffect::StaticType());
  engine::TypeRegistry::Add(Debugger::StaticType());
  engine::TypeRegistry::Add(TestRendQueue::StaticType());
  engine::TypeRegistry::Add(ErrorLogReportHelper::StaticType());
  engine::TypeRegistry::Add(SDK::StaticType());
  // The volume reduction that the sound manager puts on the audio listener.
  engine::TypeRegistry::Add(SoundController::StaticType());
  // The sound switches and volumes among the user settings.
  ProvideSoundSettings();
  // The safe area follows each resolution pass of the quality levels.
  SetResolutionPassListener([] { SelfSafeAreaMgr::Refresh(); });

  // A reference to the one shared list, so the additions below reach the list itself and not a
  // copy.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterAndroidReturnSupport);
  // SoundManager is bound as a table without instances, so it has a binding but no entry among the
  // component types above.
  bindings.Add(RegisterSoundManager);
  // FpsWatcher is likewise no component: scripts create it and hold it as a wrapped value.
  bindings.Add(RegisterFpsWatcher);
  bindings.Add(RegisterEditorFpsWatcher);
  bindings.Add(RegisterSelfAudioPlayer);
  bindings.Add(RegisterSelfSafeAreaMgr);
  bindings.Add(RegisterAddSoundUIAndEffect);
  bindings.Add(RegisterSDK);
  bindings.Add(RegisterDebugger);
  bindings.Add(RegisterRuntimeLogHandler);
  bindings.Add(RegisterDebugInfo);
  bindings.Add(RegisterTestRendQueue);
  bindings.Add(RegisterErrorLogReportHelper);
  bindings.Add(RegisterCrashReporter);
  bindings.Add(RegisterHelperRegion);
  // The control sound components.
  engine::TypeRegistry::Add(AddSoundButton::StaticType());
  // A component takes two separate entries, its type in the registry and its binding in the list.
  // Adding one does not add the other, so a new control sound component belongs in both runs of
  // lines.
  engine::TypeRegistry::Add(AddSoundToggle::StaticType());
  engine::TypeRegistry::Add(AddSoundDropdown::StaticType());
  engine::TypeRegistry::Add(AddSoundInputField::StaticType());
  engine::TypeRegistry::Add(AddSoundByType::StaticType());
  bindings.Add(RegisterAddSoundButton);
  bindings.Add(RegisterAddSoundToggle);
  bindings.Add(RegisterAddSoundDropdown);
  bindings.Add(RegisterAddSoundInputField);
  bindings.Add(RegisterAddSoundByType);
  // The developer test components.
  engine::TypeRegistry::Add(GameUtil::StaticType());
  engine::TypeRegistry::Add(TestActMonitor::StaticType());
  engine::TypeRegistry::Add(ExampleClass::StaticType());
  engine::TypeRegistry::Add(TestMarqueeHelper2::StaticType());
  engine::TypeRegistry::Add(TestTipData::StaticType());
  engine::TypeRegistry::Add(TestDepthModifer::StaticType());
  engine::TypeRegistry::Add(TestBorderDrawer::StaticType());
  // No condition surrounds the test components: their types and bindings are registered whenever
  // this function runs.
  bindings.Add(RegisterGameUtil);
  bindings.Add(RegisterTestActMonitor);
  bindings.Add(RegisterExampleClass);
  bindings.Add(RegisterTestMarqueeHelper2);
  bindings.Add(RegisterTestTipData);
  bindings.Add(RegisterTestDepthModifer);
  bindings.Add(RegisterTestBorderDrawer);
  // The desktop window control.
  engine::TypeRegistry::Add(SDKWinSizeCtrl::StaticType());
  bindings.Add(RegisterSDKWinSizeCtrl);

  // These two go through ConfigRegistrar under the name "device", not through the type registry or
  // the binding list.
  RegisterDeviceConfigKeys();
  RegisterDeviceCommands();
}

}  // namespace orvessa
