/*
 * Binds the overlay members to a script class, once for each overlay variant. BindFpsOverlay takes
 * the variant's binder and adds the constants, counters, methods and readings to it, then passes
 * the three labels to BindOverlayText. Both are templates over the variant, so the scripts' class
 * is the variant itself while the members come from FpsOverlay. A variant's own registration adds
 * its further members to the same binder.
 */
#pragma once

#include <string>

#include "device/diagnostics/FpsOverlay.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "platform/ui/Text.h"

namespace orvessa {

// A text object field of an overlay: reads the label (nil once its object is gone), takes one.
template <class Watcher>
void BindOverlayText(lua::SharedClassBinder<Watcher>& binder, const std::string& name,
                     engine::Ref<engine::ui::Text> FpsOverlay::*member) {
  // The member pointer is captured by value, so the accessors don't depend on this call's
  // arguments after it returns. It points into FpsOverlay and is applied to a Watcher, which
  // therefore has to derive from FpsOverlay.
  binder.Property(
      name, [member](const Watcher& watcher) { return (watcher.*member).Get(); },
      [member](Watcher& watcher, engine::ui::Text* text) {
        watcher.*member = engine::Ref<engine::ui::Text>(text);
      });
}

// The members both overlay variants share, bound on the variant's class.
template <class Watcher>
void BindFpsOverlay(lua::SharedClassBinder<Watcher>& binder) {
  // Names are looked up on Watcher, so a variant that declares a member of the same name gets its
  // own one bound. The counters and times have setters that store the script's number as it comes,
  // with no range check; the readings at the end have a getter alone.
  binder.StaticField("FpsMeasurePeriod", [] { return FpsOverlay::FpsMeasurePeriod; })
      .StaticField("WarningSeconds", [] { return FpsOverlay::WarningSeconds; })
      .StaticField("TextRefreshFrames", [] { return FpsOverlay::TextRefreshFrames; })
      .StaticField("WarningColor", [] { return FpsOverlay::WarningColor; })
      .StaticField("OneM", [] { return FpsOverlay::OneM; })
      .Property(
          "m_FpsAccumulator", [](const Watcher& watcher) { return watcher.m_FpsAccumulator; },
          [](Watcher& watcher, int32_t frames) { watcher.m_FpsAccumulator = frames; })
      .Property(
          "m_FpsNextPeriod", [](const Watcher& watcher) { return watcher.m_FpsNextPeriod; },
          [](Watcher& watcher, float time) { watcher.m_FpsNextPeriod = time; })
      .Property(
          "m_CurrentFps", [](const Watcher& watcher) { return watcher.m_CurrentFps; },
          [](Watcher& watcher, float rate) { watcher.m_CurrentFps = rate; })
      .Property(
          "WarningTextHideTime", [](const Watcher& watcher) { return watcher.WarningTextHideTime; },
          [](Watcher& watcher, float time) { watcher.WarningTextHideTime = time; })
      .Method("OnUIUpdate", [](Watcher& watcher) { watcher.OnUIUpdate(); })
      .Method("ClearText", [](Watcher& watcher) { watcher.ClearText(); })
      .Method("PopWarning",
              [](Watcher& watcher, const std::string& msg) { watcher.PopWarning(msg); })
      .Method("PopProfiler",
              [](Watcher& watcher, const std::string& msg) { watcher.PopProfiler(msg); })
      .Method("ResetFps", [](Watcher& watcher) { watcher.ResetFps(); })
      .Method("Watch", [](Watcher& watcher, const std::string& format,
                          float value) { return watcher.Watch(format, value); })
      // The readings, read only.
      .Property("Sensitivity", [](const Watcher& watcher) { return watcher.Sensitivity(); })
      .Property("fps", [](const Watcher& watcher) { return watcher.fps(); })
      .Property("Value", [](const Watcher& watcher) { return watcher.Value(); })
      .Property("IsWarningShown", [](const Watcher& watcher) { return watcher.IsWarningShown(); });
  // These are the labels FpsOverlay::Build fills in. Assigning one from a script changes which
  // text object the overlay refers to; the former label's object is neither hidden nor destroyed
  // here.
  BindOverlayText(binder, "CacheText", &FpsOverlay::CacheText);
  BindOverlayText(binder, "WarningText", &FpsOverlay::WarningText);
  BindOverlayText(binder, "TimeupText", &FpsOverlay::TimeupText);
}

}  // namespace orvessa
