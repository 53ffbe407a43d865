#pragma once

namespace orvessa {

// The safe-area manager's refresh request: code that changes the screen asks for a refresh,
// and the manager's end-of-frame step takes the request and lays the safe area out again.
// Main thread.
class SelfSafeAreaMgr {
 public:
  SelfSafeAreaMgr() = delete;

  // Asks for a refresh at the end of the current frame; several requests make one refresh.
  static void RefreshAtEndOfFrame() { refreshRequested_ = true; }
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
