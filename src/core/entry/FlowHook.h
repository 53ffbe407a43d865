#pragma once

#include <functional>
#include <memory>

#include "core/Internal.h"
#include "core/entry/GameMode.h"

namespace orvessa {

// What the ground asks of the flows on top of every subsystem: the game's entry component
// that hosts the start-up flows, the cover and the reconnect lives above core, so core reaches
// it through this one hook. The composition root installs it once, as it registers the
// subsystems.
class ORVESSA_INTERNAL FlowHook {
 public:
  virtual ~FlowHook() = default;

  // Each asks the flow host on the entry's scene object; false when there is none (no entry,
  // or an entry that hosts no flows), and then nothing happens.

  // Asks to quit; the host's next late tick quits the application.
  virtual bool Quit() = 0;
  // Replaces the play mode chosen in the scene; read when the game-start phase picks its flow.
  virtual bool SetPlayMode(GameMode mode) = 0;
  // Starts the full-screen cover fade on the host: a fade-in uncovers the screen, a fade-out
  // covers it and, unless `hold`, hides the cover at the end; then `endcall` (when given).
  virtual bool TopFadeInOut(bool isFadeIn, float duration, bool hold,
                            std::function<void()> endcall) = 0;
  // Starts the end of start-up again after a reconnect: plainly, or through the gate with an
  // update check and a fresh login.
  virtual bool StartReconnect() = 0;
  virtual bool StartReconnectGate() = 0;

  // Installs the hook; a second install replaces the first.
  static void Install(std::unique_ptr<FlowHook> hook);
  // The installed hook; before one is installed an error line names `who` and what is
  // missing, and the answer is nullptr.
  static FlowHook* For(const char* who);

 private:
  static inline std::unique_ptr<FlowHook> installed_;
};

}  // namespace orvessa
