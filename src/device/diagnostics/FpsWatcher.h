#pragma once

#include <string>

#include "device/diagnostics/FpsOverlay.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// The game's diagnostics overlay, owned and driven by the engine host: along the top of the
// screen the frame rate, the memory in use (engine, managed heap, Lua state, in MiB), the zoom
// level with the sight and camera distances, the build version and an optional resource-state
// line; the warning panel shows script exceptions in red and profiler messages in orange.
class FpsWatcher : public FpsOverlay {
 public:
  static constexpr const char* FpsDisplay = "FPS: {0:F2}\n";
  static constexpr const char* VersionFmt = "Version:{0}";
  static constexpr engine::Color ProfilerColor{185.0f / 255.0f, 103.0f / 255.0f, 8.0f / 255.0f,
                                               1.0f};

  explicit FpsWatcher(float sensitivity);

  // The version line; set to "" it is rebuilt from the application's version at the next
  // rebuild of the text.
  const std::string& Version() const { return VersionText(); }
  void SetVersion(const std::string& version) { SetVersionLine(version); }
  // An extra line under the version; "" for none.
  void UpdateResState(const std::string& resinfo) { _resInfo = resinfo; }

 protected:
  void WriteText(std::string& sb) override;

 private:
  std::string _resInfo;
};

}  // namespace orvessa
