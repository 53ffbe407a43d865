/*
 * Turns engine callbacks into the entry component's work, while the long start-up flows are
 * separate coroutines on the same class. Waking has to prepare what the start-up routine relies on
 * before it calls the base, because the base call starts that routine. Two members link the later
 * callbacks: the quit flag, raised by a request and consumed by the late tick, and the departure
 * time, written on pause and read on resume.
 */
#include "flow/Game.h"

#include "core/entry/AppEngine.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingHelper.h"
#include "device/sound/SoundManager.h"
#include "device/window/AndroidReturnSupport.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "platform/tween/Tweens.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "sprites/SpriteAtlasExtModule.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

namespace {

// Whole seconds since 1970-01-01 UTC.
int64_t UnixSecondsNow() {
  // Integer division drops the fraction: with 100-ns ticks, a clock standing 25,000,000 ticks
  // after the epoch gives 2.
  return (engine::Clock::UtcNowTicks() - engine::Clock::UnixEpochTicks) /
         engine::Clock::TicksPerSecond;
}

// The format may use only {0}, which receives the frame count. Nothing is formatted unless UILog
// is at least 3.
void FlowWarning(const char* format) {
  if (AppDefine::UILog > 2) engine::Debug::LogWarning(Format(format, engine::Time::FrameCount()));
}

}  // namespace

const engine::TypeInfo& Game::StaticType() {
  // Built by the lambda on the first call and kept for the life of the process, so every caller
  // gets the same object and registration does not depend on the order in which static objects are
  // initialised.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Game", &KSGame::StaticType(), [] { return std::make_unique<Game>(); });
    // The strings are the scene's field names and the member pointers say where the values go. A
    // member can be renamed freely, but changing a string breaks the match with scenes that use
    // it.
    info.AddField(engine::MakeField("_playMode", &Game::playMode_))
        .AddField(engine::MakeField("_splashObject", &Game::splashObject_))
        .AddField(engine::MakeField("_splashImage", &Game::splashImage_))
        .AddField(engine::MakeField("_splashIcon", &Game::splashIcon_));
    return info;
  }();
  return type;
}

ModuleList Game::CreateModules() {
  ModuleList modules = KSGame::CreateModules();
  modules.push_back(std::make_shared<SpriteAtlasExtModule>());
  return modules;
}

void Game::OnWake() {
  AndroidReturnSupport::New(GetSceneObject());
  QualityManager::InitScreen();
  // Seeded from the UTC clock in 100-ns ticks, truncated to 32 bits.
  engine::Random::InitState(
      static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::UtcNowTicks())));
  // Set up ahead of the base call below, because the flows started from there fade the cover with
  // tweens.
  engine::tween::Tweens::Init(true, true, engine::tween::LogBehaviour::Default, 500, 200);
  // Creates the engine host, which starts the start-up routine.
  KSGame::OnWake();
  // The cover is drawn from the first frame.
  if (splashImage_) splashImage_->SetEnabled(true);
  // The environment reset runs the configuration step again in the new script state.
  ResetEnvServices::Installed().configPreloadAndAppInit = [] {
    // The entry is looked up when the reset calls this, not captured here, so the callback holds
    // no pointer to a component that may be gone by then. Without a Game entry it hands back an
    // empty routine.
    auto* entry = dynamic_cast<Game*>(KSGame::Instance());
    return entry ? entry->ConfigPreloadAndAppInit() : engine::Routine();
  };
}

void Game::OnStart() {
  DownLoadHelper::IsReconnectCoroutine = -1;
}

void Game::OnLateTick() {
  SoundManager::OnLateUpdate();
  if (const auto& lua = GetLuaModule()) lua->Update();
  // Checked after the Lua update, so a quit that a script requests during that update takes effect
  // in the same tick. Clearing the flag makes one request lead to one Quit call, even if ticks
  // continue afterwards.
  if (quitFlag_) {
    engine::Application::Quit();
    quitFlag_ = false;
  }
}

void Game::OnPause(bool paused) {
  if (paused) {
    // Recorded at any log level, since DepartureTime() exposes it to callers and the resume branch
    // subtracts it.
    departureTime = UnixSecondsNow();
    FlowWarning("[{0}]-- Paused\n");
    return;
  }
  // FlowWarning passes only the frame count, so this line is formatted here with the interval as a
  // second argument. A pause at second 1000 and a resume at 1045 log 45.
  if (AppDefine::UILog > 2) {
    engine::Debug::LogWarning(Format("[{0}]-- Pause interval:{1}\n", engine::Time::FrameCount(),
                                     UnixSecondsNow() - departureTime));
  }
  // Done on every resume, whatever the log level, provided a download helper is found.
  if (ObbDownloadHelper* obb = ObbDownloadHelper::FindMain()) obb->SetNeedResume(true);
}

void Game::OnFocus(bool focus) {
  KEGUITools::EmitEvent("EVT.Game.ApplicationFocusChange", focus);
  FlowWarning(focus ? "[{0}]-- Revert focus\n" : "[{0}]-- Lost focus\n");
}

void Game::PulseStepUpdate(int v) {
  KEGUITools::EmitEvent("EUI.Down.PulseStepUpdate", v);
}

int Game::GetNetLog() const {
  const lua::Value config = LuaStateOf(*LuaModule::Instance()).GetGlobal("GameConfig");
  // The kind is tested before AsTable, so a call made before the scripts define "GameConfig"
  // yields 0. The Lua module itself must already exist, as it is dereferenced above.
  if (config.GetKind() != lua::Value::Kind::Table) return 0;
  return config.AsTable().TryGet<int>("Net_Log", 0);
}

}  // namespace orvessa
