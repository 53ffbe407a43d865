#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <string>

namespace orvessa {

// The salts the client shares with the game server: salt A (channels 11 and 13) and salt B
// (every other channel, and the script path digests). They are deployment settings: the
// configuration code applies them at start-up, before the first connection; until then both
// are empty. Nothing logs them. Main thread only.
struct ORVESSA_INTERNAL CheckCodeSettings : AppliedSettings<CheckCodeSettings> {
  std::string saltA;
  std::string saltB;
};

}  // namespace orvessa
