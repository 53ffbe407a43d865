#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsInternal.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// Elapsed real time, on the engine's monotonic clock (so tests drive it), that can be paused
// and reset.
class Stopwatch {
 public:
  bool IsRunning() const { return running_; }
  void Start() {
    if (running_) return;
    startedAt_ = Now();
    running_ = true;
  }
  void Reset() {
    running_ = false;
    elapsed_ = 0.0;
  }
  double ElapsedSeconds() const { return elapsed_ + (running_ ? Now() - startedAt_ : 0.0); }

 private:
  static double Now() { return engine::Clock::Source()->MonotonicSeconds(); }

  bool running_ = false;
  double startedAt_ = 0.0;
  double elapsed_ = 0.0;
};

struct ProfilerSlot {
  std::optional<Stopwatch> watch;
  std::optional<std::string> text;
};

std::array<ProfilerSlot, KEGUITools::ProfilerMax>& Slots() {
  static std::array<ProfilerSlot, KEGUITools::ProfilerMax> slots;
  return slots;
}

std::set<std::string>& UiFilter() {
  static std::set<std::string> filter;
  return filter;
}

// The slot's record when the index is a slot and, unless `create`, it was started.
ProfilerSlot* SlotAt(int slot, bool create) {
  if (slot < 0 || slot >= KEGUITools::ProfilerMax) return nullptr;
  ProfilerSlot& record = Slots()[static_cast<size_t>(slot)];
  if (create) {
    if (!record.watch) {
      record.watch.emplace();
      record.watch->Start();
    }
    if (!record.text) record.text.emplace();
  }
  return record.watch && record.text ? &record : nullptr;
}

void AppendLine(ProfilerSlot& record, const char* step, const std::string& tip) {
  // The tip is an argument, so braces in it are text.
  *record.text += Format("== Profiler tick:{0} cost:{1:N3}s {2}", engine::Time::FrameCount(),
                         record.watch->ElapsedSeconds(), step);
  *record.text += tip;
  *record.text += '\n';
}

}  // namespace

namespace toolkit_detail {

void ResetProfiler() {
  Slots() = {};
  UiFilter().clear();
}

}  // namespace toolkit_detail

void KEGUITools::StartProfiler(int slot, const std::string& tip) {
  ProfilerSlot* record = SlotAt(slot, true);
  if (!record) return;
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
