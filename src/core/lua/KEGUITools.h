#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class AudioSource;
class Camera;
class Component;
class Object;
class SceneObject;
class Transform;
class TypeInfo;
class Sprite;
struct Color;
namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::tween {
class Tween;
}  // namespace engine::tween

namespace lua {
class LuaState;
}

namespace orvessa {

class KLuaProgressLoader;
class LoopScrollGrid;
class WindowInteractHelper;
enum class ZoomCurveType : int32_t;

// The static toolkit of the scripts. This part holds its core families: the event road to
// the scripts' "Events.Emit" with the registry of internal listeners, printing into the
// scripts' own log, hierarchy paths, the five-slot profiler, the local and server clocks,
// device and random identifiers, small encoders and process queries; and the objects family:
// resolving what a script passes, lookup, activation, control state and sub-controls. Each
// family lives in KEGUITools<Family>.cpp and is bound in KEGUITools<Family>_lua.cpp; every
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
  // The path of a window's part: the names joined by "/" from just below its window root
  // (the nearest ancestor carrying a UIWindowAsset, left out) down to the object, from the
  // scene root when no ancestor carries one. No trailing blank; empty for none.
  static std::string GetHierarchyUI(const engine::SceneObject* object);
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
  // The window table of the window the transform belongs to: the table of the LuaUIController
  // on the transform's object or on its nearest ancestor carrying one (empty while that
  // controller has none); empty when no object up to the root carries a controller.
  static lua::LuaTable GetBaseUILua(const engine::Transform* transform);
  // Stores the parts listed by the UILuaOutlet on the owner's scene object into `table`,
  // each under its entry's name, and returns how many entries were taken. An entry without
  // an object is skipped, as is a sprite or sprite atlas while AppDefine::AtlasMode is 1
  // (images bind those lazily). A scene object gives its component named by the entry's type
  // ("Transform" and "RectTransform" its own); when it has none, an error line
  // "Get null by GetComponet() by Type:<name>,<type>, obj:<owner's GetHierarchy>" and nothing
  // is stored, though the entry counts. Any other object is stored itself. No owner's scene
  // object: "Error in BindOutlet, param 2 (owner) is null." goes to the scripts' log (as
  // LuaLog) and 0 comes back. An owner without an outlet gives 0; one with an outlet but no
  // table to fill: "Error in BindOutlet, param 1 (table) is null." and 0.
  static int BindOutlet(const lua::LuaTable& table, engine::Object* owner);

  // --- objects: resolving what a script passes ---
  // Null (missing or destroyed) gives null everywhere. A renderer has a transform but no
  // scene object or components for these; a component that is not a script (camera, canvas,
  // canvas group, audio, particle system) resolves to nothing.

  // The scene object itself, a transform's object, a script component's object; else null.
  static engine::SceneObject* GetSceneObject(engine::Object* object);
  // A scene object's transform, the transform itself (a rectangle transform gives the
  // transform of its object), a renderer's or a script component's transform; else null.
  static engine::Transform* GetObjTransform(engine::Object* object);
  // The object itself when it already is a T; else the first T on the scene object behind a
  // scene object, transform or script component; else null.
  template <class T>
  static T* GetComponentByObj(engine::Object* object) {
    return static_cast<T*>(GetComponentByObj(object, T::StaticType()));
  }
  static engine::Component* GetComponentByObj(engine::Object* object, const engine::TypeInfo& type);
  // Appends to `ret` the first T of `trans` (when it has one), then the same for every
  // descendant, depth first in child order. A null list or transform does nothing.
  template <class T>
  static void GetAllChildren(engine::Transform* trans, std::vector<T*>* ret) {
    if (!ret) return;
    std::vector<engine::Component*> found;
    GetAllChildren(trans, T::StaticType(), &found);
    for (engine::Component* component : found) ret->push_back(static_cast<T*>(component));
  }
  static void GetAllChildren(engine::Transform* trans, const engine::TypeInfo& type,
                             std::vector<engine::Component*>* ret);

  // --- lookup ---

  // The first direct child, in child order, whose object is named `childName`, else the
  // first grandchild so named (child by child); never deeper. The object is a transform (or
  // rectangle transform) or a scene object; anything else: the Lua warning
  // "FindChildByTag failed, param 1#, not Transform or SceneObject!" and null.
  static engine::Transform* FindChild(engine::Object* object, const std::string& childName);
  // As FindChild comparing tags, with the object itself tested first.
  static engine::Transform* FindChildByTag(engine::Object* object, const std::string& tag);
  // The object at the path ("a/b") below the object; null when there is none.
  static engine::SceneObject* GetObjectInChild(engine::SceneObject& object,
                                               const std::string& path);
  // The image (button) on the object at the path; null when it has none. A path that finds
  // nothing writes "Not found transform[<path>] in <GetHierarchy of object>" to the engine log.
  static engine::ui::Image* GetImageInChild(engine::SceneObject& object, const std::string& path);
  static engine::ui::Button* GetButtonInChild(engine::SceneObject& object, const std::string& path);
  // Whether the path finds a transform below the object; false for a null object.
  static bool IsExistedInChild(engine::SceneObject* object, const std::string& path);
  // The transform at the path below the window stack's preload root, a leading "Root/"
  // dropped; null without a root, when nothing is there, or when that object is inactive by
  // its own flag.
  static engine::Transform* GetTransWithUrl(const std::string& path);
  // The object of the first UIDummyComp in the object or below it, inactive ones included;
  // null when none. An unresolved object writes the engine warning
  // "FindDummyObj failed, param 1 is null.\n" and gives null.
  static engine::SceneObject* FindDummyObj(engine::Object* object);
  // The transform of an interface component (graphics, controls, scroll views, layout); null
  // for anything else, the game's own components included.
  static engine::Transform* GetTransform(engine::Object* value);
  // The first root object of the active scene; null when it has none.
  static engine::SceneObject* GetCurrSceneObj();
  // True for a missing or destroyed object (the two are the same test).
  static bool IsSceneObjectNull(engine::Object* object) { return !IsAlive(object); }
  static bool IsObjectNull(engine::Object* object) { return !IsAlive(object); }
  // True unless `name` is "Image"; for "Image", true when the object has no live image.
  static bool IsDetroyComponent(engine::SceneObject* object, const std::string& name);

  // --- activation, control state and sub-controls ---

  // Sets the object active or inactive. A scene object is itself; a transform, rectangle
  // transform or sprite renderer gives its owner, as does a script component; any other
  // value does nothing. An object with a UIFollowRevisable hands the flag to it; otherwise
  // the flag is set only when it differs. Null: the Lua warning
  // "SetActive failed, param1 is null!".
  static void SetActive(engine::Object* object, bool actived);
  // Whether the object found as for SetActive is active in the hierarchy; false when none.
  // Null: the Lua warning "IsActived failed, param1 is null!" and false.
  static bool IsActived(engine::Object* object);
  // Sets the object at the path below the transform active or inactive; not found: the
  // engine log "SetActive failed. not found child, uri=<path> in <transform's path>\n".
  static void SetActived(engine::Transform& trans, const std::string& path, bool actived);
  // The layer of the transform's object and of every descendant.
  static void SetAllLayer(engine::Transform& trans, int layer);
  // Each object without a GuideObjectHidder gets one and is hidden by it (the marker keeps
  // its own active flag); objects already carrying one are left alone.
  static void HideSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Each object carrying a GuideObjectHidder gets its kept flag back and loses the marker.
  static void ShowSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Each object without a GuideButtonDisable gets one, which takes its click (or toggle)
  // listeners away.
  static void DisableSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Locks every button and toggle below the transform, depth first, leaving out the children
  // in `excepts` and every child inactive by its own flag, with their subtrees; the transform
  // itself is never locked.
  static void DisableSubControls(engine::Transform& trans,
                                 const std::vector<const engine::Transform*>& excepts);
  // Unlocks every locked control below the transform, active or not, and drops the markers.
  static void RestoreSubControls(engine::Transform& trans);
  // Disables the object's enabled button (enables its disabled one).
  static void MakeButtonDisable(engine::SceneObject& object);
  static void RestoreEnableButton(engine::SceneObject& object);
  // The button's highlighted sprite becomes its disabled sprite when the flag is false, and
  // stays as it is when true. No button: nothing.
  static void SetButtonEnable(engine::Object* object, bool enable);
  // A toggle's on state; no toggle: the engine log "Error in SetToggle, param 1 is null."
  // (and false).
  static void SetToggle(engine::Object* object, bool on);
  static bool GetToggle(engine::Object* object);
  // A slider's value, with its maximum first when `maxValue` is not 0; no slider: the Lua
  // debug print "Not found Slider Component.".
  static void SetSliderValue(engine::Object* object, float value, float maxValue);
  // The canvas group's alpha, interactable and blocks-raycasts, in that order; nothing for a
  // null object, a warning line for one without a canvas group.
  static void SetCanvasGroupActive(engine::SceneObject* object, float alpha, bool interactable,
                                   bool blocksRaycasts);
  // The UISyncPostionComp's selection, counted from 1; no component: the Lua error
  // "SetListSelection failed, Not found param 1#" (and -1).
  static void SetSyncSelection(engine::Object* object, int index);
  static int GetSyncSelection(engine::Object* object);
  // The group id of the object's UIAutoExpandSizer, else its UIAutoExpandTarget, else of the
  // first active sizer, else target, in the object or below it; none: the Lua error
  // "GetGroupId failed, Not found param 1#".
  static void SetGroupId(engine::Object* object, int groupId);
  // The group id of the UIAutoExpandTarget; none: that Lua error and -1.
  static int GetGroupId(engine::Object* object);
  // With `includeChildren`, sends "Refresh" (no receiver required) to the object, then to
  // each direct child; without it nothing is sent. Unresolved: the Lua error
  // "RefreshNode failed, Not found param 1#".
  static void RefreshNode(engine::Object* object, bool includeChildren);
  // ChangeStateByCtrl on every StateChangeBaseComp of the object, in component order.
  // Unresolved: the Lua error "ChangeTargetState failed, Not found param 1#".
  static void ChangeState(engine::Object* object, int state, int ctrlId);
  // ChangeState on the first state component of the kinds `compType` names: 0 the object,
  // sprite, material and position components in that order, 1 to 4 one of them, other
  // values none. Unresolved: the same Lua error as ChangeState.
  static void ChangeTargetState(engine::Object* object, int state, int compType);
  // Puts the text on the system clipboard; false for no text.
  static bool CopyContent(const std::optional<std::string>& text);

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
  // MD5 (32 lower-case hexadecimal digits) of the text as ASCII: every character outside
  // ASCII counts as "?".
  static std::string ConvertMD5(const std::string& text);
  // A number in [minimum, maximum) drawn from a new generator seeded with `seed` (the same
  // seed gives the same number); the minimum for equal bounds, 0 when maximum < minimum.
  static int32_t GetRandomNumBySeed(int64_t seed, int32_t minimum, int32_t maximum);

  // --- texts ---

  // The text with its colour tags taken out. Scanning from the start, a match begins at
  // "<color=", runs over the tag's value up to its first ">" (which may span lines), then
  // over at least one character up to the last "</color>" on the same line, and becomes the
  // characters between the tag and that closing tag; scanning goes on after the match. So on
  // one line only the outermost pair goes: the closing and opening tags between two coloured
  // words stay. Tag names are matched in lower case only; an opening tag without a closing
  // one on its line is left as it is. A line ends at a line feed.
  static std::string RemoveRichTextColorTags(const std::string& text);

  // --- platform and process ---

  // The smallest and largest 32-bit integers, for the scripts (which may change them).
  static inline int32_t IntMinValue = std::numeric_limits<int32_t>::min();
  static inline int32_t IntMaxValue = std::numeric_limits<int32_t>::max();

  // Whether the process uses 8-byte pointers.
  static bool IsAndroid64bit();
  // The platform's line break.
  static std::string NewLine();
  // The window stack on the scene object of the entry component (KSGame::Instance); none
  // without an entry or a stack there.
  static WindowInteractHelper* GetWindowInteractHelper();
  // The number of open windows on that stack; -1 when there is no stack.
  static int GetOpenUICount();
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

  // --- layout ---
  // Rectangle, sibling and layout calls of the window scripts. Complaints go to the scripts'
  // log (LuaLog) or warning (LuaWarning) in the words given; after one the call has no effect.
  // Parameters of a rectangle, transform or scene-object type are checked by the bindings.

  // The anchored position or the pivot of the object's rectangle (GetComponentByObj); none:
  // "SetAnchoredPosition failed. not found RectTransform." (or "SetPivotPosition ...") to the
  // scripts' log.
  static void SetAnchoredPosition(engine::Object* object, float x, float y);
  static void SetPivotPosition(engine::Object* object, float x, float y);
  // The size delta of a graphic's rectangle, then the graphic is marked for a full rebuild.
  // The graphic is the value itself, or the first graphic on the object when the value is
  // exactly a scene object, transform or rectangle; anything else changes nothing, silently.
  static void SetSizeDelta(engine::Object* object, int x, int y);
  // Width, then height, each kept as it is when given as -1.
  static void SetRectTransformSize(engine::ui::RectTransform& rect, int width, int height);
  // The rectangle's height truncated toward zero (kept within the 32-bit range).
  static int GetRectTransformHeight(const engine::ui::RectTransform& rect);
  // The preferred width of the object's layout element; none: the warning
  // "LayoutWidth failed, param 1# is null".
  static void SetLayoutWidth(engine::Object* object, int width);
  // The anchored 3D position of a transform whose object has a rectangle, else its local
  // position.
  static engine::Vector3 GetRectPos(engine::Transform& trans);
  // Sets what GetRectPos reads, then makes every Anim_NMove on the transform and on its active
  // descendants take its position afresh as the start of its next play.
  static void SetRectPos(engine::Transform& trans, const engine::Vector3& position);
  // The local z of the value's transform (a transform or rectangle itself, else a scene
  // object's); other values change nothing.
  static void SetPositionZ(engine::Object* object, float z);
  // Moves the object under the parent keeping its world position; with `reset`, then unit
  // scale, no rotation and a zero anchored (or local) position.
  static void SetParent(engine::SceneObject& object, engine::Transform& parent, bool reset);
  // The scale that makes the rectangle `size` large: size / rectangle size per axis; (1, 1)
  // for no rectangle.
  static engine::Vector2 ChangeTransScaleWithSize(engine::ui::RectTransform* rect,
                                                  const engine::Vector2& size);

  // Sibling order. The object resolves with GetObjTransform; null: the scripts' log
  // "<member> failed. not found Transform." (SetSiblingAfter also writes "SetSiblingIndex").
  static void SetAsFirstSibling(engine::Object* object);
  static void SetAsLastSibling(engine::Object* object);
  // The index is zero-based, taken as it is.
  static void SetSiblingIndex(engine::Object* object, int index);
  // Moves `object` to the place after `target` (target's index + 1).
  static void SetSiblingAfter(engine::Object* target, engine::Object* object);
  // Puts the visible followers among the root's direct children (a UIFollowObject whose
  // IsVisibled is true, on an object active by its own flag) last, lower ones later: greater
  // local y first, equal y by smaller local x. The other children keep their order in front.
  // Unresolved root: the warning "SetSiblingIndex failed. not found Transform.".
  static void RefreshSibling(engine::Object* root);
  // Gives the table's resolvable values sibling indices 0, 1, 2 ... in traversal order; each
  // value that resolves to no transform gets the warning
  // "ResetSiblingByList failed. not found Transform. index:<key> <value>\n" and is skipped.
  static void ResetSiblingByList(const lua::LuaTable& param);

  // Lays out the rectangle and everything below it at once.
  static void ForceRebuildLayoutImmediate(engine::ui::RectTransform& rect);
  // The same; nothing for none.
  static void RefreshLayout(engine::ui::RectTransform* rect);
  // The same on the object's rectangle.
  static void RefreshTransform(engine::SceneObject& object);
  // The size the object's content size fitter gives along the axis (0 horizontal, 1
  // vertical): the layout minimum size for the minimum mode, the preferred size otherwise.
  // Another axis, or an object without a rectangle or fitter: a warning line and 0.
  static float HandleSelfFittingAlongAxis(int axis, engine::SceneObject& object);
  // Rebuilds the object's layout, then answers the fitted sizes along both axes.
  static engine::Vector2 GetContentSizeFitterPreferredSize(engine::SceneObject& object);
  // The reference resolution of the first canvas scaler on the value's transform or above it;
  // the screen's pixel size without a transform or scaler.
  static engine::Vector2 GetParentCanvasScalerReferenceResolution(engine::Object* trans);
  // Screen width / screen height.
  static float GetAspectRatio();
  // The box around the rectangles of the child and of every object below it, in the root's
  // local space; an empty box at the origin when none of them has a rectangle.
  static engine::Bounds CalculateRelativeRectTransformBounds(engine::Transform& root,
                                                             engine::Transform& child);
  // Fits the object's UIImageFitBySprite to its sprite: at once, or, with AppDefine::AtlasMode
  // 1 and a SpriteSleeperImage on the object, when the sleeper's pending sprite arrives. No
  // fitter: "[ERROR]SetFitPivot, param 1# not UIImageFitBySprite." to the scripts' log.
  static void SetFitPivot(engine::Object* object);
  // Sizes a pop-up whose vertical layout group stacks a title over a content: width = wider
  // of the two + left + right inset, height = both heights + top + bottom inset + 2 spacings.
  // A missing rectangle or group: "[ERROR]Set SetText failed, param 1# not Text." to the
  // scripts' log.
  static void SetPopSize(engine::Object* popup, engine::Object* title, engine::Object* content);

  // Layout modes: where a pop-up goes beside an anchor. 0 means no placement fits. The anchor
  // and content rectangles resolve with GetComponentByObj; either missing: the warning
  // "GetLayoutMode failed, param 1# is null", 0 and the pivot left alone.
  // 1 when the anchor's world x is within width / 2 (integer division) of the screen's left
  // edge, else 2 within that of the right edge, else 0.
  static int GetLayoutMode(engine::Object* ob, int width);
  // 2 with the content's pivot (1.35, 0.5) when the anchor plus half the content's width
  // passes two thirds of its parent's right edge, else 1 with pivot (-0.35, 0.5).
  static int GetLayoutUIPoint(engine::Object* ob, engine::Object* showContent);
  // Below (1 to 3) or else above (4 to 6) the anchor: centred, pushed right or pushed left,
  // with pivot x 0.5, 1 - p or p (p = pivotX when above 0, else 0.955). The pivot is set in
  // every case, (0.5, 0.5) when it fits neither below nor above.
  static int GetLayoutModeWithY(engine::Object* ob, engine::Object* showContent, float pivotX);
  // Left (7 to 9) or else right (10 to 12) of the anchor: pushed up, centred or pushed down,
  // with pivot y 1 - q, 0.5 or q (q = pivotY when above 0, else 0.995).
  static int GetLayoutModeWithX(engine::Object* ob, engine::Object* showContent, float pivotY);
  // --- templates ---
  // Template paths from the scripts must stay inside the assets: any other path is refused
  // with one warning and the call does nothing (an empty path, which clears, is allowed).

  // The child that GetOrAddUIPrefab keeps its instance under.
  static constexpr const char* UIPrefabName = "_PrefabUI";

  // The transform's PrefabContainer (never added) takes the callback (none without a
  // function), the path, clears and refreshes. No transform: the Lua error
  // "SetPrefabContainer failed, param 1# is null!\n"; no container: the Lua debug print
  // "Not found PrefabContainer in transform:" + hierarchy path.
  static void SetPrefabContainer(engine::Transform* trans, const std::string& path,
                                 const lua::LuaFunction& callback);
  // The object's PrefabContainer, when present, refreshes.
  static void RefreshPrefabContainer(engine::SceneObject* object);
  // Loads the HUD template through the object's HudContainer (added when missing); the
  // instance when it was made during the call, else null. No transform: the Lua debug print
  // "Not found SetPrefabHud in transform!".
  static engine::SceneObject* SetPrefabHud(engine::Transform* trans, const std::string& path);
  // The transform's HeroShowContainer loads the model at the path; none: the Lua debug print
  // "Not found HeroShowContainer in transform:" + hierarchy path.
  static void SetHeroModelByPath(engine::Transform* trans, const std::string& path);
  // Puts the template into the object's PrefabUIContainer (added when missing). Nothing when
  // the container already shows or loads the path (the earlier callback stays); otherwise
  // the callback becomes the function (none without one) and the container refreshes. No
  // transform: the Lua debug print "SetPrefabUI failed. not found Transform, p=<path>".
  static void SetPrefabUI(engine::Object* object, const std::string& path, bool useAsync,
                          const lua::LuaFunction& callback);
  // As SetPrefabUI, synchronous, the callback left as it is.
  static void SetPrefabUI2(engine::Object* object, const std::string& path);
  // As SetPrefabUI, synchronous, with the callback cleared and clean-on-disable on; a failure
  // on the way goes to the scripts' "errord" instead of the calling script.
  static void SetPrefabSprite(engine::Object* object, const std::string& path);
  // The object's PrefabUIContainer (added when missing) cleans on disable and then calls the
  // function with one nil. No object: the Lua debug print
  // "SetPrefabUI failed. not found PrefabUIContainer, go:".
  static void SetPrefabOnCleanCall(engine::SceneObject* object, const lua::LuaFunction& callback);
  // Keeps one instance of the template in the PrefabUIContainer of the root's child
  // "_PrefabUI" (made when missing). A new path loads asynchronously and calls the function
  // with the instance; the same path calls it at once with the current instance, or, while
  // that is still loading, writes "UIPrefab not found clone object, <child's path>" to the
  // scripts' log. No root: "Not found Transform root, in GetOrAddUIPrefab".
  static void GetOrAddUIPrefab(engine::Object* root, const std::string& path,
                               const lua::LuaFunction& callback);
  // A copy of the template under the parent, local values kept; with `needResetInitPos`
  // false the template's local position and rotation are written onto it again.
  static engine::SceneObject* CreatePrefabInstance(engine::SceneObject& prefab,
                                                   engine::Transform* parent,
                                                   bool needResetInitPos);
  // Loads the interface template synchronously (through the asset cache when interface
  // templates come from it, else from its own bundle, whose loader the instance then keeps)
  // and returns an active instance under the parent. With a parent, its images join the
  // atlas bookkeeping. Not found: the error "Not found Prefabs:<path>" and null.
  static engine::SceneObject* LoadUIBundle(const std::string& path, engine::Transform* parent,
                                           bool needResetInitPos);
  // Gives the parent's pooled children (those carrying PrefabPoolItem) back to their pool,
  // last first; other children stay.
  static void UnloadUIBundle(engine::Transform& parent);
  // The "UICloneCache" child of the window the transform belongs to, made (with an inactive
  // child "Root", both on the layer "Cached No Draw") when missing; outside every window the
  // scene's "UICloneCache" object, or null.
  static engine::SceneObject* GetCloneCache(engine::Transform& trans);
  // An instance in a later frame within the cache's per-frame limit; the function, when
  // given, receives it.
  static void ResourceMgrInstantiateAsyncSlack(const std::string& path,
                                               const lua::LuaFunction& callback);
  // The interface object's UIFollowObject follows the world object with the offset; a
  // missing world object clears the target (the offset stays). An interface object without a
  // follower: a warning line, nothing else (for every form).
  static void SetHUDFollow(engine::SceneObject* uiObject, engine::SceneObject* worldObject,
                           const engine::Vector3& offset);
  static void SetHUDFollow(engine::SceneObject* uiObject, engine::SceneObject* worldObject);
  // A point other than (0, 0, 0) becomes the followed point (the target stays); (0, 0, 0)
  // clears the target.
  static void SetHUDFollow(engine::SceneObject* uiObject, const engine::Vector3& point);
  // With a UIPopupLayout on the pop-up and a UIFollowObject on the target: the offset,
  // truncated to integers, and the follower go to the layout, which refreshes.
  static void SetPopFollow(engine::Object* popup, engine::Object* target,
                           const engine::Vector2& offset);
  // A loader whose progress is read from `procFunc(owner)` every `interval` seconds of game
  // time (every frame for 0 or less) and which completes once that reaches 1; loaders of one
  // name are shared. The script holds the loader and releases it.
  static std::shared_ptr<KLuaProgressLoader> OpenLuaProgressLoader(const std::string& name,
                                                                   const lua::LuaFunction& procFunc,
                                                                   const lua::Value& owner,
                                                                   float interval);
  // The object's LodScaleAndOffset takes the curve type: index 2 as its offset curve, any other
  // index as its scale curve. Null: the Lua warning "SetHudCurve failed. not found object
  // param 1#."; no component: "SetHudCurve failed. not found compenent param 1#.".
  static void SetHudCurve(engine::Object* object, ZoomCurveType curve, int index);
  // The object's LodUIElement takes the curve type; none: the Lua warning
  // "SetUIElemCurve failed. not found param 1#.".
  static void SetUIElemCurve(engine::Object* object, ZoomCurveType curve);
  // The first active DungeonsLayOut on the active scene object of that name or path, or below
  // it, lays its panel out: index -1 at the given positions, any other index at its preset
  // layout of that index (the positions are then not used). No such object: nothing; no
  // layout on it: a warning line.
  static void SetDungeonsLayOutByIndex(int32_t index, const std::string& nameOrPath,
                                       const std::vector<engine::Vector3>* positions);
  // The scene's number pop-up spawner (Create) shows the number with its critical part; none:
  // a warning line.
  static void SetInfoObj(int32_t number, int32_t crit);
  // --- sprites, colours and grey ---
  // Images are found by the object's exact kind: an interface image is itself; a scene object,
  // transform or rectangle transform gives the image on that object. Complaints go to the
  // scripts' log channels and the call ends without effect.

  // Puts the named sprite on the image behind the object (or on a sprite renderer passed as
  // itself), by the atlas mode's road: the image's own helper, an agent's image, binding
  // through the sprite manager, the window's atlas references, a sleeping image, or the
  // loaded sprite (the default one when it is not loaded). A name ending in "(Clone)" loses
  // every "(Clone)".
  static void SetSprite(engine::Object* object, const std::optional<std::string>& spriteName);
  // SetSprite on every active image of the transform and its descendants.
  static void SetImagesSprite(engine::Transform* trans, const std::string& spriteName);
  // The sprite itself on every active image of the transform and its descendants; a value that
  // is not exactly a sprite clears them.
  static void SetImagesSprite(engine::Transform* trans, engine::Object* sprite);
  // The loaded sprite of that name, else the manager's default sprite.
  static engine::Sprite* GetSprite(const std::string& name);
  // With an atlas: its sprite named `key`. Without: the sprite by name through its atlas tag,
  // the waiting sprite (with a warning) while that atlas is not loaded.
  static engine::Sprite* GetSprite(engine::Object* atlas, const std::string& key);
  // The value when it is exactly a sprite, else none (two names of one call).
  static engine::Sprite* ToSprite(engine::Object* object);
  static engine::Sprite* ToSprinte(engine::Object* object) { return ToSprite(object); }
  // The sprites of an atlas; 0 (and an error line) for anything else.
  static int GetSpriteAtlasCount(engine::Object* object);
  // Accepted and ignored: loads nothing, never calls back.
  static void LoadSpriteAtlas(const lua::LuaTable& names, const lua::LuaFunction& callback);
  // Unloads the sprite sheets named by entries 1 to the table's length, one at a time.
  static void UnloadSpriteSheet(const lua::LuaTable& names);
  // The windows whose atlases are unreferenced on disable, and those that reference none.
  static void SetAtlasRefOnDisable(const std::optional<std::vector<std::string>>& uilist);
  static void SetAtlasRefExclude(const std::optional<std::vector<std::string>>& uilist);
  // Sizes the image behind the object to its sprite (a sleeping image by itself in mode 1).
  static void SetNativeSize(engine::Object* object);
  // Native size, then a proportional shrink into the maxima (0: that axis is not checked).
  static void RejustImageSize(engine::ui::Image* image, float maxX, float maxY);
  // The name of the sprite on the transform's image; "" without one.
  static std::string GetImageSpriteName(engine::Transform* trans);
  // Tweens the image's fill amount to `endValue` (linear); with duration 0 and a positive
  // step the duration is the image's width / step. Calls `callback` at the end and returns
  // the duration used (the argument unchanged when the transform has no image).
  static float UpdateImageFillAmount(engine::Transform* trans, float endValue,
                                     const lua::LuaFunction& callback, float duration, float step,
                                     bool setNativeSize);
  // SetSpriteRenderSprite on the child at the slash-separated path.
  static void ChangeSprite(engine::Transform& trans, const std::string& path,
                           const std::string& spriteName);
  // The sprite of the transform's sprite renderer: none for "", else GetSprite(name).
  static void SetSpriteRenderSprite(engine::Transform& trans, const std::string& spriteName);
  // Colours every active sprite renderer of the object and below, except those with their own
  // material variants.
  static void SetSpriteRenderColor(engine::Object* object, const engine::Color& color);
  // The sorting order of every active sprite renderer of a scene object or transform and below.
  static void SetSpriteRenderOrder(engine::Object* object, int order);
  // Colours the graphic behind the object: an image, label or dynamic text itself; else the
  // colour helper of its transform alone, or its label, image and sprite renderer.
  static void SetColor(engine::Object* object, const engine::Color& color);
  // Puts the registered material of that name (none for "": the default) on the image or
  // sprite renderer behind the object.
  static void SetSpriteMaterail(engine::Object* object, const std::string& materialName);
  // The grey holder's material on the object's image and text for a non-empty shader name,
  // their default material for an empty one.
  static void ChangeUIMaterial(engine::SceneObject* object, const std::string& shaderName);
  // Switches the style of the style modifier on the object's scene object.
  static void ChangeStyle(engine::Object* object, const std::string& styleName);
  // Greys or restores a control through its grey effect component, adding one when it has
  // none; the shared grey material comes from the object tagged "PreloadGray".
  static void SetGray(engine::SceneObject* object, bool isGray, bool ignoreText, bool ignoreChild);
  // Greys or restores every active grey effect component of the object and below.
  static void SetGrayWithChild(engine::SceneObject* object, bool isGray);
  // Disables an enabled button of the object and greys it with text at once, with the material
  // at "Materials/UI/ImageMatGrey".
  static void MakeButtonGray(engine::SceneObject* object);
  // Reverts that grey at once and enables the button.
  static void RestoreGrayButton(engine::SceneObject* object);
  // --- texts and formatting ---
  // Complaints go to the scripts' log (LuaLog) unless a member says otherwise; a missing
  // target ends the call without effect.

  // Bounds and divisors of ShortNum.
  static constexpr int64_t Pow1 = 1000;
  static constexpr int64_t Pow2 = 1000000;
  static constexpr int64_t Pow3 = 1000000000;
  static constexpr int64_t Pow4 = 1000000000000;
  static constexpr int64_t Pow1_cent = Pow1 / 100;
  static constexpr int64_t Pow2_cent = Pow2 / 100;
  static constexpr int64_t Pow3_cent = Pow3 / 100;
  static constexpr int64_t Pow4_cent = Pow4 / 100;

  // Puts the text into the first target behind the object: a DynamicTextHelper, a text
  // label, an input field, a UITextWithImage (its content is "<sprite>\x01<text>").
  static void SetText(engine::Object* object, const std::string& text);
  static void SetText2(engine::Object* helper, const std::string& text);
  // Nothing for a missing label.
  static void SetTextColor(engine::Object* label, const engine::Color& color);
  static void SetTextColor2(engine::Object* helper, const engine::Color& color);
  // SetText on the first active text label on the component's object or below it.
  static void SetButtonText(engine::Object* component, const std::string& text);
  // The text label of the child at the path; null when the child or its label is missing.
  static engine::ui::Text* GetTextInChild(engine::SceneObject& object, const std::string& path);
  // Box sizing: the label's text set, then its box sized to the text (70 units a line when
  // the parent box wraps it).
  static void SetTextAndWidth(engine::Object* object, const std::string& text, float width);
  static void SetTextAndHeight(engine::Object* object, const std::string& text, float height);
  static void SetTextWidthAndHeight(engine::Object* object, float maxWidth,
                                    const std::string& text);
  static void SetTextWidthAndHeight2(engine::Object* object, float maxWidth,
                                     const std::string& text);
  // Cuts the text to what the label's box shows and appends the replacement ("…" when empty).
  static void SetTextToFitTextBox(engine::Object* object, const std::string& text, float width,
                                  const std::string& replacement);
  // Shows the text with the "<sprite=name/>" icon placed on the image after its last line.
  static void DealTextInfo(engine::ui::Text& label, engine::ui::Image& image,
                           const std::string& text);
  // The summed advances of the text in the operating-system font (size 0 is 35, no name is
  // "Arial"); one font is kept per name and size.
  static float AdvanceGetTextWidth(const std::string& text, const std::string& fontName,
                                   int fontSize);
  // AdvanceGetTextWidth of the object's world-space distance-field text, in its font asset's
  // name at its font size cut to an integer; 0 without such a text.
  static float GetMeshTextLen(engine::Object* object);
  // One text per child of the list root (entry i to child i - 1) or per row of a grid in one
  // (zero-based) column; entries that are not strings or have no cell are skipped.
  static void SetListText(engine::Object* object, const lua::LuaTable& texts);
  static void SetGridText(engine::Object* object, int column, const lua::LuaTable& texts);
  // Below 10000 the plain digits; else two truncated decimals and K, M, G or T.
  static std::string ShortNum(int64_t value);
  // The number floored (clamped to the 32-bit range) first.
  static std::string ShortNum(double value);
  // The function's result for the number, else the plain digits.
  static std::string FormatNumText(int64_t value, const lua::LuaFunction& format);
  // The angle in [0, 360]: whole turns added below 0, taken off above 360 (360 stays 360); a
  // non-finite angle is a complaint and comes back unchanged.
  static float FormatAngle(float angle);
  // "r,g,b" in 0..255 to an opaque colour; white for fewer than three parts.
  static engine::Color ParseColor(const std::string& text);
  // Switches to the language (resetting the tables first when asked) and saves the settings;
  // nothing when it is the current one.
  static void SetLanguage(const std::string& code, bool reset);
  static std::string GetLanguage();
  // The count-down animator on the object or its nearest parent gets the interval, the first
  // active label on or below the object the text.
  static void SetTimerText(engine::Object* object, float interval, const std::string& text);
  // The text of the ElementInfo of the object, added when missing.
  static void SetElementInfo(engine::Object* object, const std::string& text);
  // Queues an announcement on the object's ticker, shown at least once.
  static void AddMarqueeMsg(engine::Object* object, const std::string& text,
                            const engine::Color& color, const lua::LuaFunction& shown, int loop);
  static void ClearMarqueeMsg(engine::Object* object);

  // --- world, screen and canvas positions ---
  // The canvas of an element is the nearest enabled one on it or above it; its camera is none
  // for an overlay canvas, whose world space is the screen's pixel space. A conversion whose
  // ray misses the canvas's plane gives zero. An element without the canvas (or camera) a
  // member needs ends that member with a warning line and the stated empty answer.

  // The element's position in the canvas's local space: (-1, -1) for none, (0, 0) outside
  // every canvas.
  static engine::Vector2 GetCtrlPosInCanvas(engine::Object* rectTrans);
  // The element's screen point (through its canvas's camera) on its canvas's plane as seen
  // through `camera` (none: the main camera).
  static engine::Vector3 GetWorldSpacePos(engine::Object* rectTrans, engine::Camera* camera);
  // The world point's screen point (main camera) on the plane of the element's canvas.
  static engine::Vector3 GetUIPosByWorldPos(engine::Object* rectTrans,
                                            const engine::Vector3& worldPos);
  // The world point's (screen point's) place in the canvas's local space.
  static engine::Vector2 WorldPosToCanvasPos(engine::ui::Canvas* canvas,
                                             const engine::Vector3& worldPos);
  static engine::Vector2 ScreenPosToCanvasPos(engine::ui::Canvas* canvas,
                                              const engine::Vector3& screenPos);
  // Anchored position = the point, up direction = world down.
  static void SetScreenPos(engine::Object* rectTrans, const engine::Vector2& pos);
  // Anchored position = the screen point in the canvas's local space plus the offset; nothing
  // without a canvas camera. No rectangle: "SetAnchoredPosition failed. not found
  // RectTransform." to the scripts' log.
  static void SetAnchoredPosByScreenPos(engine::Object* object, const engine::Vector2& screenPos,
                                        const engine::Vector2& offset);
  // Places the element (whose parent carries the canvas) over the world point seen by the
  // camera tagged "MainCamera" (else the rig's current camera), plus the offset.
  static void SetAnchoredPosByWorldPos(engine::Object* arrow, const engine::Vector3& worldPos,
                                       const engine::Vector2& offset);
  // Points the arrow at the control, which may live on another canvas.
  static void AttachTransform(engine::Object* arrow, engine::Object* control);
  // Puts the effect 87 units below the arrow in its local space (with the overlay correction).
  static void AttachEffectTransform(engine::Object* arrow, engine::Object* effect);
  // The world position of the object's UIDummyComp dummy relative to the dummy's canvas; the
  // default without one.
  static engine::Vector3 GetDummyPos(engine::Object* object, const engine::Vector3& defaultPos);
  // The destination's world position = the source's, minus the offsetter's UILayoutOffset.
  static void SyncPosition(engine::Object* obdst, engine::Object* obsrc, engine::Object* offsetter);
  // Copies anchored position, local scale and local rotation between two rectangles.
  static void SyncRectTransform(engine::Object* obdst, engine::Object* obsrc);
  // Places the destination over a world object (through the main and the "UIBaseCamera"
  // cameras) or another element, and makes the source its UISyncPostionComp's target.
  static void SyncViewportPosition(engine::Object* obdst, engine::Object* obsrc);
  // Local rotation (0, 0, angle), the angle from the map's forward to the direction from `from`
  // to `to` (grid x as world x, grid y as world z) about the downward axis.
  static void SetFaceTo2D(engine::Object* object, const engine::Vector2& from,
                          const engine::Vector2& to);
  // Anchored position where the ray in the map direction from `from` to `to` leaves the box
  // 1806 x 712 around the parent's origin; nothing for equal points or a slope on a corner.
  static void SetIndexIconPos(engine::Object* object, const engine::Vector2& from,
                              const engine::Vector2& to);
  // The element over the minimap point of the coordinates (home block); the minimap shows it.
  static void SetUIPosByMiniMap(engine::Object* object, int coordX, int coordZ,
                                engine::Object* mapOwner);
  // The minimap points of the coordinate entries {x, y} of the table, relative to the image,
  // become the points of the object's UIImageMultiPoints.
  static void SetPosListToMiniMap(engine::Object* target, const lua::LuaTable& args,
                                  engine::Object* mapOwner);
  // --- scroll views, grids and pages ---
  // Glides tween a scroll view's normalised position linearly: the view is disabled while it
  // glides and enabled again at the end, then the callback (when given) receives `args`. Glides
  // are not registered, so a later one does not stop an earlier one. A target fraction whose
  // divisor (content minus viewport) is not above 0 counts as 0; every target is held to
  // [0, 1]. Complaints go to the engine log or the scripts' log in the words given.

  // The normalised position of the object's scroll view; none: the engine log
  // "Error in ScrollRectResetPos, param 1 not ScrollRect." and (0, 0).
  static engine::Vector2 GetScrollRectPos(engine::SceneObject* obj);
  // Aims the view at a content point: vertical views at y = (y - vh / 2) / (ch - vh) minus the
  // current y (x 0), others at x the same way (y 0). No scroll view: the engine log
  // "Error in ScrollRectPos, param 1 not have ScrollRect.".
  static void ScrollRectPos(engine::SceneObject* obj, const engine::Vector2& targetPos,
                            float duration, const lua::LuaFunction& callback,
                            const lua::Value& args);
  // Aims the view of the object's LoopScrollGrid at item `index` (from 0, index 0 the start),
  // re-rendering the grid on every step. No scroll view or grid: the engine log
  // "Error in ScrollRectPos, param 1 not have ScrollRect. <object>\n"; an item size of (0, 0):
  // "loopScrollGrid itemSize not set" and the view left alone.
  static void ScrollRectPos(engine::SceneObject* obj, int index, float duration,
                            const lua::LuaFunction& callback, const lua::Value& args);
  // Glides the object's scroll view to the position as given; none: the engine log
  // "Error in ScrollRectResetPos, param 1 not ScrollRect.".
  static void ScrollRectResetPos(engine::SceneObject* obj, const engine::Vector2& pos,
                                 float duration, const lua::LuaFunction& callback,
                                 const lua::Value& args);
  // The same on a scroll view given itself; none: that complaint.
  static void SetScrollTargetPos(engine::ui::ScrollRect* scroll, const engine::Vector2& pos,
                                 float time, const lua::LuaFunction& callback,
                                 const lua::Value& args);
  // Whether the first `index` items of the object's LoopScrollGrid lie within the visible
  // window. No scroll view or grid: the engine log "Error in ScrollRectPos, param 1 not have
  // ScrollRect." and false; an item size of (0, 0): "loopScrollGrid itemSize not set" and false.
  static bool CheckAllShowInScroll(engine::SceneObject* obj, int index);

  // The LoopScrollGrid on the transform; the scripts' log "!Input param1# [trans] is null." or
  // "!Input param2# [trans] no LoopScrollGrid Component." and null. Every loop-grid member
  // below resolves its grid so.
  static LoopScrollGrid* GetLoopScrollGrid(engine::Object* trans);
  static void InitLoopGrid(engine::Object* trans);
  // Stops a fling of the scroll view on the transform, initialises the grid and sets the count
  // with a forced render.
  static void SetLoopGridItemCount(engine::Object* trans, int count);
  // The grid's item hook becomes func(luaSelf, itemIndex + 1, item, drawIndex + 1, args).
  static void SetLoopGridItemUpdate(engine::Object* trans, const lua::LuaFunction& func,
                                    const lua::Value& luaSelf, const lua::Value& args);
  static void BackTopLoopGrid(engine::Object* trans);
  // The first visible line from 0 (not counted from 1); 0 without a grid.
  static int GetCurLineIndexLoopGrid(engine::Object* trans);
  // SetPageCount(count, page - 1) on the transform's PageScrollView; nothing without one.
  static void SetPageViewCount(engine::Object* trans, int pageCount, int page);
  // The constraint count of the transform's grid layout group when it fixes the column count;
  // -1 otherwise and for none.
  static int GetGridLayoutFixedColCount(engine::Object* trans);

  // Grid hierarchies: a root whose children are rows (or items) and whose grandchildren are
  // cells. Rows, columns and items are counted from 1.
  // The cell's label, else the cell's transform; null when the row or cell does not exist.
  // Rows and columns below 1 count as 1. No root: the Lua warning "Not found Transform, in
  // SetGridText."; no such row: "No child in root Transform, in SetGridText.".
  static engine::Object* GetGridChild(engine::Object* obj, int row, int column);
  // The scene object of the root's child index - 1, with GetGridChild's complaints.
  static engine::SceneObject* GetGridItem(engine::Object* obj, int index);
  // Each entry {x, z} at key k moves child k - 1 to that local x and z, keeping its y. No root
  // or children: the scripts' log with GetGridChild's words.
  static void SetListPosXZ(engine::Object* obj, const lua::LuaTable& table);
  // Fills the cells of item index - 1 from flag and value pairs: an odd key sets the flag, an
  // even key k the cell k / 2 - 1, with a sprite for flag 1 (on a cell with an image) or a
  // text for flag 2. No root: the scripts' log "Not found Transform, in SetGridItemContent.";
  // no such item: "No child in root Transform, in SetGridItemContent. index=<index - 1>".
  static void SetGridItemContent(engine::Object* obj, int index, const lua::LuaTable& tabText);
  // Child index - 1 (below 1 counts as 1) active or not, with SetGridItemContent's complaints.
  static void SetGridItemActive(engine::Object* obj, int index, bool flag);
  // --- animators, skeletal animations and sprite sheets ---
  // A transform's animator is the first state-machine animator on an active object among the
  // transform and its descendants, its role action the first KERoleAction there. A null
  // transform counts as one without them. Complaints go to the channels each member names.

  // Plays the role action with an optional follow-up and callback: the transform's
  // CRoleShowPlayer (when present) notes the change first; without a role action the Lua debug
  // print "Not found RoleAction in " + hierarchy path. A callback is passed only when a
  // function is given or `nextAction` is not -1: when the motion completes it plays
  // `nextAction` (without callback) unless it is -1, then calls the function with `value`.
  static void PlayAnimator(engine::Transform* trans, int action, int nextAction,
                           const lua::LuaFunction& callback, const lua::Value& value);
  // The role action's EnableActionReset; none: the same debug print as PlayAnimator.
  static void EnableAnimatorActionReset(engine::Transform* trans, bool enable);
  // The animator's integer parameter; nothing without an animator.
  static void SetAnimationState(engine::Transform* trans, const std::string& name, int value);
  // Enables or disables the animator; nothing without one.
  static void SetAnimationEnable(engine::Transform* trans, bool enable);
  // The animator plays the state on the layer from the normalised time; nothing without one.
  static void PlayAnimation(engine::Transform* trans, const std::string& stateName, int layer,
                            float normalizedTime);
  // The first legacy animation component on an active object among the transform and its
  // descendants plays the clip. None: the Lua error "Not found Animation in " + hierarchy path;
  // an empty name: the Lua error "Not found stateName "; a clip it lacks: a warning line.
  static void OpenAnimation(engine::Transform* trans, const std::string& clipName);
  // The controller name of the transform's own animator; "" without transform, animator or
  // controller.
  static std::string GetAnimatorName(engine::Transform* trans);
  // The transform's own CRoleShowPlayer, when present, plays a random show action.
  static void UpdateAnimatorShow(engine::Transform* trans);
  // The transform's own CRoleShowPlayer, when present, changes to the state.
  static void ChangeHeroState(engine::Transform* trans, int state);

  // The skeleton calls act on the SkeletonGraphic of the scene object itself; nothing without
  // one. Completion handlers they add live as long as the graphic and accumulate.

  // Resumes the paused tweens whose target is the graphic; the render queue is not used.
  static void SetSkeletonObject(engine::SceneObject* object, int renderQueue);
  // Pauses (time scale 0) or runs (1) the graphic, then, when its skeleton has the animation:
  // with `reset` the setup pose and no tracks, track 0 plays it once and the graphic updates at
  // once. With an idle name or a function, a completion handler is added that loops the idle
  // animation on track 0 (when named) and calls the function with `name`.
  static void SetSkeletonAnimation(engine::SceneObject* object, const std::string& name,
                                   const std::string& idleName, const lua::LuaFunction& callback,
                                   bool pause, bool reset);
  // Time scale 0, and track 0's current entry at its animation's start (or end).
  static void SetSkeletonStatusEnd(engine::SceneObject* object, bool toStart);
  // Unfreezes the graphic at time scale 1 and adds a completion handler that hides the object's
  // first child (when it had one) and calls the function with the entry and the graphic; that
  // child is shown 0.7 s of game time later.
  static void PlaySkeletonAnimation(engine::SceneObject* object, const lua::LuaFunction& callback);

  // The TexSheetAnimBehaviour on the object's transform, initialised from its unit definition
  // when still empty, plays the kind [Idle, Walk, Attack, Dead][index] (Idle outside 0 to 3).
  // No transform: the Lua debug print "PlayTexSheetAnim failed. not found Transform!"; no
  // animator: the engine log "Missing TexSheetAnimBehaviour <object name>\n".
  static void PlayTexSheetAnim(engine::Object* object, int index);
  // The same initialisation; faces the angle brought into 0 to 360 (FormatAngle) at once, then
  // the engine warning "-- faceTo: <angle as given>\n". Complaints as PlayTexSheetAnim's, with
  // "RotationSheetAnim failed. not found Transform!".
  static void RotationSheetAnim(engine::Object* object, int angle);
  // Adds a RealTimeParticle to the transform's object when it has none (add), or removes it at
  // once (not add). Nothing without a transform.
  static void SetRealTimeParticle(engine::Transform* trans, bool add);
  // Enables or disables the AddSoundUIAndEffect behind the object; nothing without one.
  static void ActiveSfx(engine::Object* object, bool active);
  // --- interface events ---
  // Lua functions attached to controls are called with the caller's value first (as a rule the
  // window table), then the control, then the event's values, then the caller's extra
  // argument; their script errors are reported by the Lua call layer and detach nothing.
  // Complaints go to the scripts' log (LuaLog) unless a member says otherwise, and the call
  // then attaches nothing. Controls resolve with GetComponentByObj.

  // The object of the button or toggle whose toolkit click or value listener ran last; set
  // before the Lua function is called. None at the start.
  static engine::SceneObject* lastClick();
  static void SetlastClick(engine::SceneObject* object);
  // Whether the value is lastClick itself (a component of that object is not).
  static bool IsLastClick(engine::Object* object);

  // func(luaself, button, args) on every click of the button behind `obj`. A tutorial lock on
  // the button's object takes it into its kept event; otherwise it goes to the object's
  // DelayClickButton, else NoContinueClickButton, else the button's own click event, whose
  // run-time listeners are removed first when `removeListener` is true. Complaints:
  // "!Input param1[button] is null.", "!Input param2[func] is null.".
  static void AddClick(engine::Object* obj, const lua::LuaFunction& func, const lua::Value& luaself,
                       bool removeListener, const lua::Value& args);
  // As AddClick without the lock or the clearing; the handler removes itself after its call.
  static void AddClickOnce(engine::Object* button, const lua::LuaFunction& func,
                           const lua::Value& luaself, const lua::Value& args);
  // As AddClickOnce, but the button's click event, with all its listeners, is first set aside
  // and replaced by an empty one; once the handler has run the set-aside event is put back. A
  // second replace before the click swaps only the pending handler: the event set aside stays
  // the original one.
  static void AddClickReplace(engine::Object* button, const lua::LuaFunction& func,
                              const lua::Value& luaself, const lua::Value& args);
  // The engine's own click handler: on the object's DelayClickButton, else the button's click
  // event (cleared first when `removeListener` is true). Complaints go to the engine log.
  static void AddClickInternal(engine::Object* button, const std::function<void()>& action,
                               bool removeListener);
  // Removes the run-time listeners of the button's own click event. Null: the complaint
  // "!Input param1[button] is null."; no button: nothing.
  static void RemoveClickListener(engine::Object* obj);
  // func(luaself, button, args) on every long press: the button's UIHoldDownObject (added when
  // missing) gets the times in seconds and loses its run-time listeners first. A null button
  // writes "!Input param1[button] is null." to the engine log; lastClick is left alone.
  static void AddLongPressed(engine::Object* button, float startTime, float interval,
                             const lua::LuaFunction& func, const lua::Value& luaself,
                             const lua::Value& args);
  // func(luaself, toggle, isOn, arg) on every change of the toggle, through its tutorial lock
  // when it carries one. Complaint: "!Input param1[toggle] is null.".
  static void AddToggleClick(engine::Object* obj, const lua::LuaFunction& func,
                             const lua::Value& luaself, bool removeListener, const lua::Value& arg);
  // The same once, on the toggle's own event, without lock or clearing.
  static void AddToggleOnce(engine::Object* toggle, const lua::LuaFunction& func,
                            const lua::Value& luaself, const lua::Value& arg);
  // func(luaself, slider, value, args). Complaint: "!Input param1[slider] is null.".
  static void AddSliderChange(engine::Object* slider, const lua::LuaFunction& func,
                              const lua::Value& luaself, bool removeListener,
                              const lua::Value& args);
  // func(luaself, scroll view, x, y, args, content's anchored position), x and y normalised.
  // Complaint: "!Input param1[slider] is null.".
  static void AddScrowViewChange(engine::Object* scrollView, const lua::LuaFunction& func,
                                 const lua::Value& luaself, bool removeListener,
                                 const lua::Value& args);
  // func(luaself, index), the dropdown's own index from 0. Complaint:
  // "!Input param1[dropdown] is null.".
  static void AddDropDownValueChange(engine::Object* dropdown, const lua::LuaFunction& func,
                                     const lua::Value& luaself, bool removeListener);
  // Option i gets text i, missing options are appended, options beyond the list stay. No
  // dropdown: an engine-log line, nothing changes.
  static void AddDropDownOptions(engine::Object* dropdown, const std::vector<std::string>& texts);
  // func(luaself, text) on each change; func(luaself) when editing ends. Complaint:
  // "!Input param1[inputField] is null.".
  static void AddInputFieldValueChange(engine::Object* inputField, const lua::LuaFunction& func,
                                       const lua::Value& luaself, bool removeListener);
  static void AddInputFieldEndEdit(engine::Object* inputField, const lua::LuaFunction& func,
                                   const lua::Value& luaself, bool removeListener);
  // The input field's character limit. Complaint: "!Input param1[inputField] is null.".
  static void SetInputFieldCharactLimit(engine::Object* inputField, int max);
  // These replace the single callback of the component behind the object, silently doing
  // nothing without one: func(luaself, args) on a hyperlink click; func(luaself, page, args)
  // with the page switch's page as it gives it; func(luaself, page + 1, page transform, args)
  // when the paged view shows or renders a page.
  static void AddHyperlinkClick(engine::Object* trans, const lua::LuaFunction& func,
                                const lua::Value& luaself, const lua::Value& args);
  static void AddPageSwitchViewValueChange(engine::Object* trans, const lua::LuaFunction& func,
                                           const lua::Value& luaself, const lua::Value& args);
  static void AddPageViewValueChange(engine::Object* trans, const lua::LuaFunction& func,
                                     const lua::Value& luaself, const lua::Value& args);
  static void AddPageRenderingChange(engine::Object* trans, const lua::LuaFunction& func,
                                     const lua::Value& luaself, const lua::Value& args);
  // The carousel behind the object jumps to the page counted from 1; nothing without one.
  static void SetMasteryPageChange(engine::Object* trans, int page, bool move);
  // func(luaself, arg) on every tap of the scene sprite (added, never clearing). Complaints:
  // "!Input param1[Transform] is null.", "!Input param2[func] is null.",
  // "!Input param3[SripteInteractHelper] is null.".
  static void AddSripteClick(engine::Object* trans, const lua::LuaFunction& func,
                             const lua::Value& luaself, const lua::Value& arg);
  // Raises the scene sprite's tap as a tap would; complaints as AddSripteClick's.
  static void CallSripteClick(engine::Object* trans);
  // Tweens the slider's value to the target over `duration` seconds, rounding every value
  // when `snapping`; the callback, when given, runs when the tween completes. Complaint:
  // "!Input param1[slider] is null.".
  static void SetSliderValueChange(engine::Object* slider, float value, float duration,
                                   bool snapping);
  static void SetSliderValueChangeWithFinishCB(engine::Object* slider, float value, float duration,
                                               bool snapping, const lua::LuaFunction& callback);
  // The button's interactable flag. No button: the Lua warning
  // "SetButtonNoClick faild,Not found Button, <object>".
  static void SetButtonNoClick(engine::Object* obj, bool enable);
  // The text of option 0 of the dropdown on the child "TapTip"; a missing child writes
  // "Not found transform[<transform>] in <hierarchy>" to the engine log.
  static void SetTapTip(engine::SceneObject* object, const std::string& text);
  // Calls a program callback with a one-element array holding the parameter; a value that is
  // not one (every value a script holds) is ignored.
  static void DoCallback(const lua::Value& callback, const lua::Value& parameter);
  // --- tweens and animation ---
  // Durations are seconds of scaled game time unless a member says otherwise. Complaints go to
  // the scripts' log (LuaLog) in the words given; after one the call has no effect. Flights,
  // moves and number rolls run in sequences named by TweenHelper (ETT_Move, ETT_Text), so the
  // next call of the kind on the object finds and stops them; the other tweens carry no id and
  // have the transform (or rectangle) they animate as their target.

  // The Anim_Widget on the transform, else the first active one below it, plays its fade-in
  // list. With a function, the widget's one-shot completion action becomes function(value);
  // without, the action set earlier stays.
  static void PlayAnimFadeIn(engine::Transform* trans, const lua::LuaFunction& function,
                             const lua::Value& value);
  // As PlayAnimFadeIn with the fade-out list, after the rectangle's layout is brought up to
  // date; nothing without a transform.
  static void PlayAnimFadeOut(engine::Transform* trans, const lua::LuaFunction& function,
                              const lua::Value& value);
  // The widget of the object's transform loses its completion action; its fade goes on. The
  // function and value are not used.
  static void StopAnimFade(engine::Object* object, const lua::LuaFunction& function,
                           const lua::Value& value);
  // The widget on the transform itself stops the last played lists and resets both to start.
  static void StopAndResetAnim(engine::Transform* trans);
  // The widget on the transform itself stops the last played lists and applies ResetFadeState
  // (state index); nothing for an object tagged "Icon".
  static void SetAnimFadeInit(engine::Transform* trans, int stateIndex);
  // The first active Anim_NMove on or below the transform gets the start and end positions.
  static void SetAniNMoveEndPos(engine::Transform* trans, const engine::Vector3& start,
                                const engine::Vector3& end);

  // The local position by `distance`, linear; with choose false the transform jumps to the end
  // and moves back. function(value) at the end.
  static void MoveTransform(engine::Transform* trans, const engine::Vector3& distance, float time,
                            bool choose, const lua::LuaFunction& function, const lua::Value& value);
  // The local position along the points (a Catmull-Rom curve of 10 samples a segment, x and y
  // only), linear; function(value) at the end.
  static void TransformDoLocalCurvePath(engine::Transform* trans,
                                        const std::vector<engine::Vector3>& points, float duration,
                                        const lua::LuaFunction& function, const lua::Value& value);
  // The local scale to `endScale`, linear (choose false: backwards); with loop back and forth
  // for ever and never calling back, else function(value) at the end.
  static void ScaleTransform(engine::Transform* trans, const engine::Vector3& endScale, float time,
                             bool choose, const lua::LuaFunction& function, const lua::Value& value,
                             bool loop);
  // The rotation to the end angles, turning the whole amount (720 is two turns); ease InExpo
  // for choose true, OutExpo for false; function(value) at the end.
  static void RotateTransform(engine::Transform* trans, const engine::Vector3& endAngles,
                              float time, bool choose, const lua::LuaFunction& function,
                              const lua::Value& value);
  // Shakes the anchored position (randomness 90, no snapping, fading out).
  static void ShakeTransform(engine::ui::RectTransform& rect, float duration, float strength,
                             int vibrato);
  // Hops the local position to `endPosition`.
  static void JumpTransform(engine::ui::RectTransform& rect, const engine::Vector3& endPosition,
                            float jumpPower, int jumpCount, float duration, bool snapping);
  // The size delta to `endSize`, linear; function() at the end.
  static void SetTransWidthByTween(engine::ui::RectTransform& rect, const engine::Vector2& endSize,
                                   float time, const lua::LuaFunction& function);
  // Stops every tween of the rectangle, then moves its anchored y up by `rise` and back for
  // ever. The tween comes back as a handle that does nothing once the tween is gone.
  static std::shared_ptr<engine::tween::Tween> SetObjPingPong(engine::ui::RectTransform& rect,
                                                              float rise, float time);
  // Stops every tween of the rectangle, then a sequence carrying `id` moves the anchored y up by
  // `rise` while the image's colour goes to `endColor`, back and forth for ever.
  static void SetObjBreath(engine::ui::RectTransform& rect, float rise,
                           const engine::Color& endColor, float time, const std::string& id);
  // Stops, without completing, every tween whose target is the component.
  static void DoKill(engine::Object* component);
  // Stops every tween carrying the id, completing it first when asked.
  static void DOKillSequeue(const std::string& id, bool complete);

  // Flies the object to the destination along a cubic curve bent by `offset`, with the ease
  // number; a running flight stops where it is. The action runs at the end while the object
  // exists.
  static void PlayBezierAnim(engine::Object* object, const engine::Vector3& offset, float time,
                             engine::Object* destination, int ease, const lua::LuaFunction& action);
  // Lifts the object by `offset` (time1, OutSine), rests time1, then flies to the destination
  // (time2, linear) and runs the action; a running flight completes first.
  static void PlayFlyAnim(engine::Object* object, const engine::Vector3& offset, float time1,
                          engine::Object* destination, float time2, const lua::LuaFunction& action);
  // Moves the object by `offset` (OutSine); function(end position) at the end. A running flight
  // completes first.
  static void PlayMoveAnim(engine::Object* object, const engine::Vector3& offset, float duration,
                           const lua::LuaFunction& function);
  // Counts the label behind the object from `from` to `to`, writing FormatNumText of each value
  // when its text changes and exactly `to` at the end; a duration of 0 or less writes `to` at
  // once. A running roll of the label stops in either case.
  static void PlayAnimNumRoll(engine::Object* object, float duration, int64_t from, int64_t to,
                              const lua::LuaFunction& format);
  // A playing source fades to silence over `time` seconds of unscaled time and stops, then
  // function(); otherwise function() at once.
  static void FadeSound(engine::AudioSource* source, float time, const lua::LuaFunction& function);

 private:
  static bool IsAlive(const engine::Object* object);
  static void Emit(const std::string& name, std::vector<lua::Value> params);
  static void DeliverToListeners(const std::string& name, const std::vector<lua::Value>& params);
};

// The state whose globals ("Events", "printd", "warning", "errord") KEGUITools uses. The Lua
// host sets it when it opens its state; null (the start) means there are no scripts yet. Wiring
// of the engine side, kept off the class: scripts never hold a raw Lua state.
void SetToolkitLuaState(lua::LuaState* state);
lua::LuaState* ToolkitLuaState();

}  // namespace orvessa
