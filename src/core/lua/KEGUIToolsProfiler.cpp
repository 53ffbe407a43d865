/*
 * Keeps numbered profiler records, each a stopwatch with a growing text, and a set of UI names,
 * all inside the shared toolkit state. StartProfiler opens a record, UpdateProfiler adds timed
 * lines, and EndProfiler adds the last one, publishes the text and empties the record for the next
 * run. Updating or ending a slot that was never started does nothing.
 */
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

using toolkit_detail::ProfilerSlot;

std::array<ProfilerSlot, KEGUITools::ProfilerMax>& Slots() {
  return toolkit_detail::State().profiler.slots;
}

std::set<std::string>& UiFilter() {
  return toolkit_detail::State().profiler.uiFilter;
}

// The slot's record when the index is a slot and, unless `create`, it was started.
ProfilerSlot* SlotAt(int slot, bool create) {
  // Valid slots run from 0 to ProfilerMax - 1. The test has to precede the cast below, since -1 as
  // a size_t would become a huge index.
  if (slot < 0 || slot >= KEGUITools::ProfilerMax) return nullptr;
  ProfilerSlot& record = Slots()[static_cast<size_t>(slot)];
  if (create) {
    if (!record.watch) {
      record.watch.emplace();
      record.watch->Start();
    }
    if (!record.text) record.text.emplace();
  }
  // EndProfiler resets the watch and clears the text but removes neither, so a slot that was
  // started once keeps passing this test.
  return record.watch && record.text ? &record : nullptr;
}

// At frame 120 after 1.25 seconds, the step "Start " with the tip "load" adds "== Profiler
// tick:120 cost:1.250s Start load" and a newline.
void AppendLine(ProfilerSlot& record, const char* step, const std::string& tip) {
  // The tip is an argument, so braces in it are text.
  *record.text += Format("== Profiler tick:{0} cost:{1:N3}s {2}", engine::Time::FrameCount(),
                         record.watch->ElapsedSeconds(), step);
  *record.text += tip;
  *record.text += '\n';
}

}  // namespace

void KEGUITools::StartProfiler(int slot, const std::string& tip) {
  ProfilerSlot* record = SlotAt(slot, true);
  if (!record) return;
  // SlotAt starts only a watch it has just created; this call is what sets a kept watch going
  // again after EndProfiler has reset it.
  record->watch->Start();
  AppendLine(*record, "Start ", tip);
}

void KEGUITools::UpdateProfiler(int slot, const std::string& tip) {
  if (ProfilerSlot* record = SlotAt(slot, false)) AppendLine(*record, "Pluse ", tip + " ");
}

void KEGUITools::EndProfiler(int slot, const std::string& tip) {
  ProfilerSlot* record = SlotAt(slot, false);
  if (!record) return;
  AppendLine(*record, "End ", tip);
  // The text goes in as an argument, so braces from a tip are not read as placeholders. Logging
  // and showing must both come before the clear below, which empties the same string.
  Log::Info("{0}", *record->text);
  if (AppEngine* engine = AppEngine::EngineInstance()) engine->ShowProfiler(*record->text);
  record->watch->Reset();
  record->text->clear();
}

void KEGUITools::AddProfilerUIFilter(const std::vector<std::string>& names) {
  UiFilter().insert(names.begin(), names.end());
}

bool KEGUITools::CheckProfilerUI(const std::string& name) {
  return UiFilter().count(name) != 0;
}

}  // namespace orvessa
