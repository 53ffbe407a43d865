#pragma once

namespace orvessa {

// The post-processing switchboard. The build carries no post-processing: requests are
// recorded and the effects always read as off. Main thread only.
class PPV2Manager {
 public:
  PPV2Manager() = delete;

  // A post-processing change is waiting for Apply.
  static inline bool needApply = false;
  static inline bool enableAnti = false;
  static inline bool enableBloom = false;
  // Post-processing is forbidden (the debug command "NotUsePP").
  static inline bool noPP = false;

  static bool IsEnablePP() { return !noPP; }
  // Does nothing in this build.
  static void EnablePP(bool enabled);
  // Forbidden: clears the flag. Otherwise stores it (with a warning while the profiling log
  // group is on) and marks a change waiting when it turns the effect off.
  static void EnableBloom(bool enabled);
  // Always false; clears the flag while post-processing is forbidden.
  static bool IsEnabledBloom();
  static bool GetAnti() { return false; }
  // Forbidden: clears the flag. Otherwise stores it and marks a change waiting when false.
  static void SetAnti(bool enabled);
  // A waiting change is cleared and post-processing switched off (no effect in this build).
  static void Apply();
};

}  // namespace orvessa
