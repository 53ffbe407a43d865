#pragma once

#include <array>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class MarqueeHelper2;

// A developer probe of the ticker: each TryPlay queues the next of three test messages, in turn,
// once, in the colour of the ticker's item template. Main thread only.
class TestMarqueeHelper2 : public engine::Behaviour {
  ENGINE_COMPONENT(TestMarqueeHelper2)

 public:
  // The three test messages, in the order they are played.
  static inline std::array<std::string, 3> UnitTestStr{
      "Some player join us.",
      "This is One Marquee message, it's to too long, but you can see a part of it.",
      "Our base is under the attacke. move troop to help.",
  };
  // The message the next TryPlay queues.
  static inline int UnitTestIndex = 0;
  // Back to the first message, as at start-up.
  static void ResetStatics() { UnitTestIndex = 0; }

  // Scene-set: the ticker.
  engine::Ref<MarqueeHelper2> target;

  // Queues UnitTestStr[UnitTestIndex] on the ticker, shown once, and moves the index on to the
  // next message (after the last, the first). Nothing without the ticker or its item template.
  void TryPlay();
};

}  // namespace orvessa
