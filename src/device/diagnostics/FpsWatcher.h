#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// The diagnostics overlay of the engine host, as data: the text block along the top of the
// screen (frame rate, version, resource state) and the warning panel that shows one message
// for 20 seconds with a countdown. Nothing is drawn; the texts and the panel's state are what
// a screen would show. Real time is the engine's real time since start-up.
class FpsWatcher {
 public:
  static constexpr float FpsMeasurePeriod = 0.5f;
  static constexpr const char* FpsDisplay = "FPS: {0:F2}\n";
  static constexpr const char* VersionFmt = "Version:{0}";
  static constexpr float WarningSeconds = 20.0f;
  // The text block is rebuilt on frames whose number is a multiple of this.
  static constexpr int TextRefreshFrames = 30;
  static constexpr engine::Color WarningColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color ProfilerColor{185.0f / 255.0f, 103.0f / 255.0f, 8.0f / 255.0f,
                                               1.0f};

  explicit FpsWatcher(float sensitivity);

  // Frames counted in the current measuring period.
  int m_FpsAccumulator = 0;
  // Real time at which the next measurement is taken.
  float m_FpsNextPeriod = 0.0f;
  // The last measured frame rate.
  float m_CurrentFps = 0.0f;

  // Counts the frame, measures the rate at the end of each period, rebuilds the text block
  // every TextRefreshFrames frames and runs the warning panel's countdown.
  void OnUIUpdate();
  // Empties the text block; the warning panel stays as it is.
  void ClearText() { cacheText_.clear(); }
  // Shows `msg` on the warning panel in red for WarningSeconds of real time.
  void PopWarning(const std::string& msg) { Pop(msg, WarningColor); }
  // The same in the profiler's orange.
  void PopProfiler(const std::string& msg) { Pop(msg, ProfilerColor); }
  // Frame count 0, next measurement half a period from now.
  void ResetFps();

  // The version line; an empty one is rebuilt from the application's version text.
  void SetVersion(const std::string& version) { version_ = version; }
  // An extra line under the version; empty for none.
  void UpdateResState(const std::string& resInfo) { resInfo_ = resInfo; }

  ORVESSA_PROPERTY float Sensitivity() const { return sensitivity_; }
  ORVESSA_PROPERTY float fps() const { return m_CurrentFps; }
  ORVESSA_PROPERTY const std::string& CacheText() const { return cacheText_; }
  ORVESSA_PROPERTY bool IsWarningShown() const { return warningShown_; }
  ORVESSA_PROPERTY const std::string& WarningText() const { return warningText_; }
  ORVESSA_PROPERTY const engine::Color& WarningTextColor() const { return warningColor_; }
  // Whole seconds left, as shown beside the warning.
  ORVESSA_PROPERTY const std::string& TimeupText() const { return timeupText_; }
  // Real time at which the panel hides; 0 while it is hidden.
  ORVESSA_PROPERTY float WarningTextHideTime() const { return warningHideTime_; }

 private:
  void Pop(const std::string& msg, const engine::Color& color);
  void RebuildText();

  float sensitivity_;
  std::string cacheFpsStr_;
  std::string version_;
  std::string resInfo_;
  std::string cacheText_;
  bool warningShown_ = false;
  std::string warningText_ = "Lua Exception Message";
  engine::Color warningColor_ = WarningColor;
  std::string timeupText_ = "-1";
  float warningHideTime_ = 0.0f;
};

}  // namespace orvessa
