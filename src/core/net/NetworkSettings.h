#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <cstdint>

namespace orvessa {

// Deployment settings of the game-server connection. The configuration code applies them at
// start-up; a connection takes its own copy when it connects, so its receive thread never reads
// them while they change. Main thread only.
struct ORVESSA_INTERNAL NetworkSettings : AppliedSettings<NetworkSettings> {
  static constexpr uint64_t DefaultMaxInflatedBodyBytes = uint64_t{16} << 20;
  static constexpr uint64_t DefaultMaxQueuedMessages = 10000;

  // The most bytes one compressed message body may inflate to. A body that would inflate to
  // more is not inflated at all: the message arrives without body, as one that does not
  // inflate, so a hostile or broken server cannot make the client hold huge buffers.
  uint64_t maxInflatedBodyBytes = DefaultMaxInflatedBodyBytes;
  // The most received messages that may wait for the pump. When nobody drains them (the
  // network component disabled itself, say), reaching this many closes the connection and
  // reports it lost instead of letting the queue grow without end. A normal session hands
  // its messages over every frame and stays far below it.
  uint64_t maxQueuedMessages = DefaultMaxQueuedMessages;
};

}  // namespace orvessa
