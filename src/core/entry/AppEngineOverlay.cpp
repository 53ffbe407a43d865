#include "core/entry/AppEngine.h"

#include "core/settings/AppDefine.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

std::shared_ptr<FpsWatcher> AppEngine::RenderWatcher;

FpsWatcher& AppEngine::Overlay() {
  if (!RenderWatcher) RenderWatcher = std::make_shared<FpsWatcher>(OverlaySensitivity);
  return *RenderWatcher;
}

void AppEngine::OnTick() {
  if (ShowFps) {
    Overlay().OnUIUpdate();
  } else if (lastShowFps_ && RenderWatcher) {
    RenderWatcher->ClearText();
  }
  lastShowFps_ = ShowFps;
}

void AppEngine::OnPause(bool paused) {
  if (paused || !ShowFps || !RenderWatcher) return;
  // The time spent in the background is not a slow frame: start a fresh measuring period.
  RenderWatcher->ResetFps();
}

float AppEngine::Fps() const {
  if (RenderWatcher) return RenderWatcher->m_CurrentFps;
  const float frame = engine::Time::UnscaledDeltaTime();
  return frame > 0.0f ? 1.0f / frame : 0.0f;
}

void AppEngine::SetVersion(const std::string& version) {
  if (RenderWatcher) RenderWatcher->SetVersion(version);
}

void AppEngine::ShowWarning(const std::string& msg) {
  if (AppDefine::ErrorPanel <= 0) return;
  Overlay().PopWarning(msg);
  ShowFps = true;
}

void AppEngine::ShowProfiler(const std::string& msg) {
  Overlay().PopProfiler(msg);
  ShowFps = true;
}

void AppEngine::SetResState(const std::string& text) {
  if (RenderWatcher && ShowFps) RenderWatcher->UpdateResState(text);
}

}  // namespace orvessa
