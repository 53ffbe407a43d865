/*
 * Checks how layers pass from a group to the members that joined it. Members join during the first
 * frame after a window opens, so the tests call Open() and then Step() before they look at
 * members. From then on SetActiveLayer() pushes a layer to the current members, ChangeLayer()
 * moves one member directly, and enabling or disabling a member makes it join or leave. The last
 * test stands apart and compares the numbers in EngineLayerDef with the sample game's settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameSettings.h"
#include "platform/engine/core/LayerMask.h"
#include "ui/layers/EngineLayerDef.h"
#include "ui/layers/LayerTemplateFixture.h"
#include "ui/layers/WindowLayerCtrl.h"
#include "ui/layers/WindowLayerGroup.h"

namespace orvessa_testing {
namespace {

using orvessa::EngineLayerDef;
using orvessa::WindowLayerCtrl;
using orvessa::WindowLayerGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using WindowLayerGroupTest = LayerTemplateFixture;

// One window template and the layers expected in it. Some objects that must stay untouched are
// listed too, with the layer the template gave them.
struct JoinCase {
  const char* name;
  const char* root;
  // Object path below the root ("" for the root) and the layer it has after the first frame.
  std::vector<std::pair<std::string, int>> layers;
};

TEST_F(WindowLayerGroupTest, MembersTakeTheLayerOfTheNearestGroupOrTheirDefaultOnTheFirstFrame) {
  // In the first case Mesh and Bone move to 18 through Model's handleChildren, while Icon keeps 3
  // because Badge moves its own object alone; the group's own object keeps 5. In the third, Model
  // meets Panel's group first and gets 21, Outer finds Win's 11, and Self takes 8 from the group
  // beside it.
  const std::vector<JoinCase> cases = {
      {"a group's layer reaches every descendant of a member handling its children",
       R"({"name": "Win", "layer": 5,
           "components": [{"type": "WindowLayerGroup", "fields": {"activeLayer": 18}}],
           "children": [
             {"name": "Model", "components": [
                {"type": "WindowLayerCtrl", "fields": {"handleChildren": true}}],
              "children": [{"name": "Mesh", "layer": 3, "children": [{"name": "Bone"}]}]},
             {"name": "Badge", "components": [{"type": "WindowLayerCtrl"}],
              "children": [{"name": "Icon", "layer": 3}]}]})",
       {{"", 5},
        {"Model", 18},
        {"Model/Mesh", 18},
        {"Model/Mesh/Bone", 18},
        {"Badge", 18},
        {"Badge/Icon", 3}}},
      {"without a group a member takes its default layer, UI unless set",
       R"({"name": "Loose", "children": [
             {"name": "Plain", "components": [{"type": "WindowLayerCtrl"}]},
             {"name": "Hidden", "components": [
                {"type": "WindowLayerCtrl", "fields": {"defaultLayer": 8}}]}]})",
       {{"", 0}, {"Plain", 5}, {"Hidden", 8}}},
      {"the nearest group decides, and a group on the member's own object is the nearest",
       R"({"name": "Win", "components": [
             {"type": "WindowLayerGroup", "fields": {"activeLayer": 11}}],
           "children": [
             {"name": "Panel", "components": [
                {"type": "WindowLayerGroup", "fields": {"activeLayer": 21}}],
              "children": [{"name": "Model", "components": [{"type": "WindowLayerCtrl"}]}]},
             {"name": "Self", "components": [
                {"type": "WindowLayerGroup", "fields": {"activeLayer": 8}},
                {"type": "WindowLayerCtrl"}]},
             {"name": "Outer", "components": [{"type": "WindowLayerCtrl"}]}]})",
       {{"Panel/Model", 21}, {"Self", 8}, {"Outer", 11}}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* window = Open(c.root);
    ASSERT_NE(window, nullptr);
    // The members look for their group in this frame, so layers read before it would still be the
    // template's.
    Step();
    for (const auto& [path, layer] : c.layers) {
      EXPECT_EQ(LayerOf(*window, path), layer) << "at '" << path << "'";
    }
  }
  EXPECT_THAT(log_.Warnings(), IsEmpty());
}

const char* const kWindow = R"({"name": "Win", "components": [{"type": "WindowLayerGroup"}],
  "children": [
    {"name": "Model", "components": [
       {"type": "WindowLayerCtrl", "fields": {"handleChildren": true}}],
     "children": [{"name": "Mesh"}]},
    {"name": "Badge", "components": [{"type": "WindowLayerCtrl"}]}]})";

TEST_F(WindowLayerGroupTest, AGroupMovesItsPresentMembersAndADisabledMemberRejoinsWhenEnabled) {
  engine::SceneObject* window = Open(kWindow);
  ASSERT_NE(window, nullptr);
  Step();
  auto* group = window->GetComponent<WindowLayerGroup>();
  auto* model = Child(*window, "Model")->GetComponent<WindowLayerCtrl>();
  auto* badge = Child(*window, "Badge")->GetComponent<WindowLayerCtrl>();
  // ElementsAre checks the order as well: Model comes before Badge, as in the template.
  EXPECT_THAT(group->controllers(), ElementsAre(model, badge));
  EXPECT_EQ(badge->attached(), group);
  EXPECT_TRUE(badge->inited());
  EXPECT_EQ(badge->trans(), badge->GetTransform());

  group->SetActiveLayer(EngineLayerDef::CachedNoDraw);
  // Mesh has no component of its own; it follows Model because handleChildren is on.
  EXPECT_EQ(LayerOf(*window, "Model/Mesh"), 8);
  EXPECT_EQ(LayerOf(*window, "Badge"), 8);

  // A disabled member leaves and stays where it was while the group moves on.
  badge->SetEnabled(false);
  EXPECT_EQ(badge->attached(), nullptr);
  group->SetActiveLayer(EngineLayerDef::ModOnUI);
  EXPECT_EQ(LayerOf(*window, "Badge"), 8);
  EXPECT_EQ(LayerOf(*window, "Model"), 11);
  // Rejoining takes the group's present layer at once, with no frame in between: Badge goes from 8
  // to 11.
  badge->SetEnabled(true);
  EXPECT_EQ(badge->attached(), group);
  EXPECT_EQ(LayerOf(*window, "Badge"), 11);

  // A destroyed member is skipped and dropped.
  engine::DestroyImmediate(model);
  // The destroyed member was a component; its object is still in the scene on layer 11, where the
  // group's move to 5 no longer reaches it.
  group->SetActiveLayer(EngineLayerDef::UI);
  EXPECT_THAT(group->controllers(), ElementsAre(badge));
  EXPECT_EQ(LayerOf(*window, "Badge"), 5);
  EXPECT_EQ(LayerOf(*window, "Model"), 11);
  EXPECT_THAT(log_.Warnings(), IsEmpty());
}

TEST_F(WindowLayerGroupTest, AnObjectAlreadyOnTheLayerStopsTheChangeBeforeItsDescendants) {
  engine::SceneObject* window = Open(kWindow);
  ASSERT_NE(window, nullptr);
  Step();
  auto* model = Child(*window, "Model")->GetComponent<WindowLayerCtrl>();
  // Model is on 5 since the first frame. Asking for 5 again stops at Model, so Mesh keeps 3;
  // asking for 14 changes Model and then carries on to Mesh.
  Child(*window, "Model/Mesh")->SetLayer(3);
  model->ChangeLayer(EngineLayerDef::UI);
  EXPECT_EQ(LayerOf(*window, "Model/Mesh"), 3);
  model->ChangeLayer(EngineLayerDef::Effect);
  EXPECT_EQ(LayerOf(*window, "Model"), 14);
  EXPECT_EQ(LayerOf(*window, "Model/Mesh"), 14);
}

TEST_F(WindowLayerGroupTest, ASecondRegistrationWarnsAndNullMembersAndUnknownLayersChangeNothing) {
  engine::SceneObject* window = Open(kWindow);
  ASSERT_NE(window, nullptr);
  Step();
  auto* group = window->GetComponent<WindowLayerGroup>();
  auto* badge = Child(*window, "Badge")->GetComponent<WindowLayerCtrl>();
  // Badge joined in the first frame, so this second registration is refused with a warning and the
  // list keeps its two members.
  group->Regsiter(badge);
  EXPECT_THAT(log_.Warnings(),
              ElementsAre("Regsiter failed, group:" + window->GetName() + " dest Badge"));
  group->Regsiter(nullptr);
  group->UnRegsiter(nullptr);
  EXPECT_EQ(group->controllers().size(), 2u);

  log_.Clear();
  // The casts make numbers that are not layers of the project. Both calls warn and keep the old
  // layer: the group stays on UI and Badge on 5.
  group->SetActiveLayer(static_cast<EngineLayerDef>(25));
  badge->ChangeLayer(static_cast<EngineLayerDef>(-1));
  EXPECT_EQ(group->ActiveLayer(), EngineLayerDef::UI);
  EXPECT_EQ(LayerOf(*window, "Badge"), 5);
  EXPECT_THAT(log_.Warnings(),
              ElementsAre("WindowLayerGroup: there is no layer 25 (on '" + window->GetName() + "')",
                          "WindowLayerCtrl: there is no layer -1 (on 'Badge')"));

  // A template naming a layer the project does not have keeps the default.
  log_.Clear();
  engine::SceneObject* bad = Open(R"({"name": "Bad", "components": [
      {"type": "WindowLayerGroup", "fields": {"activeLayer": 30}}]})");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->GetComponent<WindowLayerGroup>()->ActiveLayer(), EngineLayerDef::UI);
  EXPECT_TRUE(log_.Contains("WindowLayerGroup: there is no layer 30 (on 'Bad')"));
}

// The layer names the sample game gives the engine carry the numbers the code uses.
TEST(EngineLayerDefTest, TheSampleGamesLayerNamesHaveTheProjectsNumbers) {
  std::string error;
  const auto settings = orvessa::app::LoadGameSettings(ORVESSA_SAMPLE_GAME, error);
  // A failed load ends the test here, before a name is set, so there is nothing to reset on that
  // path.
  ASSERT_TRUE(settings) << error;
  for (const auto& [layer, name] : settings->layerNames)
    engine::LayerMask::SetLayerName(layer, name);
  const std::vector<std::pair<const char*, EngineLayerDef>> cases = {
      {"UI", EngineLayerDef::UI},
      {"Cached No Draw", EngineLayerDef::CachedNoDraw},
      {"ModOnUI", EngineLayerDef::ModOnUI},
      {"ModOnUI2", EngineLayerDef::ModOnUI2},
      {"ModOnUI3", EngineLayerDef::ModOnUI3},
      {"Unit", EngineLayerDef::Unit},
      {"Ground", EngineLayerDef::Ground},
      {"Effect", EngineLayerDef::Effect},
      {"Hot", EngineLayerDef::Hot},
      {"Missile", EngineLayerDef::Missile},
      {"GUIDE", EngineLayerDef::GUIDE},
      {"Trees", EngineLayerDef::Trees},
  };
  for (const auto& [name, layer] : cases) {
    EXPECT_EQ(engine::LayerMask::NameToLayer(name), static_cast<int>(layer)) << name;
  }
  // The names are set through static functions and would outlive this test; the reset keeps them
  // away from later ones. The checks above are non-fatal, so a mismatch still gets here.
  engine::LayerMask::Reset();
}

}  // namespace
}  // namespace orvessa_testing
