#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/entry/Game.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The members that are routines start on the entry component itself, as the script commands
// "TopFadeIn" and "TopFadeOut" start TopFadeInOut, and give their handles.
void RegisterGame(lua::LuaState& state) {
  lua::ClassBinder<Game>(state, "Game")
      .StaticField("SplashFadeSeconds", [] { return Game::SplashFadeSeconds; })
      .StaticField("logicLog", [] { return Game::logicLog; })
      .StaticField("TopCommonUIs",
                   [] {
                     return std::vector<lua::Value>(Game::TopCommonUIs.begin(),
                                                    Game::TopCommonUIs.end());
                   })
      .Method("Quit", &Game::Quit)
      .Method("QuitFlag", &Game::QuitFlag)
      .Method("PlayMode", &Game::PlayMode)
      .Method("DepartureTime", &Game::DepartureTime)
      .Method("PulseStepUpdate", &Game::PulseStepUpdate)
      .Method("GetNetLog", &Game::GetNetLog)
      .Method("PlayBGM", &Game::PlayBGM)
      .Method("StopBGM", &Game::StopBGM)
      .Method("FadeOutSplash", &Game::FadeOutSplash)
      .Method("FadeOutSplashIcon",
              [](Game& game) { return StartMemberRoutine(game, game.FadeOutSplashIcon()); })
      // endcall: a function run once the fade is done, or nil.
      .Method("TopFadeInOut",
              [](Game& game, bool isFadeIn, float dur, bool hold, const Game::Action& endcall) {
                return StartMemberRoutine(game, game.TopFadeInOut(isFadeIn, dur, hold, endcall));
              });
}

}  // namespace orvessa
