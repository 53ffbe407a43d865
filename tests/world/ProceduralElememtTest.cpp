/*
 * Checks how a map element picks a template for the zoom level, loads it, shows it and lets it go.
 * A zoom change or a return into sight only raises the update flag; the routine then takes the old
 * object down and requests the new one, which arrives some frames later. The script hears Init on
 * arrival, Destroy on removal and OnLodChanged when the template stays the same. Much of the
 * coverage lies in the gaps between these moments: destruction during a load, loss of sight, and
 * objects that are still fading.
 */
#include "world/objects/ProceduralElememt.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/QualityManager.h"
#include "overlays/AnimS_FadeSimple.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/cache/PrefabPool.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/StateActivatorComp.h"
#include "world/ElementTag.h"
#include "world/StreamedObjectFixture.h"

namespace {

using ElementCalls = std::vector<std::string>;
using world_objects_test::StreamedObjectFixture;

class ProceduralElememtTest : public StreamedObjectFixture {
 protected:
  // An element generated at the current level, its main object arrived.
  std::shared_ptr<world_objects_test::TestElement> Loaded() {
    // The level is 1 unless the test zoomed before, which gives the model; at level 2 it is the
    // icon. The arrival leaves an Init call in the list, so tests that look at later calls take
    // the list first.
    auto element = MakeElement();
    RunRoutine(*element);
    WaitLoaded(*element);
    return element;
  }
  // Moves real time on without a frame, as a long pause does.
  void PassRealTime(double seconds) { Clock().AdvanceMonotonic(seconds); }
};

TEST_F(ProceduralElememtTest, TheTemplateFollowsTheZoomLevelTheIconLevelAndShowFlagAlways) {
  struct Case {
    int level;
    int iconHoldLod;
    bool showFlagAlways;
    const char* prefab;
  };
  // Levels 0 and 1 use the model whatever the hold level is, as {1, 0} shows. From level 2 on the
  // icon is used while the level does not exceed the hold level, so {4, 4} has an icon and {2, 1}
  // has nothing. With ShowFlagAlways the icon stays beyond the hold level too, as in {5, 2}.
  const Case cases[] = {
      {0, 2, false, "ElemModel"}, {1, 2, false, "ElemModel"}, {2, 2, false, "ElemIcon"},
      {3, 2, false, ""},          {3, 2, true, "ElemIcon"},   {5, 2, true, "ElemIcon"},
      {2, 1, false, ""},          {1, 0, false, "ElemModel"}, {4, 4, false, "ElemIcon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " hold " << c.iconHoldLod
                                    << " always " << c.showFlagAlways);
    auto element = MakeElement();
    element->SetIconHoldLod(c.iconHoldLod);
    if (c.showFlagAlways) element->SetShowFlagAlways(true);
    // The flag is cleared after the setters, so that what is read below was raised by the template
    // choice alone.
    element->SetIsNeedUpate(false);
    element->CheckUpdatePrefabByLod(c.level);
    EXPECT_EQ(element->Prefab(), c.prefab);
    // A new element has no template, so choosing none is no change and raises no flag. The
    // conversion to std::string makes this a comparison of text and not of two pointers.
    EXPECT_EQ(element->IsNeedUpate(), std::string(c.prefab) != "") << "a change asks for work";
    element->SetIsNeedUpate(false);
    element->CheckUpdatePrefabByLod(c.level);
    EXPECT_FALSE(element->IsNeedUpate()) << "the same choice again changes nothing";
  }
}

TEST_F(ProceduralElememtTest, ConstructionCountsInstancesAndStartsDestroyedAsAnElement) {
  // The counter is shared by the whole process and other tests add to it, so only the difference
  // is compared.
  const int before = orvessa::ProceduralElememt::instanceMax;
  auto first = std::make_shared<orvessa::ProceduralElememt>();
  auto placed = std::make_shared<orvessa::ProceduralElememt>(kTileFive, kTileFive + 1000);
  EXPECT_EQ(orvessa::ProceduralElememt::instanceMax, before + 2);
  EXPECT_EQ(first->ElementType, orvessa::ElementTagType::Element);
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_EQ(placed->Key(), orvessa::ProceduralBase::MakeKey(kTileFive, kTileFive + 1000));
}

TEST_F(ProceduralElememtTest, AtLevelThreeAnElementShowsNothingUnlessShowFlagAlwaysKeepsItsIcon) {
  ASSERT_TRUE(packed_);
  ZoomTo(3);
  for (const bool always : {false, true}) {
    SCOPED_TRACE(always);
    auto element = MakeElement();
    if (always) element->SetShowFlagAlways(true);
    RunRoutine(*element);
    // Waiting counts a missing object as a failure, so it is done only for the element that should
    // load. The three frames that follow give a wrongly requested icon time to appear in the other
    // case.
    if (always) WaitLoaded(*element);
    StepFrames(3);
    EXPECT_EQ(element->IsLoaded(), always);
    EXPECT_EQ(NoteOf(element->GetMainObject()), always ? "icon" : "");
    EXPECT_EQ(TakeCalls(), always ? ElementCalls{"Init icon 3"} : ElementCalls{});
    EXPECT_FALSE(element->IsNeedUpate()) << "the routine's last step clears the flag";
  }
}

TEST_F(ProceduralElememtTest, ALoadedModelIsNamedPlacedTurnedTaggedAndToldInitOnce) {
  ASSERT_TRUE(packed_);
  auto element = MakeElement();
  // The angle and the parameters are set before any object exists; the element keeps them and
  // hands them on when the model arrives.
  element->SetYaw(90.0f);
  element->SetDynParams({{"iconEffect", "glow"}});
  RunRoutine(*element);
  EXPECT_TRUE(element->IsLoading()) << "the template comes through the queued road";
  ASSERT_TRUE(WaitLoaded(*element));
  engine::SceneObject* main = element->GetMainObject();
  EXPECT_EQ(main->GetName(), "Elem_165_165");
  EXPECT_FLOAT_EQ(main->GetTransform()->LocalPosition().x, 990.0f);
  EXPECT_FLOAT_EQ(main->GetTransform()->LocalPosition().z, 990.0f);
  EXPECT_NEAR(main->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_EQ(element->MainPrefab(), "ElemModel");
  // The box collider sits on an inactive child; it is found and tagged all the same.
  engine::SceneObject* body = main->GetTransform()->Find("Body")->GetSceneObject();
  const auto* tag = body->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ID(), 42);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Element);
  EXPECT_EQ(tag->Root(), main);
  EXPECT_EQ(TakeCalls(), ElementCalls{"Init model 1"});
  EXPECT_EQ(main->GetComponent<orvessa::DynmaicParamHandler>()->cacheParamsDict,
            (std::map<std::string, std::string>{{"iconEffect", "glow"}}));

  // Running the routine again with the same template keeps the object and calls nothing.
  element->SetIsNeedUpate(true);
  // The main object was made from the template that is still chosen, so the routine has nothing to
  // replace, even with the flag raised by hand.
  RunRoutine(*element);
  StepFrames(3);
  EXPECT_EQ(element->GetMainObject(), main);
  EXPECT_EQ(TakeCalls(), ElementCalls{});
}

TEST_F(ProceduralElememtTest, AnIconIsNotTurnedAndGetsItsStateAndTintedSprite) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto element = MakeElement();
  element->SetYaw(90.0f);
  element->SetIconState(3);
  element->SetDrawColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  RunRoutine(*element);
  ASSERT_TRUE(WaitLoaded(*element));
  engine::SceneObject* main = element->GetMainObject();
  // The same 90 degrees would turn a model; an icon ignores them.
  EXPECT_NEAR(main->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  EXPECT_EQ(main->GetComponent<orvessa::StateActivatorComp>()->state, 3);
  const auto* sprite = main->GetComponentInChildren<engine::SpriteRenderer>(true);
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.0f);
  EXPECT_NE(
      main->GetTransform()->Find("Sprite")->GetSceneObject()->GetComponent<orvessa::ElementTag>(),
      nullptr);
}

TEST_F(ProceduralElememtTest, ZoomingFromOneToTwoReplacesTheModelByTheIconWithoutOnLodChanged) {
  ASSERT_TRUE(packed_);
  auto element = Loaded();
  engine::Ref<engine::SceneObject> model(element->GetMainObject());
  EXPECT_EQ(TakeCalls(), ElementCalls{"Init model 1"});

  ZoomTo(2);
  // Refresh only picks the new template and raises the flag; the model stays until the routine
  // runs. OnLodChanged is left out because the object it would speak to is about to be replaced.
  element->Refresh(1, 2);
  EXPECT_TRUE(element->IsNeedUpate()) << "the world re-queues it";
  EXPECT_EQ(TakeCalls(), ElementCalls{});

  RunRoutine(*element);
  // The number is the level at the moment of the call, so a model that was announced with "Init
  // model 1" leaves with "Destroy model 2".
  EXPECT_EQ(TakeCalls(), ElementCalls{"Destroy model 2"}) << "the model goes when the routine runs";
  EXPECT_EQ(element->GetMainObject(), nullptr);
  Step();
  EXPECT_FALSE(model) << "at once, without a fade";
  ASSERT_TRUE(WaitLoaded(*element));
  EXPECT_EQ(NoteOf(element->GetMainObject()), "icon");
  EXPECT_EQ(TakeCalls(), ElementCalls{"Init icon 2"});
  // In sight: the icon fades in from transparent.
  const auto* sprite = element->GetMainObject()->GetComponentInChildren<engine::SpriteRenderer>();
  EXPECT_LT(sprite->GetColor().a, 1.0f);
}

TEST_F(ProceduralElememtTest, ARefreshThatKeepsTheTemplateTellsTheScriptOnLodChanged) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto element = Loaded();
  TakeCalls();
  // The icon is still right for level 2, so there is nothing for the routine to do, and the script
  // is told instead so that it can adapt the object it has.
  element->Refresh(2, 2);
  EXPECT_EQ(TakeCalls(), ElementCalls{"OnLodChanged 2 2"});
  EXPECT_FALSE(element->IsNeedUpate());
}

TEST_F(ProceduralElememtTest, ALevelWithoutTemplateFadesTheShownObjectOutAndDestroysTheElement) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto element = Loaded();
  engine::Ref<engine::SceneObject> icon(element->GetMainObject());
  TakeCalls();
  ZoomTo(3);
  element->Refresh(2, 3);
  RunRoutine(*element);
  EXPECT_EQ(TakeCalls(), ElementCalls{"Destroy icon 3"});
  EXPECT_FALSE(element->IsLoaded());
  EXPECT_FALSE(element->Generated());
  // The element has already let go of the icon, while the object lives on until its fade ends.
  // From here on only the Ref can follow it, and 15 frames are enough for the fade to finish.
  EXPECT_TRUE(icon) << "still fading out";
  StepFrames(15);
  EXPECT_FALSE(icon) << "back to the cache once faded";
}

TEST_F(ProceduralElememtTest,
       OutOfSightItHidesAtOnceAndIsDestroyedAtTheFirstSightTestAfterTenSeconds) {
  ASSERT_TRUE(packed_);
  auto element = Loaded();
  engine::SceneObject* main = element->GetMainObject();
  TakeCalls();
  element->ChangeInSight(false);
  EXPECT_FALSE(main->ActiveSelf());
  // The deadline is 10 s after leaving sight. The first sight test comes at 9.9 s and keeps the
  // object; another 0.2 s makes 10.1, but the object goes only with the next test, because no
  // timer watches the deadline.
  PassRealTime(9.9);
  element->ChangeInSight(false);
  EXPECT_TRUE(element->IsLoaded()) << "not yet 10 s";
  PassRealTime(0.2);
  EXPECT_TRUE(element->IsLoaded()) << "only a sight test compares the deadline";
  element->ChangeInSight(false);
  EXPECT_FALSE(element->IsLoaded());
  EXPECT_FALSE(element->Generated());
  EXPECT_EQ(TakeCalls(), ElementCalls{"Destroy model 1"});

  // Coming back into sight asks for generation.
  element->SetIsNeedUpate(false);
  // The long absence destroyed the element, so the return has to raise the flag that was just
  // cleared; otherwise the element would stay empty in full view.
  element->ChangeInSight(true);
  EXPECT_TRUE(element->IsNeedGenerate());
}

TEST_F(ProceduralElememtTest, LeavingReturningAndLeavingAgainKeepsTheFirstDeadline) {
  ASSERT_TRUE(packed_);
  auto element = Loaded();
  engine::SceneObject* main = element->GetMainObject();
  TakeCalls();
  element->ChangeInSight(false);
  PassRealTime(5.0);
  // Coming back shows the object but does not cancel the running deadline. Leaving again does not
  // set a new one either, or the object would still be there at the last check.
  element->ChangeInSight(true);
  EXPECT_TRUE(main->ActiveSelf());
  PassRealTime(1.0);
  element->ChangeInSight(false);
  PassRealTime(4.5);  // 10.5 s after it first left, 4.5 s after it left again
  element->ChangeInSight(false);
  EXPECT_FALSE(element->IsLoaded());
  EXPECT_EQ(TakeCalls(), ElementCalls{"Destroy model 1"});
}

TEST_F(ProceduralElememtTest, EnteringSightWhileGeneratedShowsTheOldObjectWithoutAFade) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto element = Loaded();
  engine::SceneObject* main = element->GetMainObject();
  StepFrames(15);  // the load's fade-in has ended
  const auto* sprite = main->GetComponentInChildren<engine::SpriteRenderer>();
  // The sprite has to be opaque first, otherwise the check at the end could not tell a new fade
  // from the rest of the load's own.
  ASSERT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
  element->ChangeInSight(false);
  element->SetIsNeedUpate(false);
  element->ChangeInSight(true);
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_EQ(element->GetMainObject(), main);
  EXPECT_FALSE(element->IsNeedUpate()) << "a generated element needs no new routine";
  Step();
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f) << "no fade";
}

TEST_F(ProceduralElememtTest, ALoadOutOfSightArrivesHiddenAndUnfaded) {
  ASSERT_TRUE(packed_);
  auto element = MakeElement();
  // The element is out of sight before the load is even requested, so it has to remember that and
  // keep the object inactive on arrival.
  element->ChangeInSight(false);
  RunRoutine(*element);
  ASSERT_TRUE(WaitLoaded(*element));
  EXPECT_FALSE(element->GetMainObject()->ActiveSelf());
}

TEST_F(ProceduralElememtTest, ALowQualityVariantIsLoadedOnceAndNotReloadedByLaterRuns) {
  ASSERT_TRUE(packed_);
  orvessa::QualityManager::SetEffectDetail(1);
  ZoomTo(2);
  auto element = Loaded();
  engine::SceneObject* main = element->GetMainObject();
  EXPECT_EQ(NoteOf(main), "icon low");
  // The loaded name differs from the chosen one, "ElemIcon". A routine that compared the two
  // directly would find a difference on every run and load the icon again and again, which the
  // loop below would show.
  EXPECT_EQ(element->MainPrefab(), "ElemIcon_low");
  EXPECT_EQ(TakeCalls(), ElementCalls{"Init icon low 2"});
  for (int run = 0; run < 3; ++run) {
    element->SetIsNeedUpate(true);
    RunRoutine(*element);
    StepFrames(3);
  }
  EXPECT_EQ(element->GetMainObject(), main);
  EXPECT_FALSE(element->IsLoading());
  EXPECT_EQ(TakeCalls(), ElementCalls{});
}

TEST_F(ProceduralElememtTest, ALoadThatCompletesAfterDestroyGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  const std::string pooledPath = "Prefabs/ElemPooled.prefab";
  // One instance made and returned, so the pool hands it out again at once.
  auto first = MakeElement("ElemPooled");
  RunRoutine(*first);
  ASSERT_TRUE(WaitLoaded(*first));
  first->Destroy();
  // One idle instance is the starting point. The second element takes it out and has to give it
  // back, so a count of 1 at the end means that it was not lost on the way.
  ASSERT_EQ(orvessa::PrefabPool::GetStackCount(pooledPath), 1);
  TakeCalls();

  auto element = MakeElement("ElemPooled");
  RunRoutine(*element);
  EXPECT_TRUE(element->IsLoading());
  // The load is still open even though an idle instance exists, because it is handed over with a
  // frame and none has passed. The script therefore hears neither Init nor Destroy for this
  // element.
  element->Destroy();
  StepFrames(3);
  EXPECT_FALSE(element->IsLoaded());
  EXPECT_EQ(orvessa::PrefabPool::GetStackCount(pooledPath), 1) << "the instance is pooled again";
  EXPECT_EQ(TakeCalls(), ElementCalls{});
}

TEST_F(ProceduralElememtTest, AnInstanceTheCacheHoldsIdleIsTakenAtTheFirstLateStep) {
  ASSERT_TRUE(packed_);
  auto first = MakeElement("ElemPooled");
  RunRoutine(*first);
  ASSERT_TRUE(WaitLoaded(*first));
  // The raw pointer stays valid after Destroy because this template is pooled: the instance is
  // kept idle, not deleted. The second element can thus be shown to receive the very same object,
  // switched on and named anew.
  engine::SceneObject* instance = first->GetMainObject();
  first->Destroy();
  TakeCalls();

  auto element = MakeElement("ElemPooled");
  RunRoutine(*element);
  Step();
  EXPECT_EQ(element->GetMainObject(), instance) << "the idle instance, within one frame";
  EXPECT_TRUE(instance->ActiveSelf());
  EXPECT_EQ(instance->GetName(), "Elem_165_165");
  EXPECT_EQ(TakeCalls(), ElementCalls{"Init pooled 1"});
}

TEST_F(ProceduralElememtTest, AMissingTemplateLeavesTheElementGeneratedWithoutMainObject) {
  ASSERT_TRUE(packed_);
  auto element = MakeElement("Missing");
  RunRoutine(*element);
  StepFrames(30);
  EXPECT_FALSE(element->IsLoaded());
  // Generated says that the routine has done its work, not that an object came of it. With the
  // update flag cleared as well, a missing template costs one failed load and not one per frame.
  EXPECT_TRUE(element->Generated());
  EXPECT_FALSE(element->IsNeedUpate()) << "not retried until something asks again";
  EXPECT_TRUE(log_.Contains("LoadMainObj failed, not loaded prefab:Prefabs/Missing.prefab!"));
  EXPECT_EQ(TakeCalls(), ElementCalls{});
}

TEST_F(ProceduralElememtTest, TemplateNamesThatLeaveTheAssetsAreRefusedBeforeTheCache) {
  ASSERT_TRUE(packed_);
  using namespace std::string_literals;
  // The s suffix keeps the whole of "Elem\0Model", zero byte included; as a plain C string it
  // would end at "Elem" and the case would not test what it should.
  for (const std::string& name :
       {"../Secret"s, "..\\Secret"s, "/Secret"s, "C:/Windows"s, "Elem\0Model"s}) {
    SCOPED_TRACE(name);
    // Clearing the log for each name makes the count of one below mean exactly one refusal for
    // that name.
    log_.Clear();
    auto element = MakeElement(name);
    RunRoutine(*element);
    EXPECT_FALSE(element->IsLoading()) << "nothing was asked of the cache";
    StepFrames(2);
    EXPECT_FALSE(element->IsLoaded());
    EXPECT_EQ(log_.CountContaining("refused the path"), 1);
    EXPECT_FALSE(log_.Contains("Load BundleLoader Failed"));
  }
}

TEST_F(ProceduralElememtTest, StopGenerateCancelsTheLoadAndFadesTheObjectOut) {
  ASSERT_TRUE(packed_);
  auto element = Loaded();
  TakeCalls();
  element->SetIsNeedUpate(true);
  // This opens a second load while the model is still shown, so that StopGenerate has both a
  // pending request and a visible object to deal with.
  element->LoadMainObj("ElemIcon");
  EXPECT_TRUE(element->IsLoading());
  element->StopGenerate();
  EXPECT_FALSE(element->IsLoading());
  EXPECT_FALSE(element->IsLoaded());
  EXPECT_EQ(TakeCalls(), ElementCalls{"Destroy model 1"});
  // A cancelled load that still came through would show up within these frames as a loaded element
  // and another Init call.
  StepFrames(5);
  EXPECT_FALSE(element->IsLoaded()) << "the cancelled icon never arrives";
  EXPECT_EQ(TakeCalls(), ElementCalls{});

  element->BeginGenerate();
  EXPECT_TRUE(element->Generated());
}

TEST_F(ProceduralElememtTest, ScriptsReachTheElementsMembersAndStatics) {
  // Nothing is loaded here, so the packed templates are not needed: CheckUpdatePrefabByLod only
  // chooses one. ShowFlagAlways can be written but reads as nil from Lua. The values come back in
  // the order of the return statement, and the 2 at the end is the type number of an element.
  const auto seen = testing_support::RunChunk(lua_, R"(
    local before = ProceduralElememt.instanceMax
    local e = ProceduralElememt.New(165000, 165000)
    e.ShowFlagAlways = true
    local flagReadsNil = e.ShowFlagAlways == nil
    local needs = e.IsNeedUpate
    e:CheckUpdatePrefabByLod(1)
    return ProceduralElememt.DestroyDelayTime, ProceduralElememt.instanceMax - before,
           flagReadsNil, needs, e.IsLoaded, e:GetMainObject() == nil, e.ElementType
  )");
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].AsNumber(), 10.0);
  EXPECT_EQ(seen[1].AsInteger(), 1);
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_TRUE(seen[3].AsBool());
  EXPECT_FALSE(seen[4].AsBool());
  EXPECT_TRUE(seen[5].AsBool());
  EXPECT_EQ(seen[6].AsInteger(), 2);
}

}  // namespace
