#include "device/DeviceSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "core/settings/QualityServices.h"
#include "device/AddSoundUIAndEffect.h"
#include "device/AndroidReturnSupport.h"
#include "device/Debugger.h"
#include "device/ErrorLogReportHelper.h"
#include "device/SelfAudioPlayer.h"
#include "device/SelfSafeAreaMgr.h"
#include "device/SoundSettings.h"
#include "device/TestRendQueue.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterDeviceSubsystem() {
  engine::TypeRegistry::Add(AndroidReturnSupport::StaticType());
  engine::TypeRegistry::Add(SelfAudioPlayer::StaticType());
  engine::TypeRegistry::Add(SelfSafeAreaMgr::StaticType());
  engine::TypeRegistry::Add(AddSoundUIAndEffect::StaticType());
  engine::TypeRegistry::Add(Debugger::StaticType());
  engine::TypeRegistry::Add(TestRendQueue::StaticType());
  engine::TypeRegistry::Add(ErrorLogReportHelper::StaticType());
  // The sound switches and volumes among the user settings.
  ProvideSoundSettings();
  // The safe area follows each resolution pass of the quality levels.
  SetResolutionPassListener([] { SelfSafeAreaMgr::Refresh(); });

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterAndroidReturnSupport);
  bindings.Add(RegisterSoundManager);
  bindings.Add(RegisterFpsWatcher);
  bindings.Add(RegisterSelfAudioPlayer);
  bindings.Add(RegisterSelfSafeAreaMgr);
  bindings.Add(RegisterAddSoundUIAndEffect);
  bindings.Add(RegisterSDK);
  bindings.Add(RegisterDebugger);
  bindings.Add(RegisterTestRendQueue);
  bindings.Add(RegisterErrorLogReportHelper);
  bindings.Add(RegisterHelperRegion);

  RegisterDeviceConfigKeys();
  RegisterDeviceCommands();
}

}  // namespace orvessa
