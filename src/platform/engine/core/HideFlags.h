#pragma once

namespace engine {

// Flags that keep an object (a scene object, a material made at run time) out of tool views,
// out of saving or out of the unused-asset sweep. The values are bits; 61 is "hidden and never
// saved".
enum class HideFlags : int {
  None = 0,
  HiddenFromTree = 1,
  HiddenFromDetails = 2,
  NotSavedByTools = 4,
  ReadOnly = 8,
  NotSavedInBuild = 16,
  KeptBySweep = 32,
  NeverSaved = 52,  // not saved by tools or builds, kept by the sweep
  HiddenAndNeverSaved = 61,
};

}  // namespace engine
