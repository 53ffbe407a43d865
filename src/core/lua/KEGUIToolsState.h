#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/Stopwatch.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace engine {
class Component;
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace lua {
class LuaState;
}

// The process state of the static toolkit, shared between its families' source files (those of
// KEGUITools here and those of the interface families in ui/toolkit). It lives in one place so
// that KEGUITools::ResetStatics can put all of it back at once.
namespace orvessa::toolkit_detail {

// The listeners of one event name in registration order. They are held weakly: one destroyed
// without unregistering reads as none, is skipped and is dropped at the next change of its list.
using EventListeners = std::vector<engine::Ref<engine::Component>>;
// Full event name -> its listeners, looked up by a name view without making a string.
using EventRegistry = std::map<std::string, EventListeners, std::less<>>;

// A button whose click event AddClickReplace has set aside until its handler runs. The handler
// holds the record; the state only finds it again, for a second replace before the click.
struct ClickReplace {
  engine::Ref<engine::ui::Button> button;
  // The button's click event as it was, with all its listeners.
  engine::Event<> kept;
  // The event the pending handler was added to, and that handler's id.
  std::function<engine::Event<>*()> target;
  int handlerId = 0;
  bool done = false;
};

struct EventState {
  // Full event name -> its listeners. A name stays once registered, even when its list becomes
  // empty.
  EventRegistry listeners;
  // The object of the button or toggle whose toolkit listener ran last.
  engine::Ref<engine::SceneObject> lastClick;
  // Pending replaces; a record expires once its handler ran or its button is gone.
  std::vector<std::weak_ptr<ClickReplace>> replaced;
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
