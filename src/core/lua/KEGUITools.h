#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class Camera;
class Component;
class Object;
class SceneObject;
}  // namespace engine

namespace lua {
class LuaState;
}

namespace orvessa {

// The static toolkit of the scripts. This part holds its core families: the event road to
// the scripts' "Events.Emit" with the registry of internal listeners, printing into the
// scripts' own log, hierarchy paths, the script tables of behaviours and nodes, the five-slot
// profiler, the local and server clocks, device and random identifiers, small encoders and
// process queries. Each family lives in KEGUITools<Family>.cpp and is bound in
// KEGUITools<Family>_lua.cpp; the families that serve a higher subsystem are classes of their
// own there (the interface families in ui/toolkit), bound onto the same script table. Every
// member is reachable from the scripts. Main thread only.
class KEGUITools {
 public:
  KEGUITools() = delete;

  // --- event road ---

  // While on, events are also delivered to the internal listeners registered for their name.
  // The finger-display component switches it on; the scripts may read and write it.
  static inline bool EnableInternlEvent = false;

  // Sends the event `name` with one, three, four or five parameters (nil where none). With
  // EnableInternlEvent on, every listener registered for the name first receives the message
  // named by GetEventBase(name) on its scene object, with the parameters as an EventArgs
  // list. Then the scripts' "Events:Emit(name, params...)" is called. Without an "Events"
  // table the scripts are not reached and nothing is logged; an "Events" without "Emit" is an
  // error line; a failing handler is reported by the Lua call layer. Never throws.
  static void EmitEvent(std::string_view name, const lua::Value& param = {});
  static void EmitEvent(std::string_view name, std::monostate) { EmitEvent(name); }
  static void EmitEvent3(std::string_view name, const lua::Value& param1, const lua::Value& param2,
                         const lua::Value& param3);
  static void EmitEvent4(std::string_view name, const lua::Value& param1, const lua::Value& param2,
                         const lua::Value& param3, const lua::Value& param4);
  static void EmitEvent5(std::string_view name, const lua::Value& param1, const lua::Value& param2,
                         const lua::Value& param3, const lua::Value& param4,
                         const lua::Value& param5);

  // Adds the component to the listeners of `name` (once). A null component is refused with a
  // log line.
  static void RegisterOnEvent(const std::string& name, engine::Component* component);
  // Removes the component from the listeners of every name; the names stay registered.
  static void UnRegisterOnEvent(engine::Component* component);
  // The text after the last "." of the name, the whole name when it has none: the name of
  // the listener method an event calls.
  static std::string GetEventBase(const std::string& name);
  // Whether the global "Events" is a table holding a function "Emit".
  static bool IsInitedEvents();

  // --- printing to the scripts' log ---

  // Calls the scripts' "printd" with the message, in which every backslash becomes "_",
  // every single quote a blank and every "%" the full-width "％" (as the scripts' log has
  // always shown them). A missing "printd" or a Lua error in it is raised as
  // lua::LuaException.
  static void LuaLog(const std::string& message);
  // Calls the scripts' "warning" with the message; errors are raised as for LuaLog.
  static void LuaWarning(const std::string& message);
  // Calls the scripts' "errord" with the message when it is a function; otherwise nothing.
  // Never throws (a script error is reported by the Lua call layer).
  static void LuaLogError(const std::string& message);

  // The names from the root down to the object joined by "\", then one blank; empty for
  // none. Used in error lines all over the system.
  static std::string GetHierarchy(const engine::SceneObject* object);
  // "[<frame>|<real-time seconds>]" (Helper::Tick).
  static std::string Tick();
  // Shows the text on the diagnostics overlay (profiler colour); nothing without an engine
  // host.
  static void ShowPanelInfo(const std::string& text);

  // --- script tables on objects ---

  // The table of the script behaviour on the object (on the component's object); empty (nil)
  // when it has none or there is no object.
  static lua::LuaTable GetLuaBehaviour(const engine::SceneObject* object);
  static lua::LuaTable GetLuaBehaviour(const engine::Component* component);
  // The table kept on the object's LuaUINode; empty when it has no node. No object: writes
  // "Not found param 1#" to the scripts' log (as LuaLog, whose errors it raises) and gives
  // an empty table.
  static lua::LuaTable GetNodeLuaTab(const engine::SceneObject* object);
  // Keeps the table on the object's LuaUINode, adding the node when it has none. No object:
  // the same complaint as GetNodeLuaTab, nothing else.
  static void SetNodeLuaTab(engine::SceneObject* object, const lua::LuaTable& table);

  // --- profiler: slots 0 to ProfilerMax - 1, any other slot is ignored ---

  static constexpr int ProfilerMax = 5;

  // Makes the slot's stopwatch (running) and text when missing, starts the stopwatch when it
  // is stopped, and appends "== Profiler tick:<frame> cost:<seconds, N3>s Start <tip>".
  static void StartProfiler(int slot, const std::string& tip);
  // On a started slot: appends the same line with "Pluse <tip> ".
  static void UpdateProfiler(int slot, const std::string& tip);
  // On a started slot: appends the line with "End <tip>", writes the slot's text as one info
  // line and shows it on the diagnostics overlay, then stops and resets the stopwatch and
  // empties the text.
  static void EndProfiler(int slot, const std::string& tip);
  // The windows whose loading is profiled (configuration key "Profiler_UIFilter").
  static void AddProfilerUIFilter(const std::vector<std::string>& names);
  static bool CheckProfilerUI(const std::string& name);

  // --- time: milliseconds since 1970-01-01 00:00 UTC unless stated ---

  // The local clock minus 1970-01-01 00:00 UTC read as local time (worked out on first use).
  static int64_t NowTime();
  // Remembers the server's time and the server-minus-local offset.
  static void SetServerTime(int64_t serverMilliseconds);
  // NowTime plus the offset (the local clock until the first SetServerTime).
  static int64_t GetServerTime();
  static void SetServerNextDayZeroTime(int64_t milliseconds);
  // Once GetServerTime has reached the stored next-day start, moves it on by one day (once
  // per call); returns the stored value.
  static int64_t GetServerNextDayZeroTime();
  // The system clock, UTC, whole milliseconds.
  static int64_t GetNativeTimeMillisecond();
  // Seconds left until the next local midnight (86,400 minus the whole seconds of today).
  static int64_t UntilZeroSecond();
  // The time stamp of the next UTC midnight.
  static int64_t UntilUTCZeroTimeMillisecond();
  // The time stamp of that UTC date at 00:00, or of today's UTC date at that hour. A date or
  // hour that does not exist throws std::out_of_range (an error for the calling script).
  static int64_t GetUTCSharpTimeMillisecond(int year, int month, int day);
  static int64_t GetUTCSharpTimeMillisecond(int hour);
  // Composite formatting of `format` with the UTC calendar fields of the time stamp:
  // {0} year, {1} month, {2} day, {3} hour, {4} minute, {5} second, {6} day of the week
  // (0 Sunday). Empty, after an error line, for a time outside the calendar; a malformed
  // format throws FormatError.
  static std::string FormatTime(const std::string& format, int64_t utcMilliseconds);
  // Parses the text exactly in the format (see ExactDate.h) and returns the parsed wall-clock
  // time, taken as UTC, in milliseconds. An empty argument writes
  // "!Input param1 timeStr or formatStr is null." to the scripts' log and gives -1; text that
  // does not match throws std::invalid_argument.
  static int64_t ParesStrToDate(const std::string& timeStr, const std::string& formatStr);

  // --- identifiers and encoders ---

  // The stored-preferences key of the device id.
  static constexpr const char* UUIDKEY = "tolvar_device_uid";

  // The device id: the stored one when it has 32 or 36 characters, else a new random id in
  // 32 lower-case hexadecimal digits, stored under UUIDKEY.
  static std::string GetUUID();
  // A fresh id of 32 lower-case hexadecimal digits: 26 random ones, then the first 6 of the
  // MD5 of those 26 followed by the configured salt (ToolkitSettings::uuidSalt). Not stored.
  static std::string NewUUID();
  // Base64 of the text's bytes; Base64ToStr throws std::invalid_argument for text that is not
  // Base64.
  static std::string StrToBase64(const std::string& text);
  static std::string Base64ToStr(const std::string& base64);
  // MD5 (32 lower-case hexadecimal digits) of the text as ASCII: every character outside
  // ASCII counts as "?".
  static std::string ConvertMD5(const std::string& text);
  // A number in [minimum, maximum) drawn from a new generator seeded with `seed` (the same
  // seed gives the same number); the minimum for equal bounds, 0 when maximum < minimum.
  static int32_t GetRandomNumBySeed(int64_t seed, int32_t minimum, int32_t maximum);

  // --- platform and process ---

  // The smallest and largest 32-bit integers, for the scripts (which may change them).
  static inline int32_t IntMinValue = std::numeric_limits<int32_t>::min();
  static inline int32_t IntMaxValue = std::numeric_limits<int32_t>::max();

  // Whether the process uses 8-byte pointers.
  static bool IsAndroid64bit();
  // The platform's line break.
  static std::string NewLine();
  // Keeps the scene object of that name across scene loads; a log line when there is none.
  static void DontDestroyWindow(const std::string& objectName);
  // Asks the entry component to quit on its next tick and logs "==== Quit ====".
  static void QuitGame();
  // Takes nothing, does nothing: a name the scripts may call.
  static void foo1() {}

  // Puts all of the toolkit's process state back as it starts: the families' state
  // (KEGUIToolsState.h: no listeners, no server time, empty profiler slots and filter) and the
  // fields above that the scripts read and write (switch off, the integer bounds). The Lua
  // state stays (it is the host's). For tests, which share one process.
  static void ResetStatics();

 private:
  static void Emit(std::string_view name, std::span<const lua::Value* const> params);
  static void DeliverToListeners(std::string_view name, std::span<const lua::Value* const> params);
};

// The state whose globals ("Events", "printd", "warning", "errord") KEGUITools uses. The Lua
// host sets it when it opens its state; null (the start) means there are no scripts yet. Wiring
// of the engine side, kept off the class: scripts never hold a raw Lua state.
void SetToolkitLuaState(lua::LuaState* state);
lua::LuaState* ToolkitLuaState();

}  // namespace orvessa
