// The skill manager's resources: the skill root and its templates, particle templates and
// their play time, the global battle offset and the end-of-skill event.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkillSceneFixture.h"
#include "battle/SkillMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"

namespace {

using orvessa::SkillMgr;
using Mode = engine::ParticleSystemScalingMode;

using SkillResourcesTest = skill_scene_test::SkillSceneFixture;

// An object for the play-time rule: "ps:<duration>:<delay>" adds a particle system,
// "anim:<length>,<length>" an animator with a controller and clips of those lengths,
// "bare:<length>" an animator with clips but no controller; a leading "off " puts the part on
// an inactive child.
engine::SceneObject* MakeEffect(const std::vector<std::string>& parts) {
  engine::SceneObject* effect = engine::SceneObject::Create("Effect");
  for (const std::string& spec : parts) {
    const bool inactive = spec.rfind("off ", 0) == 0;
    const std::string part = inactive ? spec.substr(4) : spec;
    engine::SceneObject* holder = engine::SceneObject::Create("Part");
    holder->GetTransform()->SetParent(effect->GetTransform(), false);
    if (inactive) holder->SetActive(false);
    const size_t colon = part.find(':');
    const std::string kind = part.substr(0, colon);
    const std::string values = part.substr(colon + 1);
    if (kind == "ps") {
      auto* system = holder->AddComponent<engine::ParticleSystem>();
      const size_t second = values.find(':');
      system->SetDuration(std::stof(values.substr(0, second)));
      system->SetStartDelayMultiplier(std::stof(values.substr(second + 1)));
      continue;
    }
    auto* animator = holder->AddComponent<engine::Animator>();
    if (kind == "anim") animator->SetControllerName("Controller");
    std::vector<engine::Animator::Clip> clips;
    size_t start = 0;
    while (start < values.size()) {
      const size_t comma = values.find(',', start);
      engine::Animator::Clip clip;
      clip.length = std::stof(values.substr(start, comma - start));
      clips.push_back(clip);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    animator->SetClips(clips);
  }
  return effect;
}

// The play time of a particle skill: its longest active part plus 1 s, or 2 s when no part has
// a length above 0.
TEST_F(SkillResourcesTest, PlayTimeIsTheLongestActivePartPlusOneOrTwo) {
  struct Case {
    std::vector<std::string> parts;
    float expected;
  };
  const Case cases[] = {
      {{}, 2.0f},
      {{"ps:3:0"}, 4.0f},
      {{"ps:1:0", "ps:3:0", "ps:2:0"}, 4.0f},
      {{"ps:2:1.5"}, 4.5f},
      {{"ps:0:0"}, 2.0f},
      {{"anim:1,1.5"}, 3.5f},
      {{"ps:1:0", "anim:1,1.5"}, 3.5f},
      {{"bare:5"}, 2.0f},
      {{"anim:"}, 2.0f},
      {{"off ps:9:0", "ps:1:0"}, 2.0f},
      {{"off anim:9"}, 2.0f},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& part : c.parts) name += part + " ";
    SCOPED_TRACE(name);
    EXPECT_FLOAT_EQ(Manager().GetParticleSkillPlayTime(MakeEffect(c.parts)), c.expected);
  }
  EXPECT_FLOAT_EQ(Manager().GetParticleSkillPlayTime(nullptr), 2.0f);
}

// The scaling switch reaches the active particle systems of the hierarchy and always answers
// false.
TEST_F(SkillResourcesTest, ScalingModeReachesActiveSystemsAndAnswersFalse) {
  engine::SceneObject* effect = MakeEffect({"ps:1:0", "ps:2:0", "off ps:3:0"});
  EXPECT_FALSE(Manager().SetParticleSkilScalingMode(effect, Mode::Hierarchy));
  std::vector<Mode> modes;
  for (auto* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    modes.push_back(system->GetScalingMode());
  }
  EXPECT_EQ(modes, (std::vector<Mode>{Mode::Hierarchy, Mode::Hierarchy, Mode::Local}));
  EXPECT_FALSE(Manager().SetParticleSkilScalingMode(nullptr, Mode::Shape));
  EXPECT_FALSE(Run("return SkillMgr.Instance:SetParticleSkilScalingMode(nil, 2)")[0].AsBool());
}

// InitScript sets the global battle offset from the three keys, 0 for each missing one; the
// scripts also read and write it as a static field.
TEST_F(SkillResourcesTest, InitScriptSetsTheGlobalOffsetFromItsThreeKeys) {
  struct Case {
    const char* table;
    engine::Vector3 expected;
  };
  const Case cases[] = {
      {"{globalBattleSkillOffset_y = 2}", {0, 2, 0}},
      {"{globalBattleSkillOffset_x = 1, globalBattleSkillOffset_y = -2, "
       "globalBattleSkillOffset_z = 0.5}",
       {1, -2, 0.5f}},
      {"{}", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    SkillMgr::GlobalBattleSkillOffset = {9, 9, 9};
    Run(std::string("SkillMgr.InitScript(") + c.table + ")");
    EXPECT_EQ(SkillMgr::GlobalBattleSkillOffset, c.expected);
  }
  const std::vector<lua::Value> read = Run(R"(
    SkillMgr.GlobalBattleSkillOffset = Vector3.New(4, 5, 6)
    local offset = SkillMgr.GlobalBattleSkillOffset
    return offset.x, offset.y, offset.z
  )");
  ASSERT_EQ(read.size(), 3U);
  EXPECT_EQ(SkillMgr::GlobalBattleSkillOffset, engine::Vector3(4, 5, 6));
  EXPECT_DOUBLE_EQ(read[1].AsNumber(), 5.0);
}

// The end of a skill reaches the scripts as "EVT.Skill.PlayOver" with its 64-bit uuid.
TEST_F(SkillResourcesTest, PlayOverCarriesTheWholeUuid) {
  SkillMgr::CallLuaSkillPlayOver(42);
  SkillMgr::CallLuaSkillPlayOver(-5);
  SkillMgr::CallLuaSkillPlayOver(int64_t{1} << 40);
  Run("SkillMgr.CallLuaSkillPlayOver(7)");
  EXPECT_EQ(TakeEmitted(),
            (std::vector<std::string>{"EVT.Skill.PlayOver 42", "EVT.Skill.PlayOver -5",
                                      "EVT.Skill.PlayOver 1099511627776", "EVT.Skill.PlayOver 7"}));
}

// The root is looked up by name on first need and kept; the templates are its children 0 and
// 1 unless set, and values the scripts set are used unchanged.
TEST_F(SkillResourcesTest, TheRootAndTemplatesAreFoundOnceOrTakenAsSet) {
  EXPECT_EQ(Manager().GetSkillRoot(), Root());
  EXPECT_EQ(Manager().m_skillRoot.Get(), Root());
  EXPECT_EQ(Manager().GetFrameSkillObj()->GetName(), "FrameTemplate");
  EXPECT_EQ(Manager().GetStaticObjSelectEffect()->GetName(), "RingTemplate");
  EXPECT_EQ(Manager().m_staticObjSelectEffect->GetName(), "RingTemplate");

  Run(R"(
    SkillMgr.Instance.m_frameSkillObj = SceneObject.New('OtherFrame')
    SkillMgr.Instance.m_skillRoot = nil
  )");
  EXPECT_EQ(Manager().GetFrameSkillObj()->GetName(), "OtherFrame");
  EXPECT_EQ(Run("return SkillMgr.Instance:GetSkillRoot().Name")[0].AsString(), "SkillRoot");

  engine::DestroyImmediate(Root());
  Manager().m_skillRoot = nullptr;
  Manager().m_staticObjSelectEffect = nullptr;
  EXPECT_EQ(Manager().GetSkillRoot(), nullptr);
  EXPECT_EQ(Manager().GetStaticObjSelectEffect(), nullptr);
  EXPECT_EQ(log_.CountContaining("Error:Game Scene have not bod: 'SkillRoot'!"), 2);
}

// Particle templates: by skill id ("se_<id>.prefab", also for id 0) without a resource name,
// else "<name>.prefab", under "Prefabs/Effects/"; the name form takes the full name. An empty
// full name is refused without a callback; a name that could leave the folder is answered
// with no instance.
TEST_F(SkillResourcesTest, ParticleTemplatesAreFoundByNameOrSkillId) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    std::function<void(SkillMgr&, SkillMgr::InstanceCallback)> ask;
    const char* instance;  // the instance's name (its template's), "" for no instance
    const char* line;
  };
  const Case cases[] = {
      {"skill 7", [](SkillMgr& m, auto cb) { m.GetParticleInstanceObject(7, "", cb); },
       "se_7(Clone)", nullptr},
      {"flame by name", [](SkillMgr& m, auto cb) { m.GetParticleInstanceObject(7, "flame", cb); },
       "flame(Clone)", nullptr},
      {"full name", [](SkillMgr& m, auto cb) { m.GetParticleInstanceObject("se_7.prefab", 3, cb); },
       "se_7(Clone)", nullptr},
      {"skill 0", [](SkillMgr& m, auto cb) { m.GetParticleInstanceObject(0, "", cb); }, "",
       "Prefabs/Effects/se_0.prefab"},
      {"unsafe", [](SkillMgr& m, auto cb) { m.GetParticleInstanceObject(7, "../flame", cb); }, "",
       "../flame.prefab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    std::vector<engine::SceneObject*> got;
    c.ask(Manager(), [&got](engine::SceneObject* obj) { got.push_back(obj); });
    ASSERT_TRUE(StepFramesUntil([&got] { return !got.empty(); }, 300));
    ASSERT_EQ(got.size(), 1U);
    if (*c.instance == '\0') {
      EXPECT_EQ(got[0], nullptr);
    } else {
      ASSERT_NE(got[0], nullptr);
      EXPECT_EQ(got[0]->GetName(), c.instance);
    }
    if (c.line) {
      EXPECT_TRUE(log_.Contains(c.line));
    }
  }

  bool called = false;
  Manager().GetParticleInstanceObject("", 7, [&called](engine::SceneObject*) { called = true; });
  StepFrames(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_.Contains("Error:GetParticleInstanceObject fail! the resName == null!"));

  // The scripts ask with either order and receive the instance.
  Run(R"(
    SkillMgr.Instance:GetParticleInstanceObject(7, 'flame', function(obj) byId = obj.Name end)
    SkillMgr.Instance:GetParticleInstanceObject('se_7.prefab', 0, function(obj) byName = obj.Name end)
  )");
  ASSERT_TRUE(StepFramesUntil(
      [this] { return !lua_.GetGlobal("byId").IsNil() && !lua_.GetGlobal("byName").IsNil(); },
      100));
  EXPECT_EQ(lua_.GetGlobal("byId").AsString(), "flame(Clone)");
  EXPECT_EQ(lua_.GetGlobal("byName").AsString(), "se_7(Clone)");
}

}  // namespace
