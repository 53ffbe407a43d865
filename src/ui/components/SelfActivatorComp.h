#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa {

// A list of activation entries run when its object wakes: at start, then at every later
// enable. An entry shows or hides its target or plays or resets the target's tween group, at
// once or after its delay (a routine of this component, so it stops with it).
class SelfActivatorComp : public engine::Behaviour {
  ENGINE_COMPONENT(SelfActivatorComp)

 public:
  // What an entry does to its target.
  enum class Action : int32_t {
    Activate = 0,
    Deactivate = 1,
    // FadeIn and FadeOut of the target's Anim_Widget.
    PlayAnimIn = 2,
    PlayAnimOut = 3,
    // ResetIn and ResetOut of the target's Anim_Widget, to the start or the end values.
    ResetAnimInToStart = 4,
    ResetAnimInToEnd = 5,
    ResetAnimOutToStart = 6,
    ResetAnimOutToEnd = 7,
  };

  struct ORVESSA_SCRIPT_TABLE Entry {
    engine::Ref<engine::SceneObject> target;
    Action action = Action::Activate;
    // Seconds of game time before the entry is performed; 0 or less: at once.
    float delay = 0.0f;
  };

  struct ORVESSA_SCRIPT_TABLE Entries {
    std::vector<Entry> entries;
  };

  // Set at start.
  bool inited = false;
  Entries entries;

  // Runs the entries in order: each at once when its delay is 0 or less, else as a routine of
  // `owner` that waits the delay first (it stops with the owner). Without an owner a delayed
  // entry is skipped with a warning line.
  static void ActiveEntries(const Entries& entries, engine::Behaviour* owner);
  // Performs one entry now; an entry without a target does nothing, and a tween action on a
  // target without an Anim_Widget does nothing but write an error line.
  static void PlayEnrtyAction(const Entry& entry);

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  static engine::Routine PlayAfterDelay(Entry entry);
};

}  // namespace orvessa
