#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"

namespace world_objects_test {

// An element as the world registry sets it up: id, templates, icon level, icon state, yaw,
// colour and script table.
class TestElement : public orvessa::ProceduralElememt {
 public:
  using ProceduralElememt::ProceduralElememt;

  void Setup(int64_t id, const std::string& model, const std::string& icon,
             const lua::LuaTable& script) {
    _id = id;
    _modelPrefab = model;
    _iconPrefab = icon;
    _scriptLua = script;
  }
  void SetIconHoldLod(int level) { _iconHoldLod = level; }
  void SetIconState(int state) { _iconState = state; }
  void SetYaw(float yaw) { _yaw = yaw; }
  void SetDrawColor(const engine::Color& color) { _drawColor = color; }
  void SetDynParams(const std::map<std::string, std::string>& params) { _dynParams = params; }
  const std::string& Prefab() const { return _prefab; }
  const std::string& MainPrefab() const { return _mainPrefab; }
  bool Generated() const { return _generated; }
};

// A creature as the world registry sets it up.
class TestCreature : public orvessa::ProceduralCreature {
 public:
  void Setup(int64_t id, const std::string& prefab, float scale) {
    _id = id;
    _prefab = prefab;
    _scale = scale;
  }
  void SetIsSprite(bool isSprite) { _isSprite = isSprite; }
};

// The world scene's parts that streamed objects use, with the real asset cache: a camera rig
// with the zoom-level manager (its built-in zoom table), and templates packed into bundles by
// the real packer, each named as Helper.GetFullPath names a short template name:
//   ElemModel    "model": a sprite, a box collider on an inactive child "Body", and a
//                dynamic-parameter component that keeps what it is given
//   ElemIcon     "icon", tagged "Icon": a fader over its sprite, a state component, and a box
//                collider on its child "Sprite"
//   ElemIcon_low "icon low", tagged "Icon": the low-quality variant ("elemicon" is on the
//                quality list)
//   ElemPooled   "pooled": a pooled template, whose returned instances are handed out at once
//   CreatureBody a sprite
// ("<note>" is the ElementInfo text of the template's root.) A template that is not packed
// ("Missing") is never delivered. The scripts' table `elem` records its "Init", "Destroy" and
// "OnLodChanged" calls in the global list `calls` as "Init <note> <level>",
// "Destroy <note> <level>" and "OnLodChanged <old> <new>".
class StreamedObjectFixture : public cache_test::ResourceMgrFixture {
 protected:
  // The centre of ground tile (5, 5), where the view stands.
  static constexpr int kTileFive = 165000;

  StreamedObjectFixture();
  ~StreamedObjectFixture() override;

  // Zooms to `level` (0 to 3) and lets the zoom-level manager take it.
  void ZoomTo(int level);
  // Runs a fresh generation routine of `object` to its end, as the streaming manager does.
  static void RunRoutine(orvessa::ProceduralBase& object);
  // A new element at the view tile with the model and icon templates and the recording table.
  std::shared_ptr<TestElement> MakeElement(const std::string& model = "ElemModel",
                                           const std::string& icon = "ElemIcon");
  // Steps frames until the element shows a main object; false (a failure) when it never does.
  bool WaitLoaded(const orvessa::ProceduralElememt& element);
  // The recorded script calls since the last take.
  std::vector<std::string> TakeCalls();
  // The ElementInfo note of a main object; "" for none.
  static std::string NoteOf(const engine::SceneObject* object);

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_};
  lua::LuaTable script_;
  bool packed_ = false;
};

}  // namespace world_objects_test
