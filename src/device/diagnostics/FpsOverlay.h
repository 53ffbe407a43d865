#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Text.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The points in which the overlay variants look different.
struct ORVESSA_INTERNAL FpsOverlayLook {
  engine::Vector2 rateTextSize;
  engine::ui::FontStyle rateTextStyle = engine::ui::FontStyle::Normal;
  int rateFontSize = 0;
  engine::Color panelColor;
  int warningFontSize = 0;
  engine::Color profilerColor;
  // The rate line's format ("{0:F2}" of the rate) and the version line's ("{0}" the version).
  const char* rateFormat = "";
  const char* versionFormat = "";
};

// What both diagnostics overlays share: the objects of the overlay, built at creation in the
// scene that is active then (a canvas "__FPSCanvas__" covering the screen, scaled to 2560 x 1440,
// with the text block "FPSText" along the top and the warning panel "WarningBG", hidden, with
// its message "WarningText" and countdown), the frame-rate measurement over half-second periods,
// the text block rebuilt every 30th frame, and the panel that shows one message for 20 seconds
// of real time with a countdown. The objects are ordinary scene objects: a scene change takes
// them, and the overlay then updates no text. Without a running player none is built.
// Real time is the engine's real time since start-up. Main thread.
class ORVESSA_INTERNAL FpsOverlay {
 public:
  static constexpr float FpsMeasurePeriod = 0.5f;
  static constexpr float WarningSeconds = 20.0f;
  // The text block is rebuilt on frames whose number is a multiple of this.
  static constexpr int TextRefreshFrames = 30;
  static constexpr engine::Color WarningColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr int64_t OneM = 1048576;

  virtual ~FpsOverlay() = default;
  FpsOverlay(const FpsOverlay&) = delete;
  FpsOverlay& operator=(const FpsOverlay&) = delete;

  // Frames counted in the current measuring period.
  int32_t m_FpsAccumulator = 0;
  // Real time at which the current period ends.
  float m_FpsNextPeriod = 0.0f;
  // The last measured frame rate.
  float m_CurrentFps = 0.0f;
  // The text block, the panel's message and its countdown; none once their objects are gone.
  engine::Ref<engine::ui::Text> CacheText;
  engine::Ref<engine::ui::Text> WarningText;
  engine::Ref<engine::ui::Text> TimeupText;
  // Real time at which the panel hides; 0 while it is hidden.
  float WarningTextHideTime = 0.0f;

  // Counts the frame and measures the rate at the end of each period, rebuilds the text block
  // on every TextRefreshFrames-th frame and runs the panel's countdown.
  void OnUIUpdate();
  // Empties the text block; the warning panel stays as it is.
  void ClearText();
  // Shows `msg` on the panel in red for WarningSeconds, replacing any message it shows.
  void PopWarning(const std::string& msg);
  // The same in the variant's profiler colour.
  void PopProfiler(const std::string& msg);
  // Frame count 0, period end half a period from now.
  void ResetFps();
  // Smooths `value` into Value (previous x sensitivity + (1 - sensitivity) x value) and returns
  // it formatted with the composite `format` ("{0:F1}"); a malformed format is logged and
  // gives "".
  std::string Watch(const std::string& format, float value);

  ORVESSA_PROPERTY float Sensitivity() const { return _sensitivity; }
  ORVESSA_PROPERTY float fps() const { return m_CurrentFps; }
  // The smoothed value of Watch.
  ORVESSA_PROPERTY float Value() const { return _value; }
  ORVESSA_PROPERTY bool IsWarningShown() const;

 protected:
  FpsOverlay(float sensitivity, const FpsOverlayLook& look);

  // Writes the whole text block into the emptied `sb`.
  virtual void WriteText(std::string& sb) = 0;

  // The rate line of the last measurement, followed by a line end.
  void AppendRateLine(std::string& sb) const;
  // " LOD{level}({sight distance:F2}|{camera distance:F2})\n" of the zoom-level manager, or
  // level -1, 0 and -1 without one.
  static void AppendZoomLine(std::string& sb);
  // The version line, built from the application's version on first use after it was emptied.
  const std::string& VersionLine();
  // The version line as it stands ("" until built or after it was emptied).
  const std::string& VersionText() const { return _version; }
  void SetVersionLine(const std::string& version) { _version = version; }

 private:
  void Pop(const std::string& msg, const engine::Color& color);
  void Build();
  void ShowPanel(bool shown);

  FpsOverlayLook look_;
  float _sensitivity;
  float _value = 0.0f;
  std::string _cacheFPSStr;
  std::string _version;
  std::string _sb;
  engine::Ref<engine::SceneObject> panel_;
};

}  // namespace orvessa
