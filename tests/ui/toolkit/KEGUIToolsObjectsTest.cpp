/*
 * Runs Lua chunks against the object functions of KEGUITools: resolving a value to its object or
 * component, searching children, switching objects on and off, locking controls, and passing
 * states and refreshes to components. The fixture makes objects available to Lua by name, and
 * Text() turns a result into a name that can be compared. Components defined here report what they
 * receive into two static logs, StateLog and Refreshed, which the fixture empties before each
 * test. Complaints are taken from the script channels with Said(), engine log lines are read from
 * log_, and argument errors are read as Lua error texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTypes.h"
#include "support/LogCapture.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/GuideObjectHidder.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/UIDummyComp.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UISyncPostionComp.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every state change the recording state components receive, as "<kind>:<state>".
std::vector<std::string>& StateLog() {
  // Shared by every recording component, whatever its kind, so the order of entries shows the
  // order in which different kinds were told. It outlives a test and has to be cleared before each
  // comparison.
  static std::vector<std::string> log;
  return log;
}

// A state component of kind Base that writes what it is told into StateLog.
template <class Base>
class Recording : public Base {
 public:
  explicit Recording(std::string label) : label_(std::move(label)) {}
  // Does not call Base::ChangeState, so a state is noted and nothing on the object is moved, shown
  // or swapped by it.
  void ChangeState(int32_t state) override {
    StateLog().push_back(label_ + ":" + std::to_string(state));
  }

 private:
  std::string label_;
};

// One type per name, each making recording components of kind Base with its label.
template <class Base>
const engine::TypeInfo& RecordingType(const std::string& name, const std::string& label) {
  // Each Base has a map of its own, because the static belongs to the template instance. Within
  // one map the name is the key and the label counts only on first use: asking again for
  // "RecObject" with another label would return the type that still writes the first one.
  static std::map<std::string, std::unique_ptr<engine::TypeInfo>> types;
  std::unique_ptr<engine::TypeInfo>& type = types[name];
  if (!type) {
    // Naming Base's type as the parent makes the component found where a Base is looked for. The
    // label is captured by value because the factory runs later, when the reference parameter may
    // no longer be valid. The unique_ptr keeps the type at a fixed address, so the reference
    // returned below stays good while the map grows.
    type = std::make_unique<engine::TypeInfo>(
        name, &Base::StaticType(), [label] { return std::make_unique<Recording<Base>>(label); });
  }
  return *type;
}

// Counts the "Refresh" messages its object receives, by object name.
std::vector<std::string>& Refreshed() {
  // Cleared in the fixture constructor only, so it adds up over the calls of one test.
  static std::vector<std::string> names;
  return names;
}

class RefreshCounter : public engine::Behaviour {
 public:
  static const engine::TypeInfo& StaticType() {
    // Built by a lambda so that the message is already registered when the static is complete; no
    // caller can see the type without it.
    static const engine::TypeInfo type = [] {
      engine::TypeInfo info("RefreshCounter", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<RefreshCounter>(); });
      // Ties the message name to the method. RefreshNode reaches the component through this name,
      // without knowing its class.
      info.AddMessage("Refresh", &RefreshCounter::Refresh);
      return info;
    }();
    return type;
  }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  void Refresh() { Refreshed().push_back(GetSceneObject()->GetName()); }
};

// Scripts call the toolkit in a real state; "printd", "warning" and "errord" record what the
// complaint channels write as "<channel>:<text>".
class KEGUIToolsObjects : public ScriptFixture {
 protected:
  // Both logs are static and may still hold entries of an earlier test in the same process, so
  // they are emptied before the test body adds new ones.
  KEGUIToolsObjects() {
    engine::ui::RegisterUiTypes();
    StateLog().clear();
    Refreshed().clear();
    testing_support::RecordComplaintChannels(state_);
  }

  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // Evaluates the expression once into a local, then answers 'nil', the Name of the result, or the
  // result as text if it has no Name. The result has to be nil or something Lua can index: a
  // number or a boolean would raise an error at v.Name.
  std::string Text(const std::string& expression) {
    return Run("local v = " + expression + " return v == nil and 'nil' or tostring(v.Name or v)")[0]
        .AsString();
  }

  testing_support::LogCapture log_;
};

TEST_F(KEGUIToolsObjects, ResolversAnswerByTheKindOfTheValue) {
  // The group is put on the same object as the rectangle and the image. That it resolves to
  // nothing below, while they do, shows that the kind of the value decides and not the object
  // behind it.
  SceneObject* holder = Make("Holder");
  state_.SetGlobal("rect", lua::Value(holder->AddComponent<engine::ui::RectTransform>()));
  state_.SetGlobal("image", lua::Value(holder->AddComponent<engine::ui::Image>()));
  state_.SetGlobal("hidder", lua::Value(holder->AddComponent<orvessa::GuideObjectHidder>()));
  state_.SetGlobal("group", lua::Value(holder->AddComponent<engine::ui::CanvasGroup>()));
  // Sprite renderer and camera share one object for the same reason: the first leads to its
  // transform, the second to nothing.
  SceneObject* sprites = Make("Sprites");
  state_.SetGlobal("sprite", lua::Value(sprites->AddComponent<engine::SpriteRenderer>()));
  state_.SetGlobal("camera", lua::Value(sprites->AddComponent<engine::Camera>()));
  SceneObject* mesh = Make("Mesh");
  state_.SetGlobal("meshRenderer", lua::Value(mesh->AddComponent<engine::MeshRenderer>()));

  struct Case {
    const char* value;
    const char* sceneObject;  // GetSceneObject
    const char* transform;    // GetObjTransform, by its object's name
    const char* image;        // GetComponentByObj(value, 'Image'), by its object's name
  };
  // Renderers are the split case: GetObjTransform accepts them, GetSceneObject does not, and
  // GetComponentByObj cannot start a search for another kind from them.
  const Case cases[] = {
      {"nil", "nil", "nil", "nil"},
      {"Holder", "Holder", "Holder", "Holder"},
      {"Holder.Transform", "Holder", "Holder", "Holder"},
      {"rect", "Holder", "Holder", "Holder"},
      {"image", "Holder", "Holder", "Holder"},
      {"hidder", "Holder", "Holder", "Holder"},
      {"sprite", "nil", "Sprites", "nil"},
      {"meshRenderer", "nil", "Mesh", "nil"},
      {"group", "nil", "nil", "nil"},
      {"camera", "nil", "nil", "nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string v = c.value;
    EXPECT_EQ(Text("KEGUITools.GetSceneObject(" + v + ")"), c.sceneObject);
    EXPECT_EQ(Text("KEGUITools.GetObjTransform(" + v + ")"), c.transform);
    EXPECT_EQ(Text("KEGUITools.GetComponentByObj(" + v + ", 'Image')"), c.image);
  }
  // A value that already is the kind asked for is answered itself, renderers and cameras too.
  EXPECT_EQ(Run("return rawequal(KEGUITools.GetComponentByObj(rect, 'RectTransform'), rect),"
                " rawequal(KEGUITools.GetComponentByObj(sprite, 'SpriteRenderer'), sprite),"
                " rawequal(KEGUITools.GetComponentByObj(camera, 'Camera'), camera)"),
            (std::vector<lua::Value>{true, true, true}));
  // A destroyed object is null to every resolver.
  engine::DestroyImmediate(mesh);
  // The Lua global still refers to the renderer that went with its object. Both the resolver and
  // the null test treat that leftover reference as nil instead of raising an error.
  EXPECT_EQ(Text("KEGUITools.GetObjTransform(meshRenderer)"), "nil");
  EXPECT_TRUE(Run("return KEGUITools.IsObjectNull(meshRenderer)")[0].AsBool());
  EXPECT_FALSE(Run("return KEGUITools.IsSceneObjectNull(Holder)")[0].AsBool());
}

TEST_F(KEGUIToolsObjects, GetAllChildrenWalksDepthFirstTakingTheFirstOfEachNode) {
  SceneObject* root = Make("Root");
  SceneObject* a = Make("A", root);
  SceneObject* a1 = Make("A1", a);
  Make("B", root);
  // B0 gets no image, so B1 is reached only if the walk goes on below nodes that have nothing to
  // offer. B is looked up by name because its pointer was not kept.
  SceneObject* b1 = Make("B1", Make("B0", SceneObject::Find("B")));
  for (SceneObject* object : {root, a1, b1, a}) object->AddComponent<engine::ui::Image>();
  a->AddComponent<engine::ui::Image>();  // a second image on A is not taken
  a1->SetActive(false);                  // inactive nodes are walked too
  // Results are appended to the table passed in, so 'kept' stays in front, and without a table the
  // answer is nil. A1 comes before B1 because the whole branch of A is finished before B is
  // entered. A appears once in spite of its two images.
  EXPECT_EQ(Run(R"(
    local found = KEGUITools.GetAllChildren(Root.Transform, 'Image', { 'kept' })
    local names = {}
    for i, v in ipairs(found) do names[i] = type(v) == 'string' and v or v.SceneObject.Name end
    return table.concat(names, ','), KEGUITools.GetAllChildren(Root.Transform, 'Image', nil)
  )"),
            (std::vector<lua::Value>{std::string("kept,Root,A,A1,B1"), nullptr}));
}

TEST_F(KEGUIToolsObjects, FindChildLooksTwoLevelsDeepDirectChildrenFirst) {
  SceneObject* root = Make("Root");
  SceneObject* first = Make("First", root);
  Make("Target", Make("Deep", Make("Inner", first)));  // a great-grandchild: never found
  // A grandchild of Root, and so within reach of the search.
  Make("Target", first);
  SceneObject* second = Make("Second", root);
  SceneObject* nested = Make("Nested", second);
  nested->SetTag("Marked");
  root->SetTag("Self");
  struct Case {
    const char* call;
    const char* found;  // the parent's name of the transform found, or "nil"
  };
  // The expected text is the name of the found transform's parent, which tells the several objects
  // called Target apart. The tag search tests the object itself too, so 'Self' finds Root, whose
  // parent is nil.
  const Case cases[] = {
      // the grandchild under First is found when no direct child carries the name
      {"KEGUITools.FindChild(Root, 'Target')", "First"},
      {"KEGUITools.FindChild(Root.Transform, 'Second')", "Root"},
      {"KEGUITools.FindChild(Root, 'Deep')", "nil"},
      {"KEGUITools.FindChild(Inner, 'Target')", "Deep"},
      {"KEGUITools.FindChildByTag(Root, 'Marked')", "Second"},
      {"KEGUITools.FindChildByTag(Root, 'Self')", "nil"},   // the object itself: no parent
      {"KEGUITools.FindChild(Nested, 'Anything')", "nil"},  // no children at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // The empty table takes the place of a failed search, so reading Parent gives nil instead of
    // an indexing error.
    EXPECT_EQ(Text("(" + std::string(c.call) + " or {}).Parent"), c.found);
  }
  // Tells the two meanings of "nil" in the table apart: the tag search did find Root, which merely
  // has no parent.
  EXPECT_EQ(Text("KEGUITools.FindChildByTag(Root, 'Self')"), "Root");
  // A direct child wins over a grandchild of the same name.
  Make("Target", root);
  EXPECT_EQ(Text("KEGUITools.FindChild(Root, 'Target').Parent"), "Root");
  // A search that finds nothing is no reason to complain; only an argument of an unsuitable kind
  // is.
  EXPECT_THAT(Said(), IsEmpty());
  // In Lua "42 and nil" is nil, so this passes a missing object.
  EXPECT_EQ(Text("KEGUITools.FindChild(42 and nil, 'Target')"), "nil");
  // The image sits on Root, which carries the tag, but a component is not accepted as a starting
  // point. Both searches complain under the name FindChildByTag.
  EXPECT_EQ(Text("KEGUITools.FindChildByTag(Root:AddComponent('Image'), 'Self')"), "nil");
  EXPECT_THAT(
      Said(),
      ElementsAre("warning:FindChildByTag failed, param 1#, not Transform or SceneObject!",
                  "warning:FindChildByTag failed, param 1#, not Transform or SceneObject!"));
}

TEST_F(KEGUIToolsObjects, PathLookupsAnswerNullAndSayWhereTheyLooked) {
  SceneObject* window = Make("Window");
  SceneObject* panel = Make("Panel", window);
  Make("Icon", panel)->AddComponent<engine::ui::Image>();
  Make("Dummy", Make("Hidden", panel))->AddComponent<orvessa::UIDummyComp>();
  SceneObject::Find("Hidden")->SetActive(false);
  EXPECT_EQ(Text("KEGUITools.GetObjectInChild(Window, 'Panel/Icon')"), "Icon");
  EXPECT_EQ(Text("KEGUITools.GetObjectInChild(Window, 'Panel/None')"), "nil");
  EXPECT_EQ(Text("KEGUITools.GetImageInChild(Window, 'Panel/Icon').SceneObject"), "Icon");
  EXPECT_EQ(Text("KEGUITools.GetButtonInChild(Window, 'Panel/Icon')"), "nil");
  // Neither an unknown path in GetObjectInChild nor a found object without a Button leaves this
  // line. The component lookup with an unknown path, next, is what writes it.
  EXPECT_FALSE(log_.Contains("Not found transform"));
  EXPECT_EQ(Text("KEGUITools.GetImageInChild(Window, 'Panel/None')"), "nil");
  EXPECT_TRUE(log_.Contains("Not found transform[Panel/None] in Window "));
  // A path has to name each level: 'Icon' alone is not found under Window, because Panel lies
  // between. A nil object counts as "does not exist" and raises no error.
  EXPECT_EQ(
      Run("return KEGUITools.IsExistedInChild(Window, 'Panel/Icon'),"
          " KEGUITools.IsExistedInChild(Window, 'Icon'), KEGUITools.IsExistedInChild(nil, 'x')"),
      (std::vector<lua::Value>{true, false, false}));
  // The dummy is found below an inactive object.
  EXPECT_EQ(Text("KEGUITools.FindDummyObj(Window.Transform)"), "Dummy");
  // No dummy below Icon and no object at all both answer nil, but only the missing object is worth
  // a warning, so exactly one is expected.
  EXPECT_EQ(Text("KEGUITools.FindDummyObj(Icon)"), "nil");
  EXPECT_EQ(Text("KEGUITools.FindDummyObj(nil)"), "nil");
  EXPECT_THAT(log_.Warnings(), ElementsAre("FindDummyObj failed, param 1 is null.\n"));
  // "Text" is answered without looking at the object; "Image" looks.
  EXPECT_EQ(Run("return KEGUITools.IsDetroyComponent(nil, 'Text'),"
                " KEGUITools.IsDetroyComponent(Icon, 'Image'),"
                " KEGUITools.IsDetroyComponent(Panel, 'Image')"),
            (std::vector<lua::Value>{true, false, true}));
  EXPECT_EQ(Text("KEGUITools.GetTransform(Icon:GetComponent('Image')).SceneObject"), "Icon");
  EXPECT_EQ(Text("KEGUITools.GetTransform(Dummy:GetComponent('UIDummyComp'))"), "nil");
}

TEST_F(KEGUIToolsObjects, SetActiveGoesThroughTheFollowerAndTouchesOnlyWhatDiffers) {
  SceneObject* parent = Make("Parent");
  SceneObject* child = Make("Child", parent);
  SceneObject* follower = Make("Follower");
  auto* revisable = follower->AddComponent<orvessa::UIFollowRevisable>();
  // The follower keeps two wishes, one from the view and one from the scripts, and shows its
  // object only while both are true.
  revisable->SetViewActive(false);
  // Switches the object on behind the follower's back, so that flag and wish disagree before the
  // first call.
  follower->SetActive(true);  // active while the follower's wish is false
  state_.SetGlobal("sprite", lua::Value(child->AddComponent<engine::SpriteRenderer>()));
  state_.SetGlobal("mesh", lua::Value(Make("Mesh")->AddComponent<engine::MeshRenderer>()));

  // The follower decides even when the wanted flag matches the object's.
  Run("KEGUITools.SetActive(Follower, true)");
  // The object was already active and true was asked for, so comparing the two flags alone would
  // have changed nothing. The call still reached the follower, whose view wish of false then hid
  // the object.
  EXPECT_FALSE(follower->ActiveSelf());
  // The scripts' wish was kept: the follower's wish alone shows it again.
  revisable->SetViewActive(true);
  EXPECT_TRUE(follower->ActiveSelf());
  Run("KEGUITools.SetActive(Follower.Transform, false)");
  EXPECT_FALSE(follower->ActiveSelf());
  Run("KEGUITools.SetActive(Follower.Transform, true)");
  EXPECT_TRUE(follower->ActiveSelf());

  // Child keeps its own active flag, yet IsActived answers false for it: the parent's state counts
  // too.
  parent->SetActive(false);
  EXPECT_EQ(Run("return KEGUITools.IsActived(Child), KEGUITools.IsActived(sprite),"
                " KEGUITools.IsActived(mesh)"),
            (std::vector<lua::Value>{false, false, false}));
  parent->SetActive(true);
  // The mesh object is active and still answers false, because a MeshRenderer is not a kind
  // IsActived resolves.
  EXPECT_EQ(Run("return KEGUITools.IsActived(sprite), KEGUITools.IsActived(mesh)"),
            (std::vector<lua::Value>{true, false}));
  // The same split for setting: the sprite renderer stands for Child and switches it off, while
  // the mesh renderer is passed over and its object stays active, without a complaint.
  Run("KEGUITools.SetActive(sprite, false) KEGUITools.SetActive(mesh, false)");
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_TRUE(SceneObject::Find("Mesh")->ActiveSelf());
  EXPECT_THAT(Said(), IsEmpty());
  // Both calls run in one chunk, so the two warnings arrive in call order.
  EXPECT_FALSE(Run("KEGUITools.SetActive(nil, true) return KEGUITools.IsActived(nil)")[0].AsBool());
  EXPECT_THAT(Said(), ElementsAre("warning:SetActive failed, param1 is null!",
                                  "warning:IsActived failed, param1 is null!"));
}

TEST_F(KEGUIToolsObjects, HiddenSubControlsComeBackAsTheyWereAtTheFirstHide) {
  SceneObject* shown = Make("Shown");
  SceneObject* off = Make("Off");
  off->SetActive(false);
  // At the second hide Shown is already inactive. If that state were remembered in place of the
  // first one, the show below would leave it hidden.
  Run("KEGUITools.HideSubCtrls({ Shown, Off }) KEGUITools.HideSubCtrls({ Shown })");
  EXPECT_FALSE(shown->ActiveSelf());
  // Off comes back inactive, because that is how the first hide found it; showing restores a state
  // and does not simply activate.
  Run("KEGUITools.ShowSubCtrls({ Shown, Off })");
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  // The component that came with the hide is gone after the show, so nothing of this round is left
  // over for a later hide.
  EXPECT_EQ(shown->GetComponent<orvessa::GuideObjectHidder>(), nullptr);
  EXPECT_EQ(off->GetComponent<orvessa::GuideObjectHidder>(), nullptr);
}

TEST_F(KEGUIToolsObjects, SubControlLocksSkipInactiveBranchesAndRestoreEverywhere) {
  SceneObject* panel = Make("Panel");
  SceneObject* open = Make("Open", panel);
  SceneObject* closed = Make("Closed", panel);
  SceneObject* below = Make("Below", closed);
  SceneObject* spared = Make("Spared", panel);
  SceneObject* toggled = Make("Toggled", open);
  int clicks = 0;
  // Toggled gets a toggle instead of a button, and Closed gets no control at all; it is there to
  // be the inactive branch above Below.
  for (SceneObject* object : {panel, open, below, spared}) {
    object->AddComponent<engine::ui::Button>()->OnClick().AddListener([&clicks] { ++clicks; });
  }
  int flips = 0;
  toggled->AddComponent<engine::ui::Toggle>()->OnValueChanged().AddListener(
      [&flips](bool) { ++flips; });
  // Has to happen before the lock, since it is what keeps Below out of it.
  closed->SetActive(false);

  // The second argument lists what to spare. The 7 in it is not a transform and is ignored.
  Run("KEGUITools.DisableSubControls(Panel.Transform, { Spared.Transform, 7 })");
  // A lock shows as a GuideButtonDisable on the object, so its presence is what the checks ask
  // for.
  auto locked = [](const SceneObject* o) {
    return o->GetComponent<orvessa::GuideButtonDisable>() != nullptr;
  };
  // Panel has a button but stays free, because the lock begins with the children. Below is skipped
  // for its inactive parent and Spared for being in the list.
  EXPECT_EQ((std::vector<bool>{locked(panel), locked(open), locked(toggled), locked(below),
                               locked(spared)}),
            (std::vector<bool>{false, true, true, false, false}));
  // A locked control can still be pressed or set, but its listeners do not hear of it: both
  // counters stay at 0.
  open->GetComponent<engine::ui::Button>()->Press();
  toggled->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(flips, 0);

  // Naming an object directly locks it even inside an inactive branch, unlike the walk above.
  Run("KEGUITools.DisableSubCtrls({ Below })");
  EXPECT_TRUE(locked(below));
  // The way back does enter inactive branches; otherwise Below would stay locked once Closed is
  // shown again.
  Run("KEGUITools.RestoreSubControls(Panel.Transform)");
  EXPECT_FALSE(locked(open) || locked(toggled) || locked(below));
  open->GetComponent<engine::ui::Button>()->Press();
  closed->SetActive(true);
  below->GetComponent<engine::ui::Button>()->Press();
  toggled->GetComponent<engine::ui::Toggle>()->SetIsOn(false);
  // One click each from Open and Below after the restore. The press made while Open was locked is
  // not delivered late, or there would be three.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(flips, 1);
}

TEST_F(KEGUIToolsObjects, TypedArgumentsOfTheWrongKindAreLuaArgumentErrors) {
  Make("Plain");
  // The message names the position, the expected kind and the kind received. For arrays it also
  // names the entry, counted from 1. In { Plain, 5 } the first entry is valid and the second is
  // not, which makes it the case for the check after the loop: the array is tested as a whole
  // before anything is hidden.
  const std::pair<const char*, const char*> cases[] = {
      {"KEGUITools.SetActived(nil, 'a', true)",
       "bad argument #1 to 'SetActived' (Transform expected, got nil)"},
      {"KEGUITools.SetAllLayer(Plain, 5)",
       "bad argument #1 to 'SetAllLayer' (Transform expected, got SceneObject)"},
      {"KEGUITools.RestoreSubControls(nil)",
       "bad argument #1 to 'RestoreSubControls' (Transform expected, got nil)"},
      {"KEGUITools.DisableSubControls(nil, {})",
       "bad argument #1 to 'DisableSubControls' (Transform expected, got nil)"},
      {"KEGUITools.HideSubCtrls({ Plain, 5 })",
       "bad argument #1 to 'HideSubCtrls' (SceneObject expected in entry 2, got number)"},
      {"KEGUITools.ShowSubCtrls({ Plain.Transform })",
       "bad argument #1 to 'ShowSubCtrls' (SceneObject expected in entry 1, got Transform)"},
      {"KEGUITools.DisableSubCtrls(nil)",
       "bad argument #1 to 'DisableSubCtrls' (table expected, got nil)"},
      {"KEGUITools.GetObjectInChild(nil, 'a')", "bad argument #1 to 'GetObjectInChild'"},
      {"KEGUITools.MakeButtonDisable(nil)", "bad argument #1 to 'MakeButtonDisable'"},
  };
  for (const auto& [call, error] : cases) {
    SCOPED_TRACE(call);
    EXPECT_THAT(ErrorOf(call), HasSubstr(error));
  }
  // Nothing was hidden by the refused array.
  EXPECT_EQ(SceneObject::Find("Plain")->GetComponent<orvessa::GuideObjectHidder>(), nullptr);
}

TEST_F(KEGUIToolsObjects, UnresolvedArgumentsComplainOnTheirOwnChannel) {
  // The texts are matched as they stand, and several name another function than the one called,
  // such as SetListSelection for GetSyncSelection. For the getters the Lua assert also checks the
  // answer of -1; a different one would raise an error in the chunk.
  const std::pair<const char*, const char*> cases[] = {
      {"KEGUITools.SetSliderValue(nil, 1, 0)", "printd:Not found Slider Component."},
      {"KEGUITools.SetSyncSelection(nil, 1)", "errord:SetListSelection failed, Not found param 1#"},
      {"assert(KEGUITools.GetSyncSelection(nil) == -1)",
       "errord:SetListSelection failed, Not found param 1#"},
      {"KEGUITools.SetGroupId(nil, 3)", "errord:GetGroupId failed, Not found param 1#"},
      {"assert(KEGUITools.GetGroupId(nil) == -1)", "errord:GetGroupId failed, Not found param 1#"},
      {"KEGUITools.RefreshNode(nil, true)", "errord:RefreshNode failed, Not found param 1#"},
      {"KEGUITools.ChangeState(nil, 1, 0)", "errord:ChangeTargetState failed, Not found param 1#"},
      {"KEGUITools.ChangeTargetState(nil, 1, 0)",
       "errord:ChangeTargetState failed, Not found param 1#"},
  };
  for (const auto& [call, said] : cases) {
    SCOPED_TRACE(call);
    Run(call);
    // Said() is emptied in each pass, so this means exactly one complaint per call.
    EXPECT_THAT(Said(), ElementsAre(said));
  }
  EXPECT_FALSE(Run("KEGUITools.SetToggle(nil, true) return KEGUITools.GetToggle(nil)")[0].AsBool());
  // SetToggle and GetToggle write the same text, so the two calls above add up to 2.
  EXPECT_EQ(log_.CountContaining("Error in SetToggle, param 1 is null."), 2);
  // Without an "errord" the Lua error channel writes nothing and nothing fails.
  Run("errord = nil KEGUITools.SetSyncSelection(nil, 1)");
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsObjects, SyncSelectionAndGroupIdsCountAsTheScriptsDo) {
  SceneObject* list = Make("List");
  auto* listRect = list->AddComponent<engine::ui::RectTransform>();
  auto* sync = list->AddComponent<orvessa::UISyncPostionComp>();
  // The entries stand at x = 10, 20 and 30, so the list's position tells which one was selected.
  float x = 0.0F;
  for (const char* name : {"E0", "E1", "E2"}) {
    auto* entry = Make(name, list)->AddComponent<engine::ui::RectTransform>();
    entry->SetAnchoredPosition({x += 10.0F, 4.0F});
    sync->rectTargetList.emplace_back(entry);
  }
  // Selections count from 1: 3 is the last of three entries, while 4 and 0 lie just outside.
  // math.mininteger covers the index at which taking 1 away for a zero-based lookup would wrap
  // around. The getter still answers 3 after these.
  EXPECT_EQ(Run("KEGUITools.SetSyncSelection(List, 3) local a = KEGUITools.GetSyncSelection(List)"
                " KEGUITools.SetSyncSelection(List, 4) KEGUITools.SetSyncSelection(List, 0)"
                " KEGUITools.SetSyncSelection(List, math.mininteger)"
                " return a, KEGUITools.GetSyncSelection(List)"),
            (std::vector<lua::Value>{3, 3}));
  // The third entry's place was taken; the later indices outside the list changed nothing.
  EXPECT_EQ(listRect->GetAnchoredPosition(), engine::Vector2(30.0F, 4.0F));

  // The sizer below an object is found when the object has neither component.
  Run("local s = E1:AddComponent('UIAutoExpandSizer') E2:AddComponent('UIAutoExpandTarget')"
      " KEGUITools.SetGroupId(List, 7) KEGUITools.SetGroupId(E2, 9)"
      " sizerId = s.groupId targetId = KEGUITools.GetGroupId(E2)");
  // List has neither a sizer nor a target of its own, so the 7 went to the sizer on its child E1.
  EXPECT_EQ(Global("sizerId").AsInteger(), 7);
  // E2 has a target itself, so its id is set and read right there and is not touched by the 7
  // given to List.
  EXPECT_EQ(Global("targetId").AsInteger(), 9);
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsObjects, RefreshNodeReachesTheObjectAndItsDirectChildrenOnlyWhenAsked) {
  SceneObject* node = Make("Node");
  SceneObject* child = Make("Child", node);
  SceneObject* grandchild = Make("Grandchild", child);
  // Three levels carry the counter, so a refresh that went too deep would show up as "Grandchild".
  for (SceneObject* object : {node, child, grandchild}) {
    object->AddComponent(RefreshCounter::StaticType());
  }
  // With false nobody is told, not even the node itself.
  Run("KEGUITools.RefreshNode(Node, false)");
  EXPECT_THAT(Refreshed(), IsEmpty());
  Run("KEGUITools.RefreshNode(Node.Transform, true)");
  // The node comes before its children, and the walk stops after one level.
  EXPECT_THAT(Refreshed(), ElementsAre("Node", "Child"));
  EXPECT_FALSE(log_.Contains("Refresh"));
}

TEST_F(KEGUIToolsObjects, TargetStatesGoToTheKindsTheTypeNames) {
  SceneObject* target = Make("Target");
  // Added in another order than the one expected for type 0 below, so going by kind can be told
  // from going by component order.
  target->AddComponent(RecordingType<orvessa::StatePositionComp>("RecPosition", "position"));
  target->AddComponent(RecordingType<orvessa::StateObjectComp>("RecObject", "object"));
  target->AddComponent(RecordingType<orvessa::StateObjectComp>("RecObject2", "object2"));
  target->AddComponent(RecordingType<orvessa::StateMaterialComp>("RecMaterial", "material"));
  target->AddComponent(RecordingType<orvessa::StateSpriteComp>("RecSprite", "sprite"));
  struct Case {
    int compType;
    std::vector<std::string> told;
  };
  // Type 0 addresses the kinds in a fixed order: object, sprite, material, position. Types 1 to 4
  // pick one of them each, and a number outside that range reaches nobody. Only the first
  // component of a kind is told: object2 does not appear in any row.
  const Case cases[] = {
      {0, {"object:2", "sprite:2", "material:2", "position:2"}},
      {1, {"object:2"}},
      {2, {"sprite:2"}},
      {3, {"material:2"}},
      {4, {"position:2"}},
      {5, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compType);
    // The log runs on across cases, so it is emptied right before the call it has to judge.
    StateLog().clear();
    Run("KEGUITools.ChangeTargetState(Target, 2, " + std::to_string(c.compType) + ")");
    EXPECT_THAT(StateLog(), ElementsAreArray(c.told));
  }
  // ChangeState tells every state component in component order, through its controllers.
  StateLog().clear();
  // Unlike ChangeTargetState this also reaches object2, the second component of its kind.
  Run("KEGUITools.ChangeState(Target, 3, 0)");
  EXPECT_THAT(StateLog(),
              ElementsAre("position:3", "object:3", "object2:3", "material:3", "sprite:3"));
}

TEST_F(KEGUIToolsObjects, ControllersCombineTheirStatesByMode) {
  using Mode = orvessa::StateChangeBaseComp::ControlMode;
  struct Step {
    int state;
    int ctrlId;
  };
  struct Case {
    Mode mode;
    // The steps of a case act on the same component, so each one builds on the states stored by
    // those before it.
    std::vector<Step> steps;
    std::vector<std::string> told;
  };
  // Each controller id keeps its last state, starting at 0, and each step tells the combined
  // result, even if it did not change. TwoUseBiggest: 3 and 0 give 3, 3 and 1 give 3, 0 and 1 give
  // 1. ThreeUseSmallest stays at 0 until the third controller has spoken, then gives the smallest
  // of 4, 4 and 1. Mode One passes the state on whatever the id is. With TwoUseSmallest 3 and 5
  // would give 3, but the cap makes it 2.
  const Case cases[] = {
      {Mode::One, {{4, 7}}, {"object:4"}},
      {Mode::TwoUseBiggest, {{3, 0}, {1, 1}, {0, 0}}, {"object:3", "object:3", "object:1"}},
      {Mode::TwoUseSmallest, {{3, 0}, {5, 1}}, {"object:0", "object:2"}},  // capped at 2
      {Mode::ThreeUseSmallest, {{4, 0}, {4, 1}, {1, 2}}, {"object:0", "object:0", "object:1"}},
      {Mode::ThreeUseBiggest, {{-4, 0}, {6, 9}}, {"object:0", "object:0"}},  // id 9 stores nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new object for each case, so that no controller state of an earlier mode is carried over.
    SceneObject* object = SceneObject::Create("Combined");
    // AddComponent with a type returns a general component. The cast is valid because the type's
    // factory makes a Recording<StateObjectComp>, which derives from StateObjectComp.
    auto* component = static_cast<orvessa::StateObjectComp*>(
        object->AddComponent(RecordingType<orvessa::StateObjectComp>("RecObject", "object")));
    // Has to be set before the first step, since it decides how that step is combined.
    component->ctrlMode = c.mode;
    StateLog().clear();
    for (const Step& step : c.steps) component->ChangeStateByCtrl(step.state, step.ctrlId);
    EXPECT_THAT(StateLog(), ElementsAreArray(c.told));
  }
}

TEST_F(KEGUIToolsObjects, ButtonsTogglesSlidersAndGroupsTakeTheirValues) {
  SceneObject* controls = Make("Controls");
  auto* button = controls->AddComponent<engine::ui::Button>();
  auto* toggle = controls->AddComponent<engine::ui::Toggle>();
  auto* group = controls->AddComponent<engine::ui::CanvasGroup>();
  // The results are kept in Lua globals so the checks can read them after the chunk. The call with
  // a nil group is there to show that it is passed over, and copying nil answers false where
  // copying text answers true.
  Run(R"(
    KEGUITools.MakeButtonDisable(Controls)
    KEGUITools.SetToggle(Controls.Transform, true)
    toggled = KEGUITools.GetToggle(Controls)
    KEGUITools.SetCanvasGroupActive(Controls, 0.5, false, false)
    KEGUITools.SetCanvasGroupActive(nil, 1, true, true)
    copied = KEGUITools.CopyContent('code 42')
    nothing = KEGUITools.CopyContent(nil)
  )");
  // Read before RestoreEnableButton runs below, which switches the button on again.
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_TRUE(toggle->GetIsOn());
  EXPECT_TRUE(Global("toggled").AsBool());
  EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
  EXPECT_FALSE(group->GetInteractable() || group->GetBlocksRaycasts());
  EXPECT_TRUE(Global("copied").AsBool());
  EXPECT_FALSE(Global("nothing").AsBool());
  Run("KEGUITools.RestoreEnableButton(Controls)");
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsObjects, ADisabledLookStaysAfterTheButtonIsEnabledAgain) {
  SceneObject* object = Make("Look");
  auto* button = object->AddComponent<engine::ui::Button>();
  // Three separate sprites, so the checks can tell by pointer which one sits in which slot.
  engine::Sprite* highlighted = engine::Sprite::Create(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f});
  engine::Sprite* pressed = engine::Sprite::Create(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f});
  engine::Sprite* disabled = engine::Sprite::Create(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f});
  button->SetHighlightedSprite(highlighted);
  button->SetPressedSprite(pressed);
  button->SetDisabledSprite(disabled);
  // Enabling a button that was not disabled before leaves its sprites alone, which the next check
  // needs as its starting point.
  Run("KEGUITools.SetButtonEnable(Look.Transform, true)");
  EXPECT_EQ(button->GetHighlightedSprite().Get(), highlighted);
  // Disabling puts the disabled sprite into the highlighted slot as well, and enabling does not
  // bring the old one back. Code that needs the former highlight after this round trip has to set
  // it again.
  Run("KEGUITools.SetButtonEnable(Look, false) KEGUITools.SetButtonEnable(Look, true)"
      " KEGUITools.SetButtonEnable(nil, false)");
  EXPECT_EQ(button->GetHighlightedSprite().Get(), disabled);
  // The pressed and disabled slots are not touched by either step.
  EXPECT_EQ(button->GetPressedSprite().Get(), pressed);
  EXPECT_EQ(button->GetDisabledSprite().Get(), disabled);
  EXPECT_THAT(Said(), IsEmpty());
}

}  // namespace
}  // namespace orvessa_testing
