#pragma once

#include <cstdint>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

// The safe-area manager: a singleton component (the first one to wake is the instance), as a
// rule on a scene object "SelfSafeAreaMgr". Code that changes the screen asks for a refresh,
// and the manager's end-of-frame step takes the request and lays the safe area out again.
// The request is class-wide, so it can be made before any manager exists. Main thread.
class SelfSafeAreaMgr : public ComponentSingleton<SelfSafeAreaMgr> {
  ENGINE_COMPONENT(SelfSafeAreaMgr)

 public:
  // The manual safe-area offset in pixels that notch-aware interface elements lay themselves
  // out with; the scripts set it ("SetSafeAreaOffset").
  static inline int32_t SafeAreaOffset = 0;

  // Asks for a refresh at the end of the current frame; several requests make one refresh.
  static void Refresh() { refreshRequested_ = true; }
  // Whether a refresh is waiting.
  static bool IsRefreshRequested() { return refreshRequested_; }
  // Whether a refresh was waiting; the request is cleared.
  static bool TakeRefreshRequest() {
    const bool requested = refreshRequested_;
    refreshRequested_ = false;
    return requested;
  }

 private:
  static inline bool refreshRequested_ = false;
};

}  // namespace orvessa
