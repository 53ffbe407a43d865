#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EffectAttrParams.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "battle/SkillMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "resources/loaders/LoaderResult.h"
#include "support/lua/GameScriptScope.h"

namespace skill_scene_test {

// A stand-in skill instance: it owns its skill object and its parameters, plays nothing by
// itself (the tests place and start the behaviour), and on Over counts the end, tells the
// scripts and destroys its object, as a registered instance's removal does.
class TestSkill : public orvessa::ISkill {
 public:
  TestSkill(orvessa::EffectAttrParams params, orvessa::EnumSkillObjectType type)
      : params_(std::move(params)), type_(type) {}

  int64_t GetUUID() override { return params_.uuid; }
  int64_t GetSkillID() override { return params_.skillID; }
  orvessa::EnumSkillObjectType GetSkillObjectType() override { return type_; }
  std::shared_ptr<orvessa::ISkillObj> GetSkillObj() override { return obj; }
  lua::LuaTable GetSkillConfigData() override { return params_.cfgData; }
  void Play() override {}
  void Stop() override {}
  void Over() override;
  void Clear() override {}
  void Destroy() override {
    if (obj) obj->Destroy();
  }

  orvessa::EffectAttrParams& Params() { return params_; }

  std::shared_ptr<orvessa::ISkillObj> obj;
  // How many times the instance ended, and the game time of the last end.
  int overs = 0;
  float overAt = -1.0f;

 private:
  orvessa::EffectAttrParams params_;
  orvessa::EnumSkillObjectType type_;
};

// The skill scene on the asset cache's fixture: a script state with every binding, the skill
// manager on "SkillMgr", the scene object "SkillRoot" with the frame template ("FrameTemplate",
// a sprite renderer) and the ring template ("RingTemplate") as its children 0 and 1, and the
// particle templates under "prefabs/effects/":
//   se_7.prefab      a particle system of 3 s
//   flame.prefab     a pooled template (PrefabPoolItem) with a particle system of 0.5 s
//   skillrange.prefab the range indicator template (a SkillRangeBehaviour of radius 4 with its
//                    two wedge children)
// Every script event is recorded as "<name> <arg> ..." in the global `emitted`.
class SkillSceneFixture : public cache_test::ResourceMgrFixture {
 protected:
  SkillSceneFixture();
  ~SkillSceneFixture() override;

  std::vector<lua::Value> Run(const std::string& chunk);
  // Runs `body` inside a function under pcall; its error message, "" when it did not fail.
  std::string ErrorOf(const std::string& body);
  // A new root object known to the scripts by its name.
  engine::SceneObject* Make(const std::string& name);
  // The recorded script events, oldest first, emptied.
  std::vector<std::string> TakeEmitted();
  // A script table made from `chunk` ("{duration = 2.5}").
  lua::LuaTable Table(const std::string& chunk);
  // A list of `count` sprites named "f0", "f1", ...
  static orvessa::LoaderResult::SharedSprites MakeSprites(int count);
  // Steps frames until `done` holds, at most `limit` frames; false when it never did.
  bool StepFramesUntil(const std::function<bool()>& done, int limit);

  orvessa::SkillMgr& Manager() { return *manager_; }
  engine::SceneObject* Root() const { return root_; }

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_, true};
  bool packed_ = false;

 private:
  orvessa::SkillMgr* manager_ = nullptr;
  engine::SceneObject* root_ = nullptr;
};

}  // namespace skill_scene_test
