#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/MapBiologyNodeHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"

namespace {

using engine::SceneObject;
using orvessa::MapModelBiologyNodeHelper;

class MapModelBiologyNodeHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  // A model root "Boss" whose first child "Model" has `parts` children Part0, Part1, ...
  MapModelBiologyNodeHelper* MakeModel(int parts) {
    SceneObject* root = Make("Boss");
    SceneObject* model = Make("Model", root);
    for (int i = 0; i < parts; ++i) Make("Part" + std::to_string(i), model);
    return root->AddComponent<MapModelBiologyNodeHelper>();
  }
  // The names of the five references, "-" for none.
  std::string Nodes() {
    return Run(R"(
      local h = Boss:GetComponent('MapModelBiologyNodeHelper')
      local function name(o) return o and o.Name or '-' end
      return table.concat({name(h.nodeChild), name(h.nodeModelHud), name(h.nodeModelRoot),
                           name(h.nodeQualityDefine), name(h.nodeRune)}, ' ')
    )")[0]
        .AsString();
  }
};

// Init reads the first child, and below it the four nodes in order once there are at least four.
TEST_F(MapModelBiologyNodeHelperTest, InitReadsTheNodesFromTheTree) {
  struct Case {
    int parts;
    const char* nodes;
  };
  const Case cases[] = {{5, "Model Part0 Part1 Part2 Part3"},
                        {4, "Model Part0 Part1 Part2 Part3"},
                        {3, "Model - - - -"}};
  for (const Case& c : cases) {
    MakeModel(c.parts);
    Run("Boss:GetComponent('MapModelBiologyNodeHelper'):Init()");
    EXPECT_EQ(Nodes(), c.nodes) << c.parts;
    engine::DestroyImmediate(SceneObject::Find("Boss"));
  }

  // Without children of its own the helper keeps the template's nodeChild and reads below it.
  SceneObject* root = Make("Boss");
  SceneObject* elsewhere = Make("Elsewhere");
  for (int i = 0; i < 4; ++i) Make("Part" + std::to_string(i), elsewhere);
  root->AddComponent<MapModelBiologyNodeHelper>()->nodeChild = elsewhere;
  Run("Boss:GetComponent('MapModelBiologyNodeHelper'):Init()");
  EXPECT_EQ(Nodes(), "Elsewhere Part0 Part1 Part2 Part3");
}

// The skill trial plays on the object's own animator: the state and the "Action" of each id.
TEST_F(MapModelBiologyNodeHelperTest, TheSkillTrialPlaysItsAnimation) {
  MapModelBiologyNodeHelper* helper = MakeModel(4);
  Run("Boss:GetComponent('MapModelBiologyNodeHelper'):TestBySkillPlayAnim(0)");  // no animator
  auto* animator = helper->GetSceneObject()->AddComponent<engine::Animator>();
  struct Case {
    int id;
    const char* state;
    int action;
  };
  const Case cases[] = {{1, "Walk", 1}, {2, "Attack", 3}, {3, "Idle", 4},
                        {0, "Idle", 0}, {4, "Idle", 0},   {-1, "Idle", 0}};
  for (const Case& c : cases) {
    Run("Boss:GetComponent('MapModelBiologyNodeHelper'):TestBySkillPlayAnim(" +
        std::to_string(c.id) + ")");
    EXPECT_EQ(animator->GetLayerState(0).name, c.state) << c.id;
    EXPECT_EQ(animator->GetInteger("Action"), c.action) << c.id;
  }
}

}  // namespace
