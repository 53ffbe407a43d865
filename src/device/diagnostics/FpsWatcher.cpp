/*
 * Supplies the game's look and text for the shared overlay. The constructor hands GameLook to the
 * base class, and WriteText appends the lines in display order to the caller's buffer.
 */
#include "device/diagnostics/FpsWatcher.h"

#include "core/helper/TextFormat.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Profiler.h"

namespace orvessa {

namespace {

FpsOverlayLook GameLook() {
  FpsOverlayLook look;
  look.rateTextSize = {2560.0f, 200.0f};
  look.rateTextStyle = engine::ui::FontStyle::Bold;
  look.rateFontSize = 34;
  look.panelColor = engine::Color::White();
  look.warningFontSize = 40;
  look.profilerColor = FpsWatcher::ProfilerColor;
  look.rateFormat = FpsWatcher::FpsDisplay;
  look.versionFormat = FpsWatcher::VersionFmt;
  return look;
}

// Both sides are converted before dividing, so the fraction survives for the one decimal shown:
// one and a half times OneM gives 1.5.
double Mebibytes(int64_t bytes) {
  return static_cast<double>(bytes) / static_cast<double>(FpsOverlay::OneM);
}

}  // namespace

FpsWatcher::FpsWatcher(float sensitivity) : FpsOverlay(sensitivity, GameLook()) {}

void FpsWatcher::WriteText(std::string& sb) {
  AppendRateLine(sb);
  const std::shared_ptr<LuaModule>& lua = LuaModule::Instance();
  const int luaKiB = lua ? lua->GetMemroy() : -1;
  sb += Format(
      "Mem: {0:N1}M {1:N1}M {2:N1}M", Mebibytes(engine::Profiler::GetTotalAllocatedMemory()),
      Mebibytes(engine::Profiler::GetManagedHeapUsedSize()), static_cast<double>(luaKiB) / 1024.0);
  AppendZoomLine(sb);
  sb += VersionLine();
  // The line break comes with the extra line, so an empty one leaves no blank row.
  if (!_resInfo.empty()) {
    sb += '\n';
    sb += _resInfo;
  }
}

}  // namespace orvessa
