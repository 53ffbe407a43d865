/*
 * Checks when component callbacks run and in what order, along with destruction, messages, delayed
 * calls and lookups. Recorder components append lines such as "a:wake" to one static journal, and
 * a test acts, perhaps steps the player, and then compares the whole journal. Because the
 * comparison is exact, a callback that is missing, extra or out of order fails the test. Many
 * tests clear the journal after setup or turn off tick recording, so that only the lines under
 * test remain.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::PlayerFixture {
 protected:
  LifecycleTest() { Journal().clear(); }
  static std::vector<std::string>& Journal() { return Recorder::Journal(); }

  // Activity is set before the component is added. With active false nothing is called during the
  // add, and wake waits until the object is activated.
  static Recorder* MakeRecorder(const std::string& name, bool active = true) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(active);
    return object->AddComponent<Recorder>();
  }
};

// The action takes the base fixture because the derived one is declared only below. Cases that
// need to step frames cast it down, which is valid because Run() passes a LifecyclePhaseOrder.
struct PhaseCase {
  const char* name;
  std::function<void(LifecycleTest&)> act;
  std::vector<std::string> expected;
};

// The using declarations make protected fixture members public, so that the lambdas in the case
// table, which are outside the class, can call them.
class LifecyclePhaseOrder : public LifecycleTest, public testing::WithParamInterface<PhaseCase> {
 public:
  void Run() { GetParam().act(*this); }
  using LifecycleTest::MakeRecorder;
  using LifecycleTest::StepFrames;
};

TEST_P(LifecyclePhaseOrder, CallbacksComeInOrder) {
  Run();
  EXPECT_THAT(Journal(), ElementsAreArray(GetParam().expected));
}

const PhaseCase kPhaseCases[] = {
    {"WakeAndEnableRunInsideAdd",
     [](LifecycleTest&) { LifecyclePhaseOrder::MakeRecorder("a"); },
     {"a:wake", "a:enable"}},
    {"WakeWaitsForActivation",
     [](LifecycleTest&) {
       Recorder* recorder = LifecyclePhaseOrder::MakeRecorder("a", false);
       // A marker line: callbacks before it ran during the add, those after it during the
       // activation.
       Recorder::Journal().push_back("added");
       recorder->GetSceneObject()->SetActive(true);
     },
     {"added", "a:wake", "a:enable"}},
    {"DisabledBehaviourWakesButDoesNotEnable",
     [](LifecycleTest&) {
       SceneObject* object = SceneObject::Create("a");
       object->SetActive(false);
       Recorder* recorder = object->AddComponent<Recorder>();
       // Switched off while the object is still inactive, so the later activation wakes the
       // component but has no enable to report.
       recorder->SetEnabled(false);
       object->SetActive(true);
     },
     {"a:wake"}},
    {"StartComesBeforeTheFirstTick",
     [](LifecycleTest& test) {
       LifecyclePhaseOrder::MakeRecorder("a");
       static_cast<LifecyclePhaseOrder&>(test).StepFrames(2);
     },
     // Fixed steps run before starts, so the first fixed step comes in the second frame.
     {"a:wake", "a:enable", "a:start", "a:tick", "a:late", "a:fixed", "a:tick", "a:late"}},
    {"EnabledDuringTickStartsNextFrame",
     [](LifecycleTest& test) {
       Recorder* first = LifecyclePhaseOrder::MakeRecorder("a");
       first->recordTicks = false;
       first->onTick = [](Recorder&) {
         // The tick runs in both frames, and the flag keeps the second from creating another "b".
         static bool once = false;
         if (once) return;
         once = true;
         // Wake and enable of "b" run inside this call, in the middle of the tick of "a", while
         // its start is left for later.
         Recorder* second = LifecyclePhaseOrder::MakeRecorder("b");
         second->recordTicks = false;
       };
       static_cast<LifecyclePhaseOrder&>(test).StepFrames(2);
     },
     {"a:wake", "a:enable", "a:start", "b:wake", "b:enable", "b:start"}},
    {"DisableComesBeforeDestroy",
     [](LifecycleTest&) {
       Recorder* recorder = LifecyclePhaseOrder::MakeRecorder("a");
       engine::DestroyImmediate(recorder->GetSceneObject());
     },
     {"a:wake", "a:enable", "a:disable", "a:destroy"}},
    {"DeferredDestroyRunsAfterLateTick",
     [](LifecycleTest& test) {
       Recorder* recorder = LifecyclePhaseOrder::MakeRecorder("a");
       recorder->onTick = [](Recorder& self) {
         // Destroy only schedules the removal. The object still reads as alive on the next line
         // and gets its late tick before disable and destroy.
         engine::Destroy(self.GetSceneObject());
         Recorder::Journal().push_back(self.IsAlive() ? "alive" : "gone");
       };
       static_cast<LifecyclePhaseOrder&>(test).StepFrames(2);
     },
     {"a:wake", "a:enable", "a:start", "a:tick", "alive", "a:late", "a:disable", "a:destroy"}},
    {"DeactivatingTheParentDisablesTheChild",
     [](LifecycleTest&) {
       Recorder* parent = LifecyclePhaseOrder::MakeRecorder("p");
       Recorder* child = LifecyclePhaseOrder::MakeRecorder("c");
       child->GetTransform()->SetParent(parent->GetTransform());
       // The child's own active flag is untouched. It is disabled because its parent is inactive
       // and comes back with it, the parent's callback running first each time.
       parent->GetSceneObject()->SetActive(false);
       parent->GetSceneObject()->SetActive(true);
     },
     {"p:wake", "p:enable", "c:wake", "c:enable", "c:parent", "p:disable", "c:disable", "p:enable",
      "c:enable"}},
    {"ParentingUnderAnInactiveObjectDisables",
     [](LifecycleTest&) {
       Recorder* parent = LifecyclePhaseOrder::MakeRecorder("p", false);
       Recorder* child = LifecyclePhaseOrder::MakeRecorder("c");
       // The parent has never been active, so it adds no lines. The child hears of its new parent
       // before it is disabled.
       child->GetTransform()->SetParent(parent->GetTransform());
     },
     {"c:wake", "c:enable", "c:parent", "c:disable"}},
    {"DisabledBeforeStartStartsWhenEnabledAgain",
     [](LifecycleTest& test) {
       Recorder* recorder = LifecyclePhaseOrder::MakeRecorder("a");
       recorder->recordTicks = false;
       // Disabled before its first frame, the component misses that frame's starts. The start is
       // kept pending, not lost, and runs once after it is enabled again.
       recorder->SetEnabled(false);
       static_cast<LifecyclePhaseOrder&>(test).StepFrames(1);
       recorder->SetEnabled(true);
       static_cast<LifecyclePhaseOrder&>(test).StepFrames(1);
     },
     {"a:wake", "a:enable", "a:disable", "a:enable", "a:start"}},
};

// GoogleTest builds the test name from this string, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecyclePhaseOrder, testing::ValuesIn(kPhaseCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(LifecycleTest, DestroyedObjectReadsAsNone) {
  Recorder* recorder = MakeRecorder("a");
  engine::Ref<SceneObject> object(recorder->GetSceneObject());
  engine::Ref<Recorder> component(recorder);
  // Only the object is destroyed, yet the reference to its component must read as empty too.
  engine::Destroy(object.Get());
  EXPECT_TRUE(object);  // usable until the destroy phase
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
  EXPECT_EQ(SceneObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentDuringTicksSkipsItsTick) {
  Recorder* a = MakeRecorder("a");
  Recorder* b = MakeRecorder("b");
  a->recordTicks = false;
  b->recordTicks = false;
  // Gets past the starts, and past the first frame, which has no fixed step.
  Step();
  Journal().clear();
  b->recordTicks = true;
  // "a" ticks before "b", so "b" is gone before its turn. Its fixed step had already run earlier
  // in the same frame, hence "b:fixed" in the result.
  a->onTick = [b](Recorder&) { engine::DestroyImmediate(b); };
  Step();
  EXPECT_THAT(Journal(), ElementsAre("b:fixed", "b:disable", "b:destroy"));  // no tick
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
  SceneObject* object = SceneObject::Create("a");
  // The call is refused with a log entry, and the object keeps its transform.
  engine::DestroyImmediate(object->GetTransform());
  EXPECT_TRUE(object->GetTransform()->IsAlive());
  EXPECT_TRUE(log_.Contains("Transform"));
}

TEST_F(LifecycleTest, NoticesReachLiveComponents) {
  Recorder* active = MakeRecorder("a");
  Recorder* inactive = MakeRecorder("b", false);
  active->recordTicks = inactive->recordTicks = false;
  Step();
  Journal().clear();
  Player().SetPaused(true);
  Player().SetFocused(false);
  Player().NotifyQuit();
  // A repeated quit notice is dropped: the journal holds a single "a:quit". "b" is inactive and
  // hears nothing.
  Player().NotifyQuit();
  EXPECT_THAT(Journal(), ElementsAre("a:pause", "a:blur", "a:quit"));
}

TEST_F(LifecycleTest, MessagesByName) {
  Recorder* recorder = MakeRecorder("a");
  Journal().clear();
  recorder->GetSceneObject()->SendMessage("Ping");
  // The false argument says that no receiver is needed, so the miss is silent. The same call
  // without it logs an error.
  recorder->GetSceneObject()->SendMessage("Nobody", {}, false);
  EXPECT_TRUE(log_.Errors().empty());
  recorder->GetSceneObject()->SendMessage("Nobody");
  EXPECT_THAT(Journal(), ElementsAre("a:ping"));
  // ASSERT, not EXPECT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("Nobody"), std::string::npos);
}

TEST_F(LifecycleTest, AReceiverMayDestroyTheComponentsAfterIt) {
  SceneObject* object = SceneObject::Create("a");
  Recorder* first = object->AddComponent<Recorder>();
  Recorder* second = object->AddComponent<Recorder>();
  Journal().clear();
  engine::Ref<Recorder> later(second);
  // The first receiver destroys the second while the message is still being delivered, so delivery
  // must skip the component that is gone. The reference then reads as empty, which keeps the
  // second ping from destroying it again.
  first->onPing = [later](Recorder&) {
    if (later) engine::DestroyImmediate(later.Get());
  };
  object->SendMessage("Ping");
  object->BroadcastMessage("Ping");
  EXPECT_THAT(Journal(), ElementsAre("a:ping", "a:disable", "a:destroy", "a:ping"));
}

TEST_F(LifecycleTest, DelayedCallsRunLaterAndCanBeCancelled) {
  Recorder* recorder = MakeRecorder("a");
  recorder->recordTicks = false;
  Journal().clear();
  // Even with no delay the call waits for the next step, where it comes after the component's
  // start.
  recorder->Invoke("Ping", 0.0f);
  EXPECT_TRUE(Journal().empty());  // never inside the scheduling call
  Step();
  EXPECT_THAT(Journal(), ElementsAre("a:start", "a:ping"));

  Journal().clear();
  recorder->InvokeRepeating("Ping", 0.05f, 0.1f);
  StepFrames(3);  // t reaches 0.08: first call at 0.05 + 0.02 = 0.06 (due at 0.07)
  EXPECT_THAT(Journal(), ElementsAre("a:ping"));
  EXPECT_TRUE(recorder->IsInvoking("Ping"));
  recorder->CancelInvoke("Ping");
  // Ten frames of 0.02 make 0.2 seconds, twice the repeat interval, so a call that had survived
  // the cancel would show up here.
  StepFrames(10);
  EXPECT_THAT(Journal(), ElementsAre("a:ping"));
  EXPECT_FALSE(recorder->IsInvoking("Ping"));

  recorder->Invoke("NoSuchMethod", 0.0f);
  // No step in between: an unknown method name is reported by the Invoke call itself.
  EXPECT_TRUE(log_.Contains("NoSuchMethod"));
}

TEST_F(LifecycleTest, FindByNamePathAndTag) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = SceneObject::Create("Child");
  SceneObject* grand = SceneObject::Create("Grand");
  child->GetTransform()->SetParent(root->GetTransform());
  grand->GetTransform()->SetParent(child->GetTransform());
  grand->SetTag("MainCamera");
  // A bare name matches at any depth, while a name with a slash is followed from a root, with or
  // without a leading slash.
  EXPECT_EQ(SceneObject::Find("Grand"), grand);
  EXPECT_EQ(SceneObject::Find("Root/Child/Grand"), grand);
  EXPECT_EQ(SceneObject::Find("/Root/Child"), child);
  EXPECT_EQ(SceneObject::Find("Child/Grand"), nullptr);  // paths start at a root
  EXPECT_EQ(SceneObject::FindWithTag("MainCamera"), grand);
  EXPECT_EQ(root->GetTransform()->Find("Child/Grand"), grand->GetTransform());
  // "Grand" keeps its own active flag but is inactive through its parent, so the scene-wide search
  // misses it. The search through a transform ignores activity.
  child->SetActive(false);
  EXPECT_EQ(SceneObject::Find("Grand"), nullptr);  // inactive objects are not found
  EXPECT_EQ(root->GetTransform()->Find("Child/Grand"), grand->GetTransform());
}

TEST_F(LifecycleTest, ComponentLookups) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = SceneObject::Create("Child");
  child->GetTransform()->SetParent(root->GetTransform());
  child->SetActive(false);
  Recorder* inChild = child->AddComponent<Recorder>();
  // Inactive objects are skipped unless the argument is true.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inChild);
  EXPECT_EQ(child->GetComponent("Recorder"), inChild);
  EXPECT_EQ(child->GetComponent("Behaviour"), inChild);  // a base type name matches too
  EXPECT_EQ(child->GetComponent("NoSuchType"), nullptr);
  // The search upwards begins at the object itself, so it finds the child's own component.
  EXPECT_EQ(child->GetComponentInParent<Recorder>(true), inChild);
  Recorder* added = root->GetOrAddComponent<Recorder>();
  EXPECT_EQ(root->GetComponent<Recorder>(), added);
  EXPECT_EQ(root->GetOrAddComponent<Recorder>(), added);
  EXPECT_EQ(root->GetComponents<Recorder>().size(), 1u);
  EXPECT_EQ(root->AddComponent("NoSuchType"), nullptr);
  EXPECT_EQ(root->AddComponent("Behaviour"), nullptr);  // abstract
  EXPECT_EQ(root->AddComponent("Transform"), nullptr);  // one only
  // One error for each refused AddComponent. The lookups that found nothing log none.
  EXPECT_EQ(log_.Errors().size(), 3u);
}

// A parent hears of its direct children coming, going, being destroyed and being activated or
// deactivated, once the child has settled (after the child's own callbacks), and only while the
// parent's component is active and enabled. "g" holds "p", which holds "c1" and "c2"; "q" is
// another root. All but the children hear their children.
TEST_F(LifecycleTest, AParentHearsItsChildrenChange) {
  // The step is carried as a function because the case actions are captureless lambdas and cannot
  // reach the fixture themselves.
  struct Family {
    Recorder* g;
    Recorder* p;
    Recorder* q;
    Recorder* c1;
    Recorder* c2;
    std::function<void()> step;
  };
  struct Case {
    const char* name;
    void (*act)(Family&);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a child added",
       [](Family& f) {
         Recorder* added = MakeRecorder("n");
         added->GetTransform()->SetParent(f.p->GetTransform());
       },
       {"n:wake", "n:enable", "n:parent", "p:children"}},
      {"a child moved to another parent",
       [](Family& f) { f.c1->GetTransform()->SetParent(f.q->GetTransform()); },
       {"c1:parent", "p:children", "q:children"}},
      {"a child moved under an inactive parent",
       [](Family& f) {
         f.q->GetSceneObject()->SetActive(false);
         // "q" is inactive by now, so only the old parent "p" reports the move.
         f.c1->GetTransform()->SetParent(f.q->GetTransform());
       },
       {"q:disable", "c1:parent", "c1:disable", "p:children"}},
      {"a child deactivated and activated again",
       [](Family& f) {
         f.c1->GetSceneObject()->SetActive(false);
         f.c1->GetSceneObject()->SetActive(true);
       },
       {"c1:disable", "p:children", "c1:enable", "p:children"}},
      {"a child destroyed at once",
       [](Family& f) { engine::DestroyImmediate(f.c1->GetSceneObject()); },
       {"c1:disable", "c1:destroy", "p:children"}},
      {"a child destroyed at the end of the frame",
       [](Family& f) {
         engine::Destroy(f.c1->GetSceneObject());
         // Shows that Destroy ran no callbacks by itself: all of them come after this marker,
         // during the step.
         Recorder::Journal().push_back("frame");
         f.step();
       },
       {"frame", "c1:disable", "c1:destroy", "p:children"}},
      {"changes while the parent is switched off",
       [](Family& f) {
         f.p->SetEnabled(false);
         f.c1->GetSceneObject()->SetActive(false);
         f.c2->GetTransform()->SetParent(f.q->GetTransform());
         // Nothing is made up for afterwards: enabling "p" again brings no "p:children" for the
         // changes it missed.
         f.p->SetEnabled(true);
       },
       {"p:disable", "c1:disable", "c2:parent", "q:children", "p:enable"}},
      {"the parent itself deactivated",
       [](Family& f) { f.p->GetSceneObject()->SetActive(false); },
       {"p:disable", "c1:disable", "c2:disable", "g:children"}},
      {"the parent itself destroyed",
       [](Family& f) { engine::DestroyImmediate(f.p->GetSceneObject()); },
       {"p:disable", "c1:disable", "c2:disable", "p:destroy", "c1:destroy", "c2:destroy",
        "g:children"}},
  };
  // In the last two cases "p" does not report its children, though they are disabled or destroyed
  // along with it. Only "g", whose direct child changed, does, and just once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family family{MakeRecorder("g"),  MakeRecorder("p"),  MakeRecorder("q"),
                  MakeRecorder("c1"), MakeRecorder("c2"), [this] { Step(); }};
    family.p->GetTransform()->SetParent(family.g->GetTransform());
    family.c1->GetTransform()->SetParent(family.p->GetTransform());
    family.c2->GetTransform()->SetParent(family.p->GetTransform());
    for (Recorder* recorder : {family.g, family.p, family.q, family.c1, family.c2}) {
      recorder->recordTicks = false;
      // Keeps "c1" and "c2" from recording changes among their children, leaving just the three
      // possible parents to report.
      recorder->recordChildren =
          recorder == family.g || recorder == family.p || recorder == family.q;
    }
    Step();  // past the starts
    Journal().clear();
    c.act(family);
    EXPECT_THAT(Journal(), ElementsAreArray(c.expected));
    // Destroying the two roots takes along whatever the case left beneath them, including the
    // added "n", so the next case can reuse the same names.
    engine::DestroyImmediate(family.g->GetSceneObject());
    engine::DestroyImmediate(family.q->GetSceneObject());
    Step();
  }
}

}  // namespace
