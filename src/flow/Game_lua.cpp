#include <string>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "flow/FlowSubsystem.h"
#include "flow/Game.h"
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
      // Read when the game start picks its flow; scripts may assign it before that.
      .Property("PlayMode", &Game::PlayMode, &Game::SetPlayMode)
      // The entry's field (whole seconds since 1970 at the last pause) reads as a value; the
      // reader calls for it.
      .Property("departureTime", &Game::DepartureTime)
      .Method("DepartureTime", &Game::DepartureTime)
      .Method("PulseStepUpdate", &Game::PulseStepUpdate)
      .Method("GetNetLog", &Game::GetNetLog)
      .Method("PlayBGM", &Game::PlayBGM)
      .Method("StopBGM", &Game::StopBGM)
      .Method("FadeOutSplash", &Game::FadeOutSplash)
      .Method("FadeOutSplashIcon",
              [](Game& game) { return StartMemberRoutine(game, game.FadeOutSplashIcon()); })
      .Method("ConfigPreloadAndAppInit",
              [](Game& game) { return StartMemberRoutine(game, game.ConfigPreloadAndAppInit()); })
      .Method("PreloadResouceAndUI",
              [](Game& game) { return StartMemberRoutine(game, game.PreloadResouceAndUI()); })
      .Method("OnEnterOfficial",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterOfficial()); })
      .Method("OnEnterSimplePlay",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterSimplePlay()); })
      .Method("OnEnterDefault",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterDefault()); })
      .Method("OnEnterBattleDemo",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterBattleDemo()); })
      .Method("OnEnterGuideDemo",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterGuideDemo()); })
      .Method("OnEnterUIDemo",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterUIDemo()); })
      .Method("OnEnterReconnect",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterReconnect()); })
      .Method("OnEnterReconnectGate",
              [](Game& game) { return StartMemberRoutine(game, game.OnEnterReconnectGate()); })
      .Method("StartReconnect", &Game::StartReconnect)
      // endcall: a function run once the fade is done, or nil.
      .Method("TopFadeInOut",
              [](Game& game, bool isFadeIn, float dur, bool hold, const Game::Action& endcall) {
                return StartMemberRoutine(game, game.TopFadeInOut(isFadeIn, dur, hold, endcall));
              });
}

}  // namespace orvessa
