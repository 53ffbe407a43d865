#include "core/entry/GameFlowWaits.h"

#include <array>
#include <utility>

#include "core/entry/Game.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/routine/Yield.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UIModule.h"

namespace orvessa {

namespace {

constexpr std::array<const char*, 3> kStartWindows = {"Download", "LoginMsgUI", "LoginUI"};

}  // namespace

FlowStart BeginFlow() {
  engine::Screen::SetSleepTimeout(-1);
  FlowStart start;
  if (ObbDownloadHelper* obb = ObbDownloadHelper::FindMain()) {
    start.obb = engine::Ref<ObbDownloadHelper>(obb);
    start.needShowSplash = false;
  }
  return start;
}

engine::Routine LoadStartWindows() {
  for (const char* name : kStartWindows) {
    const std::shared_ptr<UILoadState> record = UIModule::Instance()->LoadWindow(name, false, {});
    while (record && record->IsLoading) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
  }
}

void OpenUpdatePhase() {
  using H = DownLoadHelper;
  H::IsUpdatedI18N = false;
  H::IsUpdateBundleDict = false;
  H::IsReloadLuaModule = false;
  H::IsUpdatedManifest = false;
  H::IsDownloading = true;
  KEGUITools::EmitEvent("EVT.Game.StartDownloading");
}

std::shared_ptr<UILoadState> OpenFlowWindow(const std::string& name) {
  std::shared_ptr<UILoadState> record = UIModule::Instance()->OpenWindow(name, {});
  if (!record) Log::Error("Game flow: the window {0} could not be opened", name);
  return record;
}

engine::Routine WaitWindowInited(Game& game, std::shared_ptr<UILoadState> record, int pulse) {
  while (record && !record->IsInited) {
    if (pulse > 0) game.PulseStepUpdate(pulse);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
}

}  // namespace orvessa
