#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "world/objects/ElementFlag.h"
#include "world/objects/ElementSizeType.h"
#include "world/objects/ProceduralBase.h"

namespace orvessa {

// A streamed object driven by a Lua table: the object's script table, on which functions are
// called by name; the choice of template by zoom level (its model near, its icon farther out,
// nothing beyond the icon's last level); tints, an icon state and flag bits. The world registry
// fills the template, colour and state fields from the object's parameter table. Main thread
// only.
class ProceduralLua : public ProceduralBase {
 public:
  using FadeEndCall = std::function<void(engine::SceneObject* ob)>;

  ProceduralLua() = default;

  // Drops the attach links after the base's Destroy.
  void Destroy() override;
  // The base's Release, then the flags, the script table, the argument list and the dynamic
  // parameters are dropped.
  void Release() override;

  // --- the operations this class adds, in the order subclasses extend them ---

  // Chooses the template for zoom level `curLod`: the model at levels 0 and 1, the icon up to
  // _iconHoldLod, nothing beyond. A different choice is stored and asks for generation.
  virtual void CheckUpdatePrefabByLod(int32_t curLod);
  // Applies the icon tint to the shown objects; nothing here.
  virtual void UpdateDrawColor();
  // The scene object the object shows; none here.
  virtual engine::SceneObject* GetMainObject() const;

  // --- calls into the script table ---

  // Calls the table's function `function` with the table and then `args`; its results, or
  // none when there is no table, no such function, or the call failed (reported).
  std::optional<std::vector<lua::Value>> CallScriptFunc(const std::string& function,
                                                        const std::vector<lua::Value>& args);
  // The same for a braced argument list, which is read in place: the calls made every frame
  // (a drag's "OnDrag") build no list of their own.
  std::optional<std::vector<lua::Value>> CallScriptFunc(const std::string& function,
                                                        std::initializer_list<lua::Value> args);
  // Calls the table's function `funcName` with the table alone; nothing when the table has
  // no such function.
  void CallScriptFuncSimple(const std::string& funcName);
  // A tap hit the object's collider: the table's "OnTap".
  void OnTap();
  // The table's entry configName of its entry dataName, when both are tables; else none.
  lua::LuaTable GetConfig(const std::string& dataName, const std::string& configName) const;

  // --- flags ---

  void AddFlag(ElementFlag f);
  void RemoveFlag(ElementFlag f);
  // Inline: the overlap test of moving mode asks it of every visible object on each drag step.
  bool HaveFlag(ElementFlag f) const { return (_flag & f) != ElementFlag::None; }

  // --- scene object helpers ---

  // Enables or disables every box collider under `r` (inactive children included).
  void EnableBoxCollider(engine::SceneObject* r, bool isEnabled);
  // Fades `ob` in or out through its AnimS_FadeSimple; `endCallback` (when given) gets `ob`
  // when the fade finishes, or at once when `ob` has no such component.
  void FadeIn(engine::SceneObject* ob, bool isFadeIn, const FadeEndCall& endCallback);

 protected:
  // The world's focus listener hands the script table to the scripts.
  friend class WorldFocusListener;

  // The object's script table.
  lua::LuaTable _scriptLua;
  // The reused argument list of script calls.
  std::vector<lua::Value> _scriptParam;
  // The template chosen for the current zoom level; empty shows nothing.
  std::string _prefab;
  // The template shown at near zoom levels.
  std::string _modelPrefab;
  // The template shown at middle zoom levels.
  std::string _iconPrefab;
  // Dynamic parameters handed to the main object after it loads.
  std::map<std::string, std::string> _dynParams;
  // The last zoom level at which the icon is still shown.
  int32_t _iconHoldLod = 2;
  engine::Color _drawColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _modelColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The state index of the icon's state component; -1 leaves the component alone.
  int32_t _iconState = -1;
  ElementFlag _flag = ElementFlag::None;

  // Calls the table's function with two values through an argument list kept from call to
  // call (CallScriptFunc's results and failures as there).
  void CallScript(const char* function, const lua::Value& first, const lua::Value& second);

 private:
  // The argument list CallScript reuses.
  std::vector<lua::Value> _scriptArgs;
  // The world registry fills the template, colour and state fields from parameter tables.
  friend class World;
  // The march registry sets up the marches it builds (id, script table, dynamic parameters)
  // and reads their stored position and sight margin.
  friend class TroopsMgr;
  // A far-zoom symbol takes its creature's dynamic parameters.
  friend class TroopsItemLod2;

  // Both argument forms: the `count` arguments from `first` after the table.
  std::optional<std::vector<lua::Value>> CallScriptFuncWith(const std::string& function,
                                                            const lua::Value* first, size_t count);

 public:
  // The footprint class, read by tip circles and forest clearing.
  ElementSizeType ElementSize = ElementSizeType::None;
  // The object pool the object returns to (1 to 6); 0 for objects that are not pooled.
  int32_t PoolType = 0;
};

}  // namespace orvessa
