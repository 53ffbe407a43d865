#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/Stopwatch.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace engine {
class Component;
}

namespace lua {
class LuaState;
}

// The process state of KEGUITools, shared between its source files (one per family). It lives
// in one place so that KEGUITools::ResetStatics can put all of it back at once.
namespace orvessa::toolkit_detail {

// The listeners of one event name in registration order. They are held weakly: one destroyed
// without unregistering reads as none, is skipped and is dropped at the next change of its list.
using EventListeners = std::vector<engine::Ref<engine::Component>>;

struct EventState {
  // Full event name -> its listeners. A name stays once registered, even when its list becomes
  // empty.
  std::unordered_map<std::string, EventListeners> listeners;
};

// A slot is started once both parts exist; EndProfiler empties them without removing them.
struct ProfilerSlot {
  std::optional<Stopwatch> watch;
  std::optional<std::string> text;
};

struct ProfilerState {
  std::array<ProfilerSlot, KEGUITools::ProfilerMax> slots;
  // The windows whose loading is profiled.
  std::set<std::string> uiFilter;
};

struct ClockState {
  int64_t serverTime = 0;
  int64_t deltaTimeS2C = 0;
  int64_t nextDayZeroTime = 0;
  // 1970-01-01 00:00 UTC as local ticks, worked out on first use.
  std::optional<int64_t> localEpochTicks;
};

// The grey materials and text colour of the sprites family, taken on first use.
struct GreyState {
  // The grey of disabled buttons, from the resources folder.
  engine::Ref<engine::Material> grayMtl;
  // The shared grey of the grey effects, from the grey holder object.
  engine::Ref<engine::Material> materialGray;
  engine::Color textColorGray{0.5f, 0.5f, 0.5f, 1.0f};
};

struct ToolkitState {
  // Set by SetToolkitLuaState. The Lua host owns it, so a reset keeps it.
  lua::LuaState* script = nullptr;
  EventState events;
  ProfilerState profiler;
  ClockState clocks;
  GreyState grey;
};

ToolkitState& State();
// The script state when it is set and open, else null.
lua::LuaState* OpenScriptState();

}  // namespace orvessa::toolkit_detail
