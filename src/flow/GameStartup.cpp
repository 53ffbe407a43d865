#include <string>
#include <utility>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingHelper.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/routine/Yield.h"
#include "platform/text/TextRendererSettings.h"
#include "resources/helper/HelperLauncherCheck.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/obb/ObbPreloadGroup.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

namespace {

constexpr const char* kLauncherScript = "Launcher";
// The Lua host's init runs to its end inside one before-init step; its waits are stepped
// over, up to this many.
constexpr int kLuaInitStepLimit = 10000;

void LogPath(const char* label, const std::string& path) {
  if (AppDefine::UILog > 0) engine::Debug::Log(std::string(label) + path + "\n");
}

}  // namespace

engine::Routine Game::OnBeforeInit() {
  startup_ = GameFlowRun::Named("Start-up");
  return GuardedFlow(startup_, BeforeInitSteps(startup_));
}

engine::Routine Game::OnGameStart() {
  if (!startup_) startup_ = GameFlowRun::Named("Start-up");
  return GuardedFlow(startup_, GameStartSteps(startup_));
}

// The host steps this by hand, one step a frame, and ignores what it yields: every yield
// below is one frame.
engine::Routine Game::BeforeInitSteps(std::shared_ptr<GameFlowRun> run) {
  Log::Info("Game.OnBeforeInit");
  if (ObbDownloadHelper* obb = ObbDownloadHelper::FindMain()) {
    run->step = "expansion files";
    engine::Routine expansion = AwaitExpansionFiles(*obb);
    while (!expansion.Step().ended) co_yield engine::Yield::NextFrame();
  }

  run->step = "package reader";
  engine::PackageReader::Init();
  if (engine::PackageReader::IsEnabled() || engine::PackageReader::IsSwitchedOn()) {
    KResourceModule::AssetKey = "!/assets";
  }
  LogPath("== ApplicationPath: ", KResourceModule::ApplicationPath());
  LogPath("== ProductPathWithProtocol: ", KResourceModule::ProductPathWithProtocol());
  LogPath("== ProductPathWithoutFileProtocol: ", KResourceModule::ProductPathWithoutFileProtocol());

  run->step = "text renderer settings";
  if (const auto* group = GetSceneObject()->GetComponent<ObbPreloadGroup>()) {
    for (const engine::Ref<engine::Object>& preload : group->_preloads) {
      if (auto* settings = dynamic_cast<engine::text::TextRendererSettings*>(preload.Get())) {
        engine::text::TextRendererSettings::Initialize(settings);
      }
    }
  }

  run->step = "settings";
  SettingHelper::Instance()->Init();
  QualityManager::Instance()->SetDefaultSetting();
  Helper::InitAppDataPath();

  run->step = "entry script";
  LuaModule& lua = *LuaModule::Instance();
  if (!lua.IsInited()) {
    engine::Routine init = lua.Init();
    if (!init.RunToEnd(kLuaInitStepLimit)) {
      Log::Error("Game.OnBeforeInit: the Lua host's init did not end");
    }
  }
  run->step = "end of before-init";
}

engine::Routine Game::AwaitExpansionFiles(ObbDownloadHelper& step) {
  const engine::Ref<ObbDownloadHelper> obb(&step);
  obb->Show(true);
  obb->ShowBackground();
  obb->Check();
  // The logo's fade-out, one of its steps a frame.
  engine::Routine logo = FadeOutSplashIcon();
  while (!logo.Step().ended) co_yield engine::Yield::NextFrame();
  FadeOutSplash();
  co_yield engine::Yield::NextFrame();
  while (obb) {
    if (obb->isOK()) {
      const std::string patch = obb->ObbPatchFile();
      if (!patch.empty()) engine::PackageReader::SetExpansionFiles({obb->ObbMainFile(), patch});
      obb->Close();
      engine::PackageReader::SwitchOn();
      co_return;
    }
    if (obb->isNeedResume()) obb->Resume();
    co_yield engine::Yield::NextFrame();
  }
  Log::Error("Game.OnBeforeInit: the expansion-file step went away before its files were there");
}

engine::Routine Game::GameStartSteps(std::shared_ptr<GameFlowRun> run) {
  // A start-up that a script error stopped in before-init goes no further.
  if (run->stopped) co_return;
  Log::Info("Game.OnGameStart");
  co_yield engine::Yield::NextFrame();
  run->step = "sprite manager and layers";
  SpriteResourceMgr::GetInstance();
  LayerUtil::Init();
  run->step = kLauncherScript;
  // A hot-update copy of the launcher that is not enciphered is deleted, so the launcher
  // shipped with the application runs instead.
  if (AppEngine::EncryptLauncher) HelperLauncherCheck::CheckAndDeleteFile(kLauncherScript);
  LuaModule::Instance()->CallScript(kLauncherScript);
  run->step = "play-mode flow";
  // The flow is a routine of the entry, guarded on its own, and this phase waits for it.
  const engine::RoutineHandle flow = StartRoutine(FlowOfPlayMode());
  auto flowEnd = engine::Yield::Wait(flow);
  co_yield std::move(flowEnd);
}

engine::Routine Game::FlowOfPlayMode() {
  switch (playMode_) {
    case GameMode::SimplePlay:
      return OnEnterSimplePlay();
    case GameMode::BattleDemo:
      return OnEnterBattleDemo();
    case GameMode::UIDemo:
      return OnEnterUIDemo();
    case GameMode::GuideDemo:
      return OnEnterGuideDemo();
    case GameMode::Official:
      return OnEnterOfficial();
    case GameMode::FullPlay:
      break;
  }
  return OnEnterDefault();
}

}  // namespace orvessa
