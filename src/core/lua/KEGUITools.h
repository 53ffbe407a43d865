#pragma once

#include <cstdint>
#include <limits>
#include <string>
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

struct MapCoord;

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
  static void EmitEvent(const std::string& name, const lua::Value& param = {});
  static void EmitEvent(const std::string& name, std::monostate) { EmitEvent(name); }
  static void EmitEvent3(const std::string& name, const lua::Value& param1,
                         const lua::Value& param2, const lua::Value& param3);
  static void EmitEvent4(const std::string& name, const lua::Value& param1,
                         const lua::Value& param2, const lua::Value& param3,
                         const lua::Value& param4);
  static void EmitEvent5(const std::string& name, const lua::Value& param1,
                         const lua::Value& param2, const lua::Value& param3,
                         const lua::Value& param4, const lua::Value& param5);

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

  // --- resource paths ---

  // The full path (no file protocol) the resource module's search order resolves for the
  // relative path: the hot-update copy first, then the application's copy. Empty when neither
  // exists; a development build then writes the error "[GetResPath]Error Path: <path>".
  static std::string GetResPath(const std::string& relativePath);
  // The full path of the hot-update copy when it exists, else `fallback`.
  static std::string GetResPathOnPeristent(const std::string& relativePath,
                                           const std::string& fallback);
  // As GetResPathOnPeristent, and when there is no hot-update copy but the in-package file
  // reader finds the file inside the application package: that package file's path, with
  // the file's byte offset in it in `offset` (which is 0 in every other case). With the log
  // bit 64 of AppDefine::LogDev, writes "-- GetResPathOnPeristent2: <path>->'<True|False>'"
  // (whether the package holds it) and, on a hit, "-- GetResPathOnPeristent reslut:
  // <package>->'<offset>'".
  static std::string GetResPathOnPeristent2(const std::string& relativePath,
                                            const std::string& fallback, int64_t& offset);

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

  // --- web requests ---
  // Each request but the picture's runs as a routine of the entry component
  // (KSGame::Instance) and ends without a callback when that component goes; without an
  // entry the call throws std::runtime_error (an error for the calling script). A missing
  // callback is not called; a script error in one is reported by the Lua call layer. Log
  // lines never show a URL's query, which carries the user's parameters.

  // HTTP GET with a 20-second time-out. The callback receives the body as text; on an HTTP
  // or network error "cant access" goes to the engine log and the callback gets no arguments.
  static void GetTextFromUrl(const std::string& url, const lua::LuaFunction& callback);
  // HTTP GET without a time-out of its own. The callback receives the body as bytes (a Lua
  // string) and an empty array; on an error it gets no arguments.
  static void GetDataFromUrl(const std::string& url, const lua::LuaFunction& callback);
  // HTTP POST of a form made of the table's entries whose key and value are strings, leaving
  // out those whose value is empty; `timeoutSeconds` bounds it (0 or less: no bound). The
  // callback receives the body as bytes only; on an error it gets no arguments.
  static void PostDataFromUrl(const std::string& url, const lua::LuaTable& parameters,
                              const lua::LuaFunction& callback, int timeoutSeconds);
  // Asks the chat-translation service (TranslationSettings) to translate the text into the
  // language: a GET of "<scheme>://<host>/api/game/translate?gameId=7&languageCode=<code>
  // &text=<text as a URI data string>&sign=<MD5>", the MD5 taken over the same query with the
  // text unescaped, followed by the sign key. The callback receives the body as bytes and an
  // array of `args`, so the script can tell which message the answer is for; on an error it
  // gets no arguments. Without a host or key nothing is sent: one warning says so and the
  // callback gets no arguments at once.
  static void GetTranslationText(const std::string& text, const std::string& languageCode,
                                 const lua::LuaFunction& callback,
                                 const std::vector<lua::Value>& args);
  // Shows the picture at the URL on the control: its sprite renderer, else its interface
  // image (GetComponentByObj), through the WebSpriteRecoder of that component's object (added
  // when missing), as a sprite of width × height pixels. The callback receives the sprite,
  // or nothing on failure (LuaFunction::Call1). A null control writes "Not found ctrl!" with
  // LuaLogError; a control with neither writes " GetSpriteFromUrl Failed, param 3#  parent
  // <control> is invaild." with LuaWarning (whose errors it raises).
  static void SetSpriteFromUrl(const std::string& url, int width, int height,
                               engine::Object* control, const lua::LuaFunction& callback);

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

  // --- camera and zoom ---
  // A "distance" is a sight distance (the camera rig works in DF = sight distance x 25);
  // positions are world positions of the camera pivot. Without the part a member needs (rig,
  // zoom-level manager, streaming) it does nothing and queries give the stated value.

  // Scene input: every live dispatcher's recognizers (the shared All flag), the dispatcher's
  // single switches (Single), its pinches.
  static void EnableSceneInput(bool enbled);
  static void EnableRecognizer(bool enabled);
  static void EnablePinch(bool enabled);
  // The scripted moves of the pivot to `v` (clamped to the move area) with a zoom to
  // `distanceV`. A tweened move pauses gestures, taps and view-driven streaming until the rig
  // reports the arrival, which resumes them and runs the callback; a zoom time of 0 or less is
  // 0.3 s; with no time left the pivot jumps and the callback runs inside the call (input is not
  // touched, but a pending arrival of an earlier move is resumed without its callback). A second
  // move kills a running one, whose callback never runs. While a tween of the camera's own
  // transform plays, the Lua log gets "Camera IsPlaying.." and nothing else happens.
  // SetCameraPos2Zoom: zoom, hold as long, move.
  static void SetCameraPos2Zoom(const engine::Vector3& v, float timeMov, float distanceV,
                                float timeZoom, const lua::LuaFunction& callback);
  // Move, hold as long, zoom; the fog's quick refresh on and the raised DF floor suspended.
  static void SetCameraPos2(const engine::Vector3& v, float time1, float distanceV, float time2,
                            const lua::LuaFunction& callback);
  // The move alone.
  static void SetCameraPosOnly(const engine::Vector3& v, float time1,
                               const lua::LuaFunction& callback);
  // No tween: the camera's tweens completed, gestures and taps paused until the arrival, the
  // DF set and the pivot jumped. The times are not used.
  static void SetCameraPos3(const engine::Vector3& v, float time1, float distanceV, float time2,
                            const lua::LuaFunction& callback);
  // Tweens the main camera itself to `v` (linear; a time of -1 is the way / 300), with the
  // pivot mover off and gestures paused; then the pivot jumps to `v`.
  static void SetCameraPos(const engine::Vector3& v, float time, const lua::LuaFunction& callback);
  // The rig's control mode with the camera's position and rotation for it; `param` is unused.
  static void SwitchControlMode(int mode, const engine::Vector3& cameraPos,
                                const engine::Vector3& cameraRot, const lua::Value& param);
  static void ChangeCameraFOV(float fov);
  // The rig's DF becomes dist x 25.
  static void ChangeCameraDistance(float dist);
  // The zoom holder on the rig's main camera: both lower bounds become `minDistance`, both
  // upper bounds `maxDistance`.
  static void SetCameraDistanceRange(float minDistance, float maxDistance);
  // Fills "CameraPos", "CameraRot", "FOV" and "Forward" of the table when the rig has a main
  // camera (a table that is nil stays so); true in every case.
  static bool GetCameraInfo(const lua::LuaTable& tab);
  // The pivot mover's target pivot; zero without a rig.
  static engine::Vector3 GetCameraPos();
  // The world position of the rig's main camera (the engine's main camera without a rig).
  static engine::Vector3 GetMainCameraWorldPosition();
  // The zoom level and sight distance; 1 and 21 without a zoom-level manager.
  static int GetLod();
  static float GetDistance();
  // The map coordinates under the camera pivot, in the home block and over the whole plane.
  static MapCoord GetCenterCoord();
  static MapCoord GetCenterCoordAbsolute();
  // Whether the coordinates (home block) lie in the main camera's view on the ground shrunk
  // by `broder` world units on all four sides; false without a rig or main camera.
  static bool IsInSight(const MapCoord& coord, int broder);
  // Every zoom notification again (with a zoom-level manager), then a streaming restart.
  static void RefreshCameraLod();
  // The rig's main camera when it renders the layer, else the first enabled camera that does.
  static engine::Camera* FindCameraForLayer(int layer);
  // The main camera's background colour from 0-255 channels.
  static void SetMainCameraColor(int r, int g, int b, int a);
  // The rows {dfc, fov, near, far} (missing entries 0) become the zoom table; the zoom-level
  // manager refuses fewer than two rows or a row without a positive fov.
  static void SetCameraZoomLodArray(const lua::LuaTable& tab);
  // The zoom curve of that number becomes linear through the points {x, y}; fewer than two
  // points leave it without keys.
  static void SetCurveDefine(int curveIndex, const lua::LuaTable& tab);
  // Entry n (from 1, members in value order) becomes "<value>|<name>" or, for a curve with
  // keys, "<value>|<name>*<key values joined by |>"; the table comes back.
  static lua::LuaTable GetAllZoomCurveType(const lua::LuaTable& luaTable);
  // The local scale of the object's transform, then its follower and zoom scale re-applied.
  static void ResetLodScale(engine::Object* o, const engine::Vector3& scale);
  // Entries 1-2: the distance range (x of the DF bounce default), 3-6: x min, x max, y min,
  // y max of the pan bounce default; nothing changes unless all six are numbers.
  static void SetCameraViewRangeDefault(const lua::LuaTable& param);
  // Entries 1-4: x min, x max, y min, y max of the default move area, copied to the live
  // mover; nothing changes unless all four are numbers.
  static void SetCameraRangeDefault(const lua::LuaTable& param);

 private:
  static void Emit(const std::string& name, std::vector<lua::Value> params);
  static void DeliverToListeners(const std::string& name, const std::vector<lua::Value>& params);
};

// The state whose globals ("Events", "printd", "warning", "errord") KEGUITools uses. The Lua
// host sets it when it opens its state; null (the start) means there are no scripts yet. Wiring
// of the engine side, kept off the class: scripts never hold a raw Lua state.
void SetToolkitLuaState(lua::LuaState* state);
lua::LuaState* ToolkitLuaState();

}  // namespace orvessa
