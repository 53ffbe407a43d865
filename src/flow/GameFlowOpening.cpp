/*
 * Plays the opening shared by both player flows, putting windows in place before the cover goes so
 * that the screen is not bare when it clears.
 */
#include <memory>
#include <utility>

#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameFlowWaits.h"
#include "platform/engine/routine/Yield.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

engine::Routine Game::OpenStartWindows(std::shared_ptr<GameFlowRun> run, FlowStart start) {
  run->step = "configuration step";
  auto config = engine::Yield::Routine(ConfigPreloadAndAppInit());
  co_yield std::move(config);

  run->step = "start windows";
  auto windows = engine::Yield::Routine(LoadStartWindows());
  co_yield std::move(windows);
  // The run's step stays "start windows" from here on, so an error in the logo's fade is reported
  // under that name too.
  if (start.needShowSplash) {
    auto logo = engine::Yield::Routine(FadeOutSplashIcon());
    co_yield std::move(logo);
  }
  OpenFlowWindow("Download");
  auto downloadOpen = engine::Yield::NextFrame();
  co_yield std::move(downloadOpen);
  OpenFlowWindow("LoginMsgUI");
  // The logo's fade was waited for, but this one is not: the routine may end while the cover is
  // still fading.
  if (start.needShowSplash) FadeOutSplash();
  if (start.obb) start.obb->Show(false);
}

}  // namespace orvessa
