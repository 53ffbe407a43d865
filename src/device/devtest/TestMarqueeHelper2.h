#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class MarqueeHelper2;

// A developer probe of the ticker: each TryPlay queues the next of three test messages, in turn,
// once, in the colour of the ticker's item template. Main thread only.
class TestMarqueeHelper2 : public engine::Behaviour {
  ENGINE_COMPONENT(TestMarqueeHelper2)

 public:
  // The three test messages, in the order they are played (scripts may put others).
  static std::vector<std::string> UnitTestStr;
  // The message the next TryPlay queues.
  static inline int UnitTestIndex = 0;
  // Back to the three messages and the first of them, as at start-up.
  static void ResetStatics();

  // Scene-set: the ticker.
  engine::Ref<MarqueeHelper2> target;

  // Queues UnitTestStr[UnitTestIndex] on the ticker, shown once, and moves the index on to the
  // next message (after the last, the first). Nothing without the ticker, its item template or
  // a message.
  void TryPlay();
};

}  // namespace orvessa
