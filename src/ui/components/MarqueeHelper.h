#pragma once

#include <memory>
#include <optional>
#include <queue>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/ui/Text.h"

namespace orvessa {

// The older single-line ticker: one text label runs through a queue of plain strings, each
// message making `loopTimes` passes from the right end of the scroll area to past its left end
// (endlessly with a negative count), driven by a routine on the component.
class MarqueeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MarqueeHelper)

 public:
  // The moving label; the one on the same object when not set.
  engine::Ref<engine::ui::Text> pmdText;
  // The texts waiting to run, the next one first: a copy; none until the ticker has woken or
  // been given a message.
  ORVESSA_PROPERTY std::optional<std::queue<std::string>> pmdQueue() const;
  // A message is running.
  bool isEnd = false;
  // Passes per message; negative for endless.
  int loopTimes = 1;
  // Units a second.
  float speed = 100.0f;
  // Width of the scroll area.
  float bgLength = 100.0f;
  // Resting local x of the label.
  float deFaultPosX = 0.0f;
  // Shown while messages run (with a positive loopTimes); none for none.
  engine::Ref<engine::SceneObject> bgObj;
  // The endless mode's first pass from the resting position has been made.
  bool setDefaultPos = false;
  // Start the routine when the ticker is next enabled.
  bool restarCoroutine = false;
  // The routine was stopped.
  bool isBeStop = false;

  // Queues a message (after emptying the queue with `clearBefore`) and starts the routine
  // unless a message is running.
  void AddMessage(const std::string& msg, bool clearBefore);
  // Puts the label back at its resting place and empties the queue.
  void ClearAllMessage();
  // Stops the routine and the label's tweens and puts the label at its resting x.
  void ResetPos();
  // The completion of one pass: restarts a stopped routine, or ends the run when the queue is
  // empty (limited mode only).
  void CheakMarqueeCompelete();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartRun();
  void StopRun();
  void ShowBackground(bool show);
  // Tweens the label's local x to `to`, linearly; `completes` ends it with the pass completion.
  void MoveLabelX(float to, float seconds, bool completes);
  engine::Routine Run();

  std::unique_ptr<std::queue<std::string>> pmdQueue_;
  engine::RoutineHandle routine_;
};

}  // namespace orvessa
