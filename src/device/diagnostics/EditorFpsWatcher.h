#pragma once

#include <string>

#include "device/diagnostics/FpsOverlay.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// The developer test component's variant of the diagnostics overlay: a lower, regular text
// block with the frame rate, the managed heap in KiB, the zoom line, the version and the local
// date and time; a black warning panel with smaller text and profiler messages in yellow.
class EditorFpsWatcher : public FpsOverlay {
 public:
  static constexpr const char* FpsDisplay = "FPS: {0:F2}";
  static constexpr const char* Version = "Version:{0}";
  static constexpr engine::Color ProfilerColor = engine::Color::Yellow();

  explicit EditorFpsWatcher(float sensitivity);

 protected:
  void WriteText(std::string& sb) override;
};

}  // namespace orvessa
