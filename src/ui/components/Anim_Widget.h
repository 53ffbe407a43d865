#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A group of tween components of one interface element or map object, played as a fade-in,
// a fade-out or an init list. Here: the fade-out play and the one-shot completion action.
// The group's members come with the tween components; until then its lists are empty, so a
// fade plays nothing and never completes by itself.
class Anim_Widget : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_Widget)

 public:
  using Action = std::function<void()>;

  // The one-shot completion action, replacing an earlier one; an empty action clears it.
  void SetOnAnimComplete(Action action) { onAnimComplete_ = std::move(action); }
  // Plays the fade-out list.
  void FadeOut();
  // Runs the stored completion action once and drops it. Templates bind it, as a message by
  // name, to the completion of the member that ends a fade.
  void PlayOnAnimComplete();

  // The last play: 0 none (or completed), 1 fade-in, 2 fade-out.
  int LastPlayOpt() const { return lastPlayOpt_; }

 protected:
  void OnDestroy() override;

 private:
  int lastPlayOpt_ = 0;
  Action onAnimComplete_;
};

}  // namespace orvessa
