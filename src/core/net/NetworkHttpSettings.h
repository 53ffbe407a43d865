#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

namespace orvessa {

// Settings of the scripts' HTTP request queue (NetworkHttp). Main thread only.
struct ORVESSA_INTERNAL NetworkHttpSettings : AppliedSettings<NetworkHttpSettings> {
  // Each try of a queued request ends after this many seconds without a full answer and
  // counts as a failed try, so a server that never answers cannot hold the queue for good.
  // 0 or less: no time-out (the queue may then wait for ever).
  double requestTimeoutSeconds = 60.0;
};

}  // namespace orvessa
