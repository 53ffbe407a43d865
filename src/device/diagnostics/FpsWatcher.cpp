#include "device/diagnostics/FpsWatcher.h"

#include "core/helper/TextFormat.h"
#include "core/settings/AppVersionData.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

FpsWatcher::FpsWatcher(float sensitivity) : sensitivity_(sensitivity) {
  m_FpsNextPeriod = engine::Time::RealtimeSinceStartup() + FpsMeasurePeriod;
}

void FpsWatcher::OnUIUpdate() {
  const float now = engine::Time::RealtimeSinceStartup();
  ++m_FpsAccumulator;
  if (now > m_FpsNextPeriod) {
    m_CurrentFps = static_cast<float>(m_FpsAccumulator) / FpsMeasurePeriod;
    m_FpsAccumulator = 0;
    // From the old end, not from now: after a stall the periods catch up one frame at a time.
    m_FpsNextPeriod += FpsMeasurePeriod;
    cacheFpsStr_ = Format(FpsDisplay, m_CurrentFps);
  }
  if (engine::Time::FrameCount() % TextRefreshFrames == 0) RebuildText();
  if (warningHideTime_ > 0.0f) {
    if (now >= warningHideTime_) {
      warningShown_ = false;
      warningHideTime_ = 0.0f;
    } else {
      timeupText_ = std::to_string(static_cast<int>(warningHideTime_ - now));
    }
  }
}

void FpsWatcher::ResetFps() {
  m_FpsAccumulator = 0;
  m_FpsNextPeriod = engine::Time::RealtimeSinceStartup() + FpsMeasurePeriod;
}

void FpsWatcher::Pop(const std::string& msg, const engine::Color& color) {
  timeupText_ = "20";
  warningText_ = msg;
  warningColor_ = color;
  warningShown_ = true;
  warningHideTime_ = engine::Time::RealtimeSinceStartup() + WarningSeconds;
}

void FpsWatcher::RebuildText() {
  if (version_.empty()) version_ = Format(VersionFmt, AppVersionData::GetAppVersion());
  cacheText_ = cacheFpsStr_;
  cacheText_ += '\n';
  cacheText_ += version_;
  if (!resInfo_.empty()) {
    cacheText_ += '\n';
    cacheText_ += resInfo_;
  }
}

}  // namespace orvessa
