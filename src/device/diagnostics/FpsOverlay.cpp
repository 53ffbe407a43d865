#include "device/diagnostics/FpsOverlay.h"

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppVersionData.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

FpsOverlay::FpsOverlay(float sensitivity, const FpsOverlayLook& look)
    : look_(look), _sensitivity(sensitivity) {
  m_FpsNextPeriod = engine::Time::RealtimeSinceStartup() + FpsMeasurePeriod;
  Build();
}

void FpsOverlay::OnUIUpdate() {
  const float now = engine::Time::RealtimeSinceStartup();
  ++m_FpsAccumulator;
  if (now > m_FpsNextPeriod) {
    m_CurrentFps = static_cast<float>(m_FpsAccumulator) / FpsMeasurePeriod;
    m_FpsAccumulator = 0;
    // From the old end, not from now: after a stall the periods catch up one frame at a time.
    m_FpsNextPeriod += FpsMeasurePeriod;
    _cacheFPSStr = Format(look_.rateFormat, m_CurrentFps);
  }
  if (engine::Time::FrameCount() % TextRefreshFrames == 0 && CacheText) {
    _sb.clear();
    WriteText(_sb);
    CacheText->SetText(_sb);
  }
  if (WarningTextHideTime > 0.0f) {
    if (now >= WarningTextHideTime) {
      ShowPanel(false);
      WarningTextHideTime = 0.0f;
    } else if (TimeupText) {
      TimeupText->SetText(std::to_string(static_cast<int>(WarningTextHideTime - now)));
    }
  }
}

void FpsOverlay::ClearText() {
  if (CacheText) CacheText->SetText("");
}

void FpsOverlay::PopWarning(const std::string& msg) {
  Pop(msg, WarningColor);
}

void FpsOverlay::PopProfiler(const std::string& msg) {
  Pop(msg, look_.profilerColor);
}

void FpsOverlay::ResetFps() {
  m_FpsAccumulator = 0;
  m_FpsNextPeriod = engine::Time::RealtimeSinceStartup() + FpsMeasurePeriod;
}

std::string FpsOverlay::Watch(const std::string& format, float value) {
  _value = _value * _sensitivity + (1.0f - _sensitivity) * value;
  try {
    return Format(format, _value);
  } catch (const FormatError& error) {
    engine::Debug::LogWarning("FpsWatcher.Watch: format '" + format + "' refused: " + error.what());
    return "";
  }
}

bool FpsOverlay::IsWarningShown() const {
  return panel_ && panel_->ActiveSelf();
}

void FpsOverlay::AppendRateLine(std::string& sb) const {
  sb += _cacheFPSStr;
  sb += '\n';
}

void FpsOverlay::AppendZoomLine(std::string& sb) {
  int32_t level = -1;
  float sightDistance = 0.0f;
  float cameraDistance = -1.0f;
  if (SightManager* sight = SightManager::Instance()) {
    level = sight->CurrentLod();
    sightDistance = sight->CurrentDistance();
    if (CameraManager* camera = CameraManager::Instance()) cameraDistance = camera->Distance();
  }
  sb += Format(" LOD{0}({1:F2}|{2:F2})\n", level, sightDistance, cameraDistance);
}

const std::string& FpsOverlay::VersionLine() {
  if (_version.empty()) _version = Format(look_.versionFormat, AppVersionData::GetAppVersion());
  return _version;
}

void FpsOverlay::Pop(const std::string& msg, const engine::Color& color) {
  if (TimeupText) TimeupText->SetText("20");
  if (WarningText) {
    WarningText->SetText(msg);
    WarningText->SetColor(color);
  }
  ShowPanel(true);
  WarningTextHideTime = engine::Time::RealtimeSinceStartup() + WarningSeconds;
}

void FpsOverlay::ShowPanel(bool shown) {
  if (panel_) panel_->SetActive(shown);
}

}  // namespace orvessa
