#include "device/diagnostics/EditorFpsWatcher.h"

#include "core/helper/TextFormat.h"
#include "core/settings/DateEx.h"
#include "platform/engine/app/Profiler.h"

namespace orvessa {

namespace {

FpsOverlayLook EditorLook() {
  FpsOverlayLook look;
  look.rateTextSize = {2560.0f, 100.0f};
  look.rateTextStyle = engine::ui::FontStyle::Normal;
  look.rateFontSize = 32;
  look.panelColor = engine::Color::Black();
  look.warningFontSize = 32;
  look.profilerColor = EditorFpsWatcher::ProfilerColor;
  look.rateFormat = EditorFpsWatcher::FpsDisplay;
  look.versionFormat = EditorFpsWatcher::Version;
  return look;
}

}  // namespace

EditorFpsWatcher::EditorFpsWatcher(float sensitivity) : FpsOverlay(sensitivity, EditorLook()) {}

void EditorFpsWatcher::WriteText(std::string& sb) {
  AppendRateLine(sb);
  sb += Format("Mem: {0:N0}K",
               static_cast<double>(engine::Profiler::GetManagedHeapUsedSize()) / 1024.0);
  AppendZoomLine(sb);
  // The version goes through the composite format with no values ("{{" writes "{"); one that
  // does not read as a format is shown as it is.
  const std::string& version = VersionLine();
  try {
    sb += Format(version);
  } catch (const FormatError&) {
    sb += version;
  }
  sb += Format(" Date:{0}", DateEx::Format("yyMMdd_HHmm"));
}

}  // namespace orvessa
