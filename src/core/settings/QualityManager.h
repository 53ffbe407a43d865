#pragma once

#include <cstdint>
#include <utility>

namespace orvessa {

// The graphics quality of the running game. Here: the screen size recorded at start-up, from
// which the quality levels later derive their resolutions.
class QualityManager {
 public:
  using Resolution = std::pair<int32_t, int32_t>;  // width, height

  QualityManager() = delete;

  // Records the current screen width and height as the start-up size and as the resolution
  // last set. The entry calls it when it wakes, before any resolution change.
  static void InitScreen();
  // The recorded start-up size, or the current screen size when none was recorded.
  static Resolution GetInitScreen();

 private:
  static inline Resolution initResolution_{0, 0};
  static inline Resolution lastResolution_{0, 0};
};

}  // namespace orvessa
