/*
 * Runs the developer probes as components on scene objects and checks what they report or change.
 * Some are driven by frames through Step(), others by Lua calls, and objects made with Make are
 * reached in scripts as globals of the same name. Results come back by three ways: the Lua table
 * `said`, the captured log, and the components' own fields. The ticker probe keeps its messages
 * and index in statics, which the fixture resets after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "device/devtest/TestActMonitor.h"
#include "device/devtest/TestDepthModifer.h"
#include "device/devtest/TestMarqueeHelper2.h"
#include "device/devtest/TestRendQueue.h"
#include "device/devtest/TestTipData.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/MarqueeHelper2.h"

namespace orvessa_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The developer probes over the real scripts: the script log ("printd") is collected in
// `said`.
class DevProbes : public ScriptFixture {
 protected:
  // Installed before a test adds a probe, so that lines written as early as Awake are collected.
  DevProbes() { Run("said = {}  function printd(text) said[#said + 1] = text end"); }
  // Without the reset, the index and the replaced messages of one ticker test would carry into the
  // next, which expects an index of 0.
  ~DevProbes() override { orvessa::TestMarqueeHelper2::ResetStatics(); }

  std::vector<std::string> Said() {
    std::vector<std::string> lines;
    const lua::LuaTable table = Global("said").AsTable();
    // Lua arrays start at 1, so the loop runs up to and including the length.
    for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
    return lines;
  }
  // A mesh renderer on a new object under `parent`, drawing with a material of render queue
  // `queue` on the "Diffuse" shader (queue 2000).
  engine::MeshRenderer* MakeRenderer(const std::string& name, engine::SceneObject* parent,
                                     int queue) {
    auto* renderer = Make(name, parent)->AddComponent<engine::MeshRenderer>();
    engine::Material* material = engine::Material::Create(engine::Shader::Find("Diffuse"));
    // Sets the queue on the material and leaves the shader's own at 2000, so a report can show the
    // two apart.
    material->SetRenderQueue(queue);
    renderer->SetSharedMaterial(engine::Ref<engine::Material>(material));
    return renderer;
  }
};

TEST_F(DevProbes, TheLifeCycleProbeWritesItsFiveMomentsWithoutAFifth) {
  engine::SceneObject* probe = Make("Probe");
  // Placed before the component is added, because the Awake line already prints the position.
  probe->GetTransform()->SetLocalPosition({1, 2, 3});
  probe->AddComponent<orvessa::TestActMonitor>();
  // Start belongs to the first frame, so without this step its line would be missing.
  Step();
  probe->SetActive(false);
  // The object is already inactive, so destroying it adds no second OnDisable line. ElementsAre
  // would fail on an extra one.
  engine::DestroyImmediate(probe);
  EXPECT_THAT(
      Said(),
      ElementsAre("#1 Awake Probe (1.00, 2.00, 3.00)", "#2 OnEnable Probe (1.00, 2.00, 3.00)",
                  "#3 Start Probe (1.00, 2.00, 3.00)", "#4 OnDisable Probe (1.00, 2.00, 3.00)",
                  "#6 OnDestroy Probe (1.00, 2.00, 3.00)"));
}

// Only the probe's object and its active children are reported; "Test1" walks every probe of
// the loaded scenes, and with none prints nothing.
TEST_F(DevProbes, TheRenderQueueProbeReportsTheActiveRenderersOnly) {
  Run("Helper.SetGameConfig({ Test1 = true })");
  // Reports begin with "--", so its absence means that nothing was reported.
  EXPECT_FALSE(log_.Contains("--")) << "no probe in the scenes";

  engine::SceneObject* probe = Make("Probe");
  probe->AddComponent<orvessa::TestRendQueue>();
  MakeRenderer("Own", probe, 2450);
  engine::SceneObject* shown = Make("Shown", probe);
  MakeRenderer("Deep", shown, 3100);
  MakeRenderer("Hidden", probe, 2999)->GetSceneObject()->SetActive(false);
  // The renderer below this object is active itself; it is left out because its parent is not.
  engine::SceneObject* off = Make("Off", probe);
  MakeRenderer("UnderOff", off, 3000);
  off->SetActive(false);

  // Sends the same value as the first call, and the walk still runs: it answers the call, not a
  // change of the setting.
  Run("Helper.SetGameConfig({ Test1 = true })");
  // Name and queue, then the queue again after q2, then the shader's queue after qs.
  EXPECT_TRUE(log_.Contains("--Own:2450 q2:2450 qs:2000"));
  EXPECT_TRUE(log_.Contains("--Deep:3100 q2:3100 qs:2000"));
  EXPECT_FALSE(log_.Contains("--Hidden:"));
  EXPECT_FALSE(log_.Contains("--UnderOff:"));
}

TEST_F(DevProbes, TheSortingProbeTouchesTheRenderersOnlyWhenTheOrderChanges) {
  engine::SceneObject* root = Make("Depth");
  auto* depth = root->AddComponent<orvessa::TestDepthModifer>();
  engine::MeshRenderer* own = MakeRenderer("OwnMesh", root, 2000);
  engine::MeshRenderer* hidden = MakeRenderer("HiddenMesh", root, 2000);
  hidden->GetSceneObject()->SetActive(false);
  auto* sprite = Make("Sprite", root)->AddComponent<engine::SpriteRenderer>();

  // 7 and 8 differ from each other and from the probe's order, so a write by the probe would show
  // in at least one of them.
  own->SetSortingOrder(7);
  sprite->SetSortingOrder(8);
  StepFrames(3);
  EXPECT_EQ(own->GetSortingOrder(), 7) << "nextOrder equals order: nothing is touched";
  EXPECT_EQ(sprite->GetSortingOrder(), 8);

  Run("Depth:GetComponent('TestDepthModifer').nextOrder = 42");
  Step();
  // The probe takes nextOrder over into order, which ends the difference and with it the writing
  // until nextOrder changes again.
  EXPECT_EQ(depth->order, 42);
  EXPECT_EQ(own->GetSortingOrder(), 42);
  EXPECT_EQ(sprite->GetSortingOrder(), 42);
  EXPECT_EQ(hidden->GetSortingOrder(), 0) << "an inactive child keeps its order";

  // Changed behind the probe's back: order and nextOrder are both 42 now, so the 5 is left alone.
  own->SetSortingOrder(5);
  StepFrames(2);
  EXPECT_EQ(own->GetSortingOrder(), 5) << "given once per change";
}

// A ticker with its clipping area and a slot template coloured orange; its first frame makes
// the slots.
TEST_F(DevProbes, TheTickerProbePlaysTheThreeMessagesInTurnOnceEach) {
  engine::SceneObject* ticker = Make("News");
  engine::SceneObject* area = Make("Area", ticker);
  auto* areaRect = area->AddComponent<engine::ui::RectTransform>();
  areaRect->SetSizeDelta({800.0f, 40.0f});
  engine::SceneObject* item = Make("Item", area);
  item->AddComponent<engine::ui::RectTransform>();
  auto* text = item->AddComponent<engine::ui::Text>();
  text->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
  // Keeps the template's own animation from starting by itself.
  item->AddComponent<orvessa::Anim_MarqueeText>()->PlayOnStart = false;
  auto* helper = ticker->AddComponent<orvessa::MarqueeHelper2>();
  helper->itemTemplate = text;
  helper->clonedParent = areaRect;
  Make("Probe")->AddComponent<orvessa::TestMarqueeHelper2>()->target = helper;
  // The slots have to exist before the probe plays into the ticker, so this frame comes before the
  // script.
  Step();

  // Four calls over three messages, so the last one shows the turn starting again with the first.
  Run("local probe = Probe:GetComponent('TestMarqueeHelper2') for i = 1, 4 do probe:TryPlay() end");
  // A reference to the helper's own list, so the messages queued further down appear in it too.
  const auto& messages = helper->messageList();
  ASSERT_EQ(messages.size(), 4u);
  const auto& texts = orvessa::TestMarqueeHelper2::UnitTestStr;
  // Copies the strings, since `texts` refers to the static that a script replaces below.
  const std::string expected[] = {texts[0], texts[1], texts[2], texts[0]};
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i]->content, expected[i]) << i;
    // The colour comes from the template's text and is not set by the probe.
    EXPECT_EQ(messages[i]->color, engine::Color(1.0f, 0.5f, 0.0f, 1.0f)) << i;
    EXPECT_EQ(messages[i]->loopCount, 1) << i;
    EXPECT_TRUE(messages[i]->onShownAction.IsEmpty()) << i;
  }
  // The index names the next message: 0, 1, 2, back to 0, and 1 after the fourth call.
  EXPECT_EQ(Run("return TestMarqueeHelper2.UnitTestIndex")[0].AsInteger(), 1);
  // Index 3 in Lua is texts[2] in C++.
  EXPECT_EQ(Run("return TestMarqueeHelper2.UnitTestStr[3]")[0].AsString(),
            "Our base is under the attacke. move troop to help.");

  // Scripts may put messages of their own; the turn then runs over them.
  Run(R"(
    TestMarqueeHelper2.UnitTestStr = {'north', 'south'}
    local probe = Probe:GetComponent('TestMarqueeHelper2')
    for i = 1, 3 do probe:TryPlay() end
  )");
  ASSERT_EQ(messages.size(), 7u);
  // The index was 1, which is "south" in the new list of two; then it wraps to 0 for "north" and
  // returns to 1.
  EXPECT_EQ(messages[4]->content, "south") << "the index goes on from where it was";
  EXPECT_EQ(messages[5]->content, "north");
  EXPECT_EQ(messages[6]->content, "south");
}

TEST_F(DevProbes, TheTickerProbeQueuesNothingWithoutItsTicker) {
  Make("Probe")->AddComponent<orvessa::TestMarqueeHelper2>();
  Run("Probe:GetComponent('TestMarqueeHelper2'):TryPlay()");
  // A call without a target does not use up a turn.
  EXPECT_EQ(orvessa::TestMarqueeHelper2::UnitTestIndex, 0);
}

// The warning goes to the framework's warning level, which writes nowhere: what shows is the
// position the note records at each move.
TEST_F(DevProbes, TheTipNoteFollowsEachMoveOnceWatchingAndRunsItsAction) {
  engine::SceneObject* tip = Make("Tip");
  tip->GetTransform()->SetLocalPosition({1, 0, 0});
  auto* note = tip->AddComponent<orvessa::TestTipData>();
  Run(R"(
    local note = Tip:GetComponent('TestTipData')
    ran = 0
    note:DoAttachAction()
    note.action = function() ran = ran + 1 end
    note:DoAttachAction()
    note.action = nil
    note:DoAttachAction()
  )");
  // Three calls, but an action was set for the second alone; with none set, the call does nothing
  // and raises no error.
  EXPECT_EQ(Global("ran").AsInteger(), 1);
  tip->GetTransform()->SetLocalPosition({2, 0, 0});
  Step();
  // The move to (2, 0, 0) and a whole frame leave pos at its zero default, because nothing has
  // started the watching.
  EXPECT_EQ(note->pos, engine::Vector3()) << "not watching yet";
  EXPECT_EQ(note->tran.Get(), nullptr);

  Run("Tip:GetComponent('TestTipData'):MontionPos()");
  EXPECT_EQ(note->tran.Get(), tip->GetTransform());
  // MontionPos records the current position at once, before a further frame or move.
  EXPECT_EQ(note->pos, engine::Vector3(2, 0, 0));
  tip->GetTransform()->SetLocalPosition({3, 4, 0});
  Step();
  // From here on, a move reaches pos with the next frame and needs no further call.
  EXPECT_EQ(Run("return Tip:GetComponent('TestTipData').pos.y")[0].AsNumber(), 4.0);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace orvessa_testing
