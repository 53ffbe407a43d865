#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A carousel of three pages, one of them in front.
class HeroMasteryLoopPage : public engine::Behaviour {
  ENGINE_COMPONENT(HeroMasteryLoopPage)

 public:
  // Turns the carousel to the page (0 to 2), animated when `move` is true. Another index is
  // refused with a warning line.
  virtual void JumpToPage(int index, bool move);

 private:
  int currentPageIndex_ = 1;
};

}  // namespace orvessa
