#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"

// The environment reset of the update toolkit and the language re-application, DownLoadHelper's
// two engine-side operations. The scripts never call them, so they stay off the class the
// scripts see.

namespace orvessa {

// One loaded window of the window manager's table: its instance name and its window
// component (none while it is still loading).
struct ORVESSA_INTERNAL ResetEnvWindow {
  std::string name;
  engine::Ref<engine::Component> window;
};

// What the environment reset asks of parts of the client that live above the update toolkit.
// Each part installs its own service when it comes: the window manager `windows`, the
// language module `resetLanguages` and `applyLanguageTexts`, the dynamic event emitters
// `refreshLanguageEmitters`, the game's start-up flow `configPreloadAndAppInit`. A service not
// installed does nothing but write a debug line (an empty window table, a routine that ends).
struct ORVESSA_INTERNAL ResetEnvServices {
  // The window manager's loaded windows, open or hidden, in its table's order.
  std::function<std::vector<ResetEnvWindow>()> windows;
  // Marks the language table as not read, so the next text lookup reads it again.
  std::function<void()> resetLanguages;
  // Lets every language-text component below `root` (inactive ones included) that has a
  // language id set its text again.
  std::function<void(engine::SceneObject& root)> applyLanguageTexts;
  // Sends again the on-start events of every dynamic event emitter in the loaded scenes whose
  // module mask has the language bit.
  std::function<void()> refreshLanguageEmitters;
  // The core's configuration, preload and "AppInit" routine.
  std::function<engine::Routine()> configPreloadAndAppInit;

  // The services the reset uses; main thread only.
  static ResetEnvServices& Installed();
};

// The environment reset after an update phase, as a routine for the caller to start on the
// entry component and wait for. By the update-state flags, in this order: languages marked
// for re-reading (a frame); the bundle manifest reloaded (IsUpdatedManifest cleared); without
// IsReloadLuaModule, the language texts applied again (a frame); with it, the event
// "EVT.Game.SaveAppFlowCookie" while the old scripts are loaded, then the window tables, the
// script behaviours and the Lua host's caches cleared (a frame), a fresh Lua state running the
// entry script, "Launcher" and the configuration routine to its end, the script behaviours
// and the language texts back, the windows that had a table opened again with their last
// arguments, IsReloadLuaModule cleared (a frame). Last, with IsUpdatedI18N, the language
// emitters refreshed and the flag cleared.
engine::Routine ResetEnv();

// Applies the language texts again below every loaded window.
void ReloadLanguageText();

}  // namespace orvessa
