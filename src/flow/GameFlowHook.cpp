/*
 * Passes each request to the entry component, which is looked up afresh on every call. A true
 * result means that a Game was there to take the request, not that the requested work has
 * finished.
 */
#include "flow/GameFlowHook.h"

#include <utility>

#include "core/entry/KSGame.h"
#include "flow/Game.h"

namespace orvessa {

namespace {

// The entry when it is the game's flow host; nullptr otherwise.
Game* Host() {
  // Yields null both when there is no entry and when the entry is a different kind of KSGame.
  return dynamic_cast<Game*>(KSGame::Instance());
}

}  // namespace

bool GameFlowHook::Quit() {
  Game* game = Host();
  if (game) game->Quit();
  return game != nullptr;
}

bool GameFlowHook::SetPlayMode(GameMode mode) {
  Game* game = Host();
  if (game) game->SetPlayMode(mode);
  return game != nullptr;
}

bool GameFlowHook::TopFadeInOut(bool isFadeIn, float duration, bool hold,
                                std::function<void()> endcall) {
  Game* game = Host();
  // Without a Game no routine starts, so endcall is not called and the false result is the
  // caller's only sign.
  if (game) game->StartRoutine(game->TopFadeInOut(isFadeIn, duration, hold, std::move(endcall)));
  return game != nullptr;
}

bool GameFlowHook::StartReconnect() {
  Game* game = Host();
  if (game) game->StartReconnect();
  return game != nullptr;
}

bool GameFlowHook::StartReconnectGate() {
  Game* game = Host();
  if (game) game->StartRoutine(game->OnEnterReconnectGate());
  return game != nullptr;
}

}  // namespace orvessa
