/*
 * Builds the skill scene that the battle tests run in and gives them helpers to drive it. The
 * constructor writes three prefabs and packs them, installs a recording Events table in the
 * scripts, and then creates the manager and the root with its templates. The end of a skill
 * travels from TestSkill::Over through the manager's static call to that recorder, and TakeEmitted
 * reads it back. Scripts and C++ share one Lua state, while the battle offset is a static that
 * outlives a single test.
 */
#include "SkillSceneFixture.h"

#include <gtest/gtest.h>

#include "battle/SkillMgr.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/time/Time.h"
#include "support/lua/LuaTestHelpers.h"

namespace skill_scene_test {

namespace {

// The packer's bundle entry of one file.
std::string OneFileBundle(const std::string& asset) {
  // The leading comma lets entries be concatenated and appended to a JSON list that already has an
  // element.
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

}  // namespace

// The scripts are told before Destroy, so their handlers run while the skill object still exists.
// A repeated call counts and reports again.
void TestSkill::Over() {
  ++overs;
  overAt = engine::Time::TimeSeconds();
  orvessa::SkillMgr::CallLuaSkillPlayOver(params_.uuid);
  Destroy();
}

SkillSceneFixture::SkillSceneFixture() {
  orvessa::SkillMgr::GlobalBattleSkillOffset = engine::Vector3::Zero();
  WriteFile(CacheSource() / "prefabs/effects/se_7.prefab",
            R"({"format": 1, "root": {"name": "Burst", "components": [
              {"type": "ParticleSystem", "fields": {"duration": 3}}]}})");
  WriteFile(CacheSource() / "prefabs/effects/flame.prefab",
            R"({"format": 1, "root": {"name": "Flame", "components": [
              {"type": "PrefabPoolItem"},
              {"type": "ParticleSystem", "fields": {"duration": 0.5}}]}})");
  WriteFile(CacheSource() / "prefabs/effects/skillrange.prefab",
            R"({"format": 1, "root": {"name": "SkillRange", "components": [
              {"type": "MeshRenderer"},
              {"type": "SkillRangeBehaviour",
               "fields": {"Radius": 4, "s1": {"ref": "S1"}, "s2": {"ref": "S2"}}}],
              "children": [{"name": "S1"}, {"name": "S2"}]}})");
  // Packing must come after the three writes above; tests that load templates assert packed_
  // first.
  packed_ = PackCacheBundles(true, OneFileBundle("prefabs/effects/se_7.prefab") +
                                       OneFileBundle("prefabs/effects/flame.prefab") +
                                       OneFileBundle("prefabs/effects/skillrange.prefab"));
  // select('#', ...) counts nil arguments too, and the inner parentheses cut select(i, ...) to one
  // value. Emit looks up `emitted` on each call, so TakeEmitted may swap in a new table.
  Run(R"(
    emitted = {}
    Events = {Emit = function(self, name, ...)
      local parts = {name}
      for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
      emitted[#emitted + 1] = table.concat(parts, ' ')
    end}
  )");
  manager_ = engine::SceneObject::Create("SkillMgr")->AddComponent<orvessa::SkillMgr>();
  root_ = engine::SceneObject::Create("SkillRoot");
  engine::SceneObject* frame = engine::SceneObject::Create("FrameTemplate");
  frame->AddComponent<engine::SpriteRenderer>();
  // The frame must be attached before the ring, because the manager takes its templates by child
  // index.
  frame->GetTransform()->SetParent(root_->GetTransform(), false);
  engine::SceneObject::Create("RingTemplate")
      ->GetTransform()
      ->SetParent(root_->GetTransform(), false);
}

SkillSceneFixture::~SkillSceneFixture() {
  orvessa::SkillMgr::GlobalBattleSkillOffset = engine::Vector3::Zero();
}

std::vector<lua::Value> SkillSceneFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::string SkillSceneFixture::ErrorOf(const std::string& body) {
  // An empty string is true in Lua, so `ok and ''` yields "" on success instead of falling through
  // to the message.
  const std::vector<lua::Value> results = Run("local ok, message = pcall(function() " + body +
                                              " end) return ok and '' or tostring(message)");
  return results.empty() ? std::string("<chunk failed>") : results[0].AsString();
}

engine::SceneObject* SkillSceneFixture::Make(const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  lua_.SetGlobal(name, lua::Value(object));
  return object;
}

std::vector<std::string> SkillSceneFixture::TakeEmitted() {
  const lua::LuaTable list = lua_.GetGlobal("emitted").AsTable();
  std::vector<std::string> events;
  for (int64_t i = 1; i <= list.Length(); ++i) events.push_back(list.Get(i).AsString());
  Run("emitted = {}");
  return events;
}

lua::LuaTable SkillSceneFixture::Table(const std::string& chunk) {
  return Run("return " + chunk)[0].AsTable();
}

orvessa::LoaderResult::SharedSprites SkillSceneFixture::MakeSprites(int count) {
  auto sprites = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>();
  for (int i = 0; i < count; ++i) {
    engine::Sprite* sprite =
        engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    sprite->SetName("f" + std::to_string(i));
    sprites->emplace_back(sprite);
  }
  return sprites;
}

// The condition is tested before each step and once after the last, so one that already holds
// costs no frame.
bool SkillSceneFixture::StepFramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

}  // namespace skill_scene_test
