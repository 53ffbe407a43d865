/*
 * Checks that values written in a JSON template arrive in the matching fields of the UI animation
 * components, in copies as well as in the loaded object. A table pairs each component type with
 * template text and a check; the first test builds a template around each row, copies it twice,
 * copies one copy again, and runs the check on all three. The other tests play a fade through a
 * template listener and feed enumeration numbers to the loader. The fixture keeps every loaded or
 * copied object until the test ends, so references are looked up from a given root, never
 * globally.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlayerFixture.h"
#include "ui/components/Anim_FillAmount.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/Anim_NCameraZoom.h"
#include "ui/components/Anim_NColor.h"
#include "ui/components/Anim_NColorAll.h"
#include "ui/components/Anim_NColorNoOutline.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/Anim_NFadeCanvasGroup.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_NRect.h"
#include "ui/components/Anim_NRotate.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_NSway.h"
#include "ui/components/Anim_SpriteBright.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_TextInput.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/BtnScale.h"
#include "ui/components/UIOpenPopAnim.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using orvessa::Anim_NBase;
using orvessa::Anim_NScale;
using orvessa::Anim_Widget;

// The objects every template of the table carries beside "Holder", which holds the component
// under test: a target with an image and a sprite renderer, a hidden text, an object to show
// and hide, two idle scale pops and an idle group for listeners and lists to lead to.
const char* const kCommonObjects = R"(
  {"name": "Target", "components": [{"type": "Image"}, {"type": "SpriteRenderer"}]},
  {"name": "Hidden", "components": [{"type": "Text"}]},
  {"name": "Remove"},
  {"name": "Scales", "components": [
    {"type": "Anim_NScale", "fields": {"PlayOnStart": false}},
    {"type": "Anim_NScale", "fields": {"PlayOnStart": false}}]},
  {"name": "Listener", "components": [{"type": "Anim_Widget"}]})";

// Every base field away from its default; the kinds' rows carry them all.
const char* const kBaseFields = R"(
  "AnimExcType": 1, "TargetTransform": {"ref": "Target"}, "InvokeTime": 0.5, "Delay": 0.25,
  "Duration": 2.5, "EaseType": 27, "PlayOnStart": false, "LoopThisAnim": true, "LoopCount": 3,
  "AnimLoopType": 2, "FinishLastAnim": false, "IndependentUpdate": true,
  "OnAnimBegin": {"listeners": [
    {"target": "Listener", "component": "Anim_Widget", "method": "FadeIn"}]},
  "OnAnimComplete": {"listeners": [
    {"target": "Listener", "component": "Anim_Widget", "method": "PlayOnAnimComplete"},
    {"target": "Listener", "component": "Anim_Widget", "method": "FadeOut"}]})";

// Finds an object by its path below the given root, so the same name in two copies gives two
// different objects. The result is null when nothing matches; most callers dereference it at once
// and so rely on the template holding that name.
SceneObject* Child(SceneObject& root, const char* path) {
  engine::Transform* found = root.GetTransform()->Find(path);
  return found ? found->GetSceneObject() : nullptr;
}

// Index counts the Anim_NScale components of "Scales" from 0, in the order the template lists
// them. It is the counterpart of "index" in a template reference: "index": 1 is compared with
// Scale(root, 1), and a reference without an index with Scale(root, 0).
Anim_NScale* Scale(SceneObject& root, int index) {
  return Child(root, "Scales")->GetComponents<Anim_NScale>().at(index);
}

// The group is compared by pointer, so a reference that still led to the template or to another
// copy would fail even though that group looks the same.
Anim_Widget* ListenerGroup(SceneObject& root) {
  return Child(root, "Listener")->GetComponent<Anim_Widget>();
}

// The event's template listeners lead to the group of this copy, by these messages.
void ExpectListeners(const engine::EventBase& event, SceneObject& root,
                     const std::vector<std::string>& methods) {
  // A fatal check, because the loop below runs to the event's own count: with more listeners than
  // expected names it would read past the end of methods. It leaves only this helper, and the
  // calling test goes on.
  ASSERT_EQ(event.PersistentListenerCount(), static_cast<int>(methods.size()));
  for (int i = 0; i < event.PersistentListenerCount(); ++i) {
    EXPECT_EQ(event.GetPersistentListener(i).target.Get(), ListenerGroup(root));
    EXPECT_EQ(event.GetPersistentListener(i).method, methods[i]);
  }
}

// The counterpart of kBaseFields: a value changed there must be changed here too. The enumerations
// are written as numbers and checked by name, so this also pins the numbering: 1 is EAET_SameType,
// 27 is OutBack and 2 is Incremental.
void ExpectBaseFields(const Anim_NBase& anim, SceneObject& root) {
  EXPECT_EQ(anim.AnimExcType, Anim_NBase::EAnimExclusiveType::EAET_SameType);
  EXPECT_EQ(anim.Target(), Child(root, "Target")->GetTransform());
  EXPECT_FLOAT_EQ(anim.InvokeTime, 0.5f);
  EXPECT_FLOAT_EQ(anim.Delay, 0.25f);
  EXPECT_FLOAT_EQ(anim.Duration, 2.5f);
  EXPECT_EQ(anim.EaseType, engine::tween::Ease::OutBack);
  EXPECT_FALSE(anim.PlayOnStart);
  EXPECT_TRUE(anim.LoopThisAnim);
  EXPECT_EQ(anim.LoopCount, 3);
  EXPECT_EQ(anim.AnimLoopType, engine::tween::LoopType::Incremental);
  EXPECT_FALSE(anim.FinishLastAnim);
  EXPECT_TRUE(anim.IndependentUpdate);
  // The event accessors are called through a non-const reference, while the rest of the function
  // only reads; the cast lets the parameter stay const.
  auto& events = const_cast<Anim_NBase&>(anim);
  ExpectListeners(events.OnAnimBegin(), root, {"FadeIn"});
  // Two listeners on one event check that their order is kept as well as their number:
  // PlayOnAnimComplete must come before FadeOut.
  ExpectListeners(events.OnAnimComplete(), root, {"PlayOnAnimComplete", "FadeOut"});
  EXPECT_FALSE(anim.IsEmptyOnAnimComplete());
}

// The colour rows write this one as four numbers and kBlue as "#0000FF". The alpha of 0.5 shows
// that the fourth number is read, and the alpha of 1 in kBlue that six hex digits give an opaque
// colour.
const Color kRed{1.0f, 0.0f, 0.0f, 0.5f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// One component of the table: its type, its own fields (all away from their defaults) and
// the check that each reached the component of a copy whose root is given.
struct Case {
  // Used twice: as the component type in the template text and as the name by which the component
  // is fetched from the copy.
  const char* type;
  // True for kinds that derive from Anim_NBase. Their template also gets kBaseFields and their
  // component goes through ExpectBaseFields, which needs that base class.
  bool tweenKind;
  // The inside of a JSON object without its braces and without a leading comma, since the test
  // joins it to the base fields itself.
  const char* fields;
  std::function<void(engine::Component&, SceneObject&)> check;
};

// Wraps a check written for one component type so that rows of different types fit in the same
// table. T is named at each use because a lambda does not let the compiler deduce it through
// std::function.
template <class T>
std::function<void(engine::Component&, SceneObject&)> Check(
    std::function<void(T&, SceneObject&)> check) {
  return [check](engine::Component& component, SceneObject& root) {
    auto* typed = dynamic_cast<T*>(&component);
    // The fatal check returns from this lambda, so the typed check is never called with a null
    // pointer when the component is of another type.
    ASSERT_NE(typed, nullptr);
    check(*typed, root);
  };
}

// The table is built on the first call and shared afterwards. A new component needs one row here;
// its references may lead only to names in kCommonObjects or to "Holder", as those are the
// children the template has.
const std::vector<Case>& Cases() {
  using namespace orvessa;  // NOLINT(google-build-using-namespace): the table names every kind.
  static const std::vector<Case> cases = {
      {"Anim_NBase", true, "", Check<Anim_NBase>([](Anim_NBase&, SceneObject&) {})},
      {"Anim_NColor", true, R"("StartValue": [1, 0, 0, 0.5], "EndValue": "#0000FF")",
       Check<Anim_NColor>([](Anim_NColor& c, SceneObject&) {
         EXPECT_EQ(c.StartValue, kRed);
         EXPECT_EQ(c.EndValue, kBlue);
       })},
      {"Anim_NColorAll", true, R"("StartValue": [1, 0, 0, 0.5], "EndValue": "#0000FF")",
       Check<Anim_NColorAll>([](Anim_NColorAll& c, SceneObject&) {
         EXPECT_EQ(c.StartValue, kRed);
         EXPECT_EQ(c.EndValue, kBlue);
       })},
      {"Anim_NColorNoOutline", true, R"("StartValue": [1, 0, 0, 0.5], "EndValue": "#0000FF")",
       Check<Anim_NColorNoOutline>([](Anim_NColorNoOutline& c, SceneObject&) {
         EXPECT_EQ(c.StartValue, kRed);
         EXPECT_EQ(c.EndValue, kBlue);
       })},
      {"Anim_NFade", true, R"("StartValue": 0.2, "EndValue": 0.7, "JustOutline": true)",
       Check<Anim_NFade>([](Anim_NFade& c, SceneObject&) {
         // Start and end are given different values here and in the other rows, so two fields read
         // into each other's place would fail the check.
         EXPECT_FLOAT_EQ(c.StartValue, 0.2f);
         EXPECT_FLOAT_EQ(c.EndValue, 0.7f);
         EXPECT_TRUE(c.JustOutline);
       })},
      {"Anim_NFadeAll", true,
       R"("StartValue": 0.2, "EndValue": 0.7, "StartByCurrentAlpha": true,
          "includeInactived": true, "excludeText": true, "onlyUseCanvasGroup": true)",
       Check<Anim_NFadeAll>([](Anim_NFadeAll& c, SceneObject&) {
         EXPECT_FLOAT_EQ(c.StartValue, 0.2f);
         EXPECT_FLOAT_EQ(c.EndValue, 0.7f);
         EXPECT_TRUE(c.StartByCurrentAlpha);
         EXPECT_TRUE(c.includeInactived);
         EXPECT_TRUE(c.excludeText);
         EXPECT_TRUE(c.onlyUseCanvasGroup);
       })},
      {"Anim_NFadeCanvasGroup", true,
       R"("StartValue": 0.2, "EndValue": 0.7, "StartByCurrentAlpha": true,
          "includeInactived": true)",
       Check<Anim_NFadeCanvasGroup>([](Anim_NFadeCanvasGroup& c, SceneObject&) {
         EXPECT_FLOAT_EQ(c.StartValue, 0.2f);
         EXPECT_FLOAT_EQ(c.EndValue, 0.7f);
         EXPECT_TRUE(c.StartByCurrentAlpha);
         EXPECT_TRUE(c.includeInactived);
       })},
      {"Anim_NMove", true,
       R"("bUseWorldPos": true, "initStartPosOnStart": true, "bUseStartPos": true,
          "bMoveOffset": true, "StartPos": [0, -50, 0], "EndPos": [10, 20, 30])",
       Check<Anim_NMove>([](Anim_NMove& c, SceneObject&) {
         EXPECT_TRUE(c.bUseWorldPos);
         EXPECT_TRUE(c.initStartPosOnStart);
         EXPECT_TRUE(c.bUseStartPos);
         EXPECT_TRUE(c.bMoveOffset);
         // The extra parentheses keep the commas of the braced value from being taken as
         // separators between macro arguments.
         EXPECT_EQ(c.StartPos, (Vector3{0.0f, -50.0f, 0.0f}));
         EXPECT_EQ(c.EndPos, (Vector3{10.0f, 20.0f, 30.0f}));
       })},
      {"Anim_NRect", true, R"("startValue": [10, 20], "endValue": [30, 40])",
       Check<Anim_NRect>([](Anim_NRect& c, SceneObject&) {
         EXPECT_EQ(c.startValue, (Vector2{10.0f, 20.0f}));
         EXPECT_EQ(c.endValue, (Vector2{30.0f, 40.0f}));
       })},
      {"Anim_NRotate", true,
       R"("StartValue": [0, 0, 45], "UseCurrentAsStart": true, "EndValue": [90, 0, 0])",
       Check<Anim_NRotate>([](Anim_NRotate& c, SceneObject&) {
         EXPECT_EQ(c.StartValue, (Vector3{0.0f, 0.0f, 45.0f}));
         EXPECT_TRUE(c.UseCurrentAsStart);
         EXPECT_EQ(c.EndValue, (Vector3{90.0f, 0.0f, 0.0f}));
       })},
      {"Anim_NScale", true,
       R"("StartScale": [0.5, 0.5, 0.5], "UseCurrentAsStart": true, "EndScale": [2, 2, 2],
          "temps": [3, 3, 3], "tempe": [4, 4, 4])",
       Check<Anim_NScale>([](Anim_NScale& c, SceneObject&) {
         // The four vectors hold 0.5, 2, 3 and 4, so each field can be told from the other three.
         EXPECT_EQ(c.StartScale, (Vector3{0.5f, 0.5f, 0.5f}));
         EXPECT_TRUE(c.UseCurrentAsStart);
         EXPECT_EQ(c.EndScale, (Vector3{2.0f, 2.0f, 2.0f}));
         EXPECT_EQ(c.temps, (Vector3{3.0f, 3.0f, 3.0f}));
         EXPECT_EQ(c.tempe, (Vector3{4.0f, 4.0f, 4.0f}));
       })},
      {"Anim_NSway", true, R"("controlPoints": [[0, 0], [0.3, 20], [0.6, -20], [1, 0]])",
       Check<Anim_NSway>([](Anim_NSway& c, SceneObject&) {
         EXPECT_EQ(
             c.controlPoints,
             (std::vector<Vector2>{{0.0f, 0.0f}, {0.3f, 20.0f}, {0.6f, -20.0f}, {1.0f, 0.0f}}));
       })},
      {"Anim_SpriteBright", true,
       R"("StartValue": 0.2, "EndValue": 0.7,
          "targetSprite": {"ref": "Target", "component": "SpriteRenderer"})",
       Check<Anim_SpriteBright>([](Anim_SpriteBright& c, SceneObject& root) {
         EXPECT_FLOAT_EQ(c.StartValue, 0.2f);
         EXPECT_FLOAT_EQ(c.EndValue, 0.7f);
         // A reference that names a component must arrive as that component of the copy's own
         // "Target", which carries an Image as well as the SpriteRenderer.
         EXPECT_EQ(c.targetSprite.Get(),
                   Child(root, "Target")->GetComponent<engine::SpriteRenderer>());
       })},
      {"Anim_FillAmount", true,
       R"("StartValue": 0.2, "EndValue": 0.7, "completeRemove": {"ref": "Remove"},
          "targetImage": {"ref": "Target", "component": "Image"})",
       Check<Anim_FillAmount>([](Anim_FillAmount& c, SceneObject& root) {
         EXPECT_FLOAT_EQ(c.StartValue, 0.2f);
         EXPECT_FLOAT_EQ(c.EndValue, 0.7f);
         // This reference names no component and the field holds the object itself. In the
         // Anim_TargetModifier row the same form of reference fills a transform field and gives
         // the object's transform.
         EXPECT_EQ(c.completeRemove.Get(), Child(root, "Remove"));
         EXPECT_EQ(c.targetImage.Get(), Child(root, "Target")->GetComponent<engine::ui::Image>());
       })},
      {"Anim_NCameraZoom", true, R"("StartValue": 3, "EndValue": 7)",
       Check<Anim_NCameraZoom>([](Anim_NCameraZoom& c, SceneObject&) {
         EXPECT_FLOAT_EQ(c.StartValue, 3.0f);
         EXPECT_FLOAT_EQ(c.EndValue, 7.0f);
       })},
      {"Anim_MarqueeText", true, R"("moveSpeed": 40, "startPos": [300, 0], "endPos": [-300, 5])",
       Check<Anim_MarqueeText>([](Anim_MarqueeText& c, SceneObject&) {
         EXPECT_FLOAT_EQ(c.moveSpeed, 40.0f);
         EXPECT_EQ(c.startPos, (Vector2{300.0f, 0.0f}));
         EXPECT_EQ(c.endPos, (Vector2{-300.0f, 5.0f}));
       })},
      {"Anim_TextInput", true,
       R"("contentText": "Hello, commander", "interval": 25, "clearText": true,
          "hiddenText": {"ref": "Hidden", "component": "Text"}, "catchLastAdd": true)",
       Check<Anim_TextInput>([](Anim_TextInput& c, SceneObject& root) {
         EXPECT_EQ(c.contentText, "Hello, commander");
         EXPECT_FLOAT_EQ(c.interval, 25.0f);
         EXPECT_TRUE(c.clearText);
         EXPECT_EQ(c.hiddenText.Get(), Child(root, "Hidden")->GetComponent<engine::ui::Text>());
         EXPECT_TRUE(c.catchLastAdd);
       })},
      {"Anim_Widget", false,
       R"("OnFadeIn": {"listeners": [
            {"target": "Listener", "component": "Anim_Widget", "method": "FadeOut"}]},
          "OnFadeOut": {"listeners": [
            {"target": "Listener", "component": "Anim_Widget", "method": "FadeIn"}]},
          "fadeInArray": [{"ref": "Scales", "component": "Anim_NScale"}],
          "fadeOutArray": [null, {"ref": "Scales", "component": "Anim_NScale", "index": 1}],
          "initListArray": [{"ref": "Scales", "component": "Anim_NScale", "index": 1},
                            {"ref": "Scales", "component": "Anim_NScale"}],
          "stopOnDisable": false, "stopOnPreplay": false, "testNoPlay": 0,
          "resetOnEnable": 6)",
       Check<Anim_Widget>([](Anim_Widget& c, SceneObject& root) {
         ExpectListeners(c.OnFadeIn(), root, {"FadeOut"});
         ExpectListeners(c.OnFadeOut(), root, {"FadeIn"});
         EXPECT_EQ(c.fadeInArray, (Anim_Widget::AnimList{Scale(root, 0)}));
         // A null entry keeps its place in the list instead of being dropped, so the second scale
         // pop stays at position 1.
         EXPECT_EQ(c.fadeOutArray, (Anim_Widget::AnimList{nullptr, Scale(root, 1)}));
         // The entries are listed as index 1 and then index 0, the reverse of the component order,
         // which shows that the list follows the template and not the order on the object.
         EXPECT_EQ(c.initListArray, (Anim_Widget::AnimList{Scale(root, 1), Scale(root, 0)}));
         EXPECT_FALSE(c.stopOnDisable);
         EXPECT_FALSE(c.stopOnPreplay);
         EXPECT_EQ(c.testNoPlay, 0);
         // The template writes 6 for this value; the enumeration test below uses 7 as a number
         // that is refused.
         EXPECT_EQ(c.resetOnEnable, Anim_Widget::ResetOpType::ResetFadeOutToEnd);
       })},
      {"Anim_TargetModifier", false,
       R"("target": {"ref": "Target"},
          "widget": {"ref": "Listener", "component": "Anim_Widget"})",
       Check<Anim_TargetModifier>([](Anim_TargetModifier& c, SceneObject& root) {
         EXPECT_EQ(c.target.Get(), Child(root, "Target")->GetTransform());
         EXPECT_EQ(c.widget.Get(), ListenerGroup(root));
       })},
      {"UIOpenPopAnim", false,
       R"("anim_NScale1": {"ref": "Scales", "component": "Anim_NScale", "index": 1},
          "anim_NScale2": {"ref": "Scales", "component": "Anim_NScale"},
          "animTragetTransform": {"ref": "Target"}, "isStartRootUIZero": false)",
       Check<UIOpenPopAnim>([](UIOpenPopAnim& c, SceneObject& root) {
         EXPECT_EQ(c.anim_NScale1.Get(), Scale(root, 1));
         EXPECT_EQ(c.anim_NScale2.Get(), Scale(root, 0));
         EXPECT_EQ(c.animTragetTransform.Get(), Child(root, "Target")->GetTransform());
         EXPECT_FALSE(c.isStartRootUIZero);
         // Without the flag the target keeps its scale on wake.
         EXPECT_EQ(Child(root, "Target")->GetTransform()->LocalScale(), Vector3::One());
       })},
      {"BtnScale", false, R"("downvtr": [0.9, 0.9, 1], "upvtr": [1.1, 1.1, 1.1])",
       Check<BtnScale>([](BtnScale& c, SceneObject&) {
         EXPECT_EQ(c.downvtr, (Vector3{0.9f, 0.9f, 1.0f}));
         EXPECT_EQ(c.upvtr, (Vector3{1.1f, 1.1f, 1.1f}));
       })},
  };
  return cases;
}

// Loads templates from text, copies them and owns the results. Tests must create their objects
// through Load, LoadHolder or Copy, or the destructor will not know of them.
class TweenTemplateFieldsTest : public testing_support::PlayerFixture {
 protected:
  // Runs before each test body, so the registration is done before the first template text is
  // loaded.
  TweenTemplateFieldsTest() { orvessa::app::RegisterSubsystems(); }
  ~TweenTemplateFieldsTest() override {
    // This runs before the PlayerFixture destructor, so the objects go while the base fixture
    // still exists. They go in the order they were made, a template before its copies.
    for (SceneObject* object : made_) engine::DestroyImmediate(object);
  }

  // The template, loaded as the asset loader does; nullptr after its log line.
  SceneObject* Load(const std::string& name, const std::string& text) {
    SceneObject* loaded =
        engine::TemplateAsset::Load(name, "template '" + name + "'", text, engine::AssetResolver{});
    // Only a successful load is recorded, which keeps null pointers out of the list the destructor
    // walks.
    if (loaded) made_.push_back(loaded);
    return loaded;
  }
  SceneObject* Copy(SceneObject* original) {
    // The original may be a loaded template or a live copy; the first test uses both.
    SceneObject* copy = engine::Instantiate(original);
    made_.push_back(copy);
    return copy;
  }

  // A template "Case" whose "Holder" carries one component of `type` with `fields`.
  SceneObject* LoadHolder(const std::string& type, const std::string& fields) {
    // "Holder" is appended after the common objects, so references in its fields point to siblings
    // listed before it. An empty fields string still gives valid JSON, since the braces are
    // written here.
    return Load("Case", R"({"format": 1, "root": {"name": "Case", "children": [)" +
                            std::string(kCommonObjects) +
                            R"(, {"name": "Holder", "components": [{"type": ")" + type +
                            R"(", "fields": {)" + fields + "}}]}]}}");
  }

  std::vector<SceneObject*> made_;
};

TEST_F(TweenTemplateFieldsTest, EveryTemplateFieldReachesTheComponentOfEachCopy) {
  // Objects of earlier rows are still alive while a later row runs, so every lookup starts from
  // that row's own roots.
  for (const Case& row : Cases()) {
    SCOPED_TRACE(row.type);
    std::string fields = row.tweenKind ? kBaseFields : "";
    // The comma is added only between two non-empty parts. Anim_NColor gets the base fields, a
    // comma and its two colours; BtnScale has no base fields and starts directly with "downvtr".
    if (*row.fields != '\0') fields += std::string(fields.empty() ? "" : ",") + row.fields;
    SceneObject* loaded = LoadHolder(row.type, fields);
    ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().back());

    // Two copies of the template, then a copy of a live copy (written out and read back):
    // each holds every value, its references leading into that copy.
    SceneObject* first = Copy(loaded);
    SceneObject* second = Copy(loaded);
    // The source here is a live object whose references already lead into the first copy; they
    // must lead into the third afterwards, not stay with the first.
    SceneObject* third = Copy(first);
    for (SceneObject* root : {first, second, third}) {
      engine::Component* component = Child(*root, "Holder")->GetComponent(std::string(row.type));
      ASSERT_NE(component, nullptr);
      // The cast to a reference throws if the component is no Anim_NBase, so a row wrongly marked
      // as a tween kind fails instead of skipping the base checks.
      if (row.tweenKind) ExpectBaseFields(dynamic_cast<Anim_NBase&>(*component), *root);
      row.check(*component, *root);
    }
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list. The log is not cleared between rows: a warning from one row fails the later ones
    // too.
    EXPECT_TRUE(log_.Warnings().empty()) << log_.Warnings().front();
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
  }
}

// A group whose fade-in member names the group's PlayOnAnimComplete as a template listener of
// its completion: the action a script stored runs once the fade has ended, and only for the
// group of the same copy.
TEST_F(TweenTemplateFieldsTest, AMembersCompletionListenerRunsItsGroupsStoredAction) {
  SceneObject* loaded = Load("Popup", R"({"format": 1, "root": {"name": "Popup",
    "components": [{"type": "Anim_Widget", "fields": {
      "fadeInArray": [{"ref": "Body", "component": "Anim_NScale"}]}}],
    "children": [{"name": "Body", "components": [{"type": "Anim_NScale", "fields": {
      "PlayOnStart": false, "Duration": 0.5, "TargetTransform": {"ref": "Body"},
      "StartScale": [0, 0, 0], "EndScale": [1, 1, 1],
      "OnAnimComplete": {"listeners": [
        {"target": "", "component": "Anim_Widget", "method": "PlayOnAnimComplete"}]}}}]}]}})");
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().back());
  SceneObject* shown = Copy(loaded);
  // The second copy is never played. It is there to show that the listener in the first copy
  // reaches only the first copy's group.
  SceneObject* other = Copy(loaded);
  auto* group = shown->GetComponent<Anim_Widget>();
  auto* otherGroup = other->GetComponent<Anim_Widget>();
  engine::Transform* body = Child(*shown, "Body")->GetTransform();
  int runs = 0;
  int otherRuns = 0;
  // Both actions are stored before the fade starts, and each has its own counter, so a completion
  // that reached the wrong group would show in otherRuns.
  group->SetOnAnimComplete([&runs] { ++runs; });
  otherGroup->SetOnAnimComplete([&otherRuns] { ++otherRuns; });

  group->FadeIn();
  // LastPlayOpt reads 1 while the fade-in is running and 0 once it has completed, as checked
  // below.
  EXPECT_EQ(group->LastPlayOpt(), 1);
  StepFrames(10);  // 0.2 s of the 0.5 s fade
  EXPECT_EQ(runs, 0);
  EXPECT_LT(body->LocalScale().x, 1.0f);
  // Ten frames made 0.2 s, so a frame is 0.02 s; twenty more bring the total to 0.6 s, past the
  // 0.5 s duration, and the scale must rest exactly on its end value.
  StepFrames(20);
  EXPECT_EQ(body->LocalScale(), Vector3::One());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(group->LastPlayOpt(), 0);
  EXPECT_EQ(otherRuns, 0);
  EXPECT_EQ(otherGroup->LastPlayOpt(), 0);

  // The action was one-shot: a second fade completes without running it again.
  group->FadeIn();
  // Thirty frames are 0.6 s, again enough for the whole 0.5 s fade, so the unchanged counter does
  // not come from a fade that is still running.
  StepFrames(30);
  EXPECT_EQ(runs, 1);
}

// An enumeration number outside its list is refused with a log line naming the type, the
// number and the object; the field keeps its value and the rest of the template loads.
TEST_F(TweenTemplateFieldsTest, AnEnumerationOutsideItsListIsRefusedWithALogLine) {
  // One field given one number, with the log line expected for it. The value is kept as text
  // because it is pasted into the JSON unquoted.
  struct BadValue {
    const char* type;
    const char* field;
    const char* value;
    const char* line;  // empty: the value is accepted
  };
  // The loop, exclusive and reset numbers are each one above a number the first test loads: 3
  // after 2, 2 after 1 and 7 after 6. The ease type is tried on both sides, with 36 and -1.
  const BadValue cases[] = {
      {"Anim_NFade", "EaseType", "36", "Anim_NFade: there is no ease type 36 (on 'Holder')"},
      {"Anim_NScale", "EaseType", "-1", "Anim_NScale: there is no ease type -1 (on 'Holder')"},
      {"Anim_NMove", "AnimLoopType", "3", "Anim_NMove: there is no loop type 3 (on 'Holder')"},
      {"Anim_NColor", "AnimExcType", "2",
       "Anim_NColor: there is no exclusive type 2 (on 'Holder')"},
      {"Anim_Widget", "resetOnEnable", "7", "Anim_Widget: there is no reset op 7 (on 'Holder')"},
      // 0 is the library's default curve, a value of the list.
      {"Anim_NFade", "EaseType", "0", ""},
  };
  for (const BadValue& bad : cases) {
    SCOPED_TRACE(std::string(bad.type) + "." + bad.field + " = " + bad.value);
    // The count below must cover this row alone, since rows of the same test share one log.
    log_.Clear();
    // A second, valid field written after the bad one shows that reading goes on past the refusal.
    // The group takes testNoPlay because Duration belongs to the tween kinds.
    const std::string other =
        std::string(bad.type) == "Anim_Widget" ? R"("testNoPlay": 2)" : R"("Duration": 4)";
    SceneObject* loaded =
        LoadHolder(bad.type, "\"" + std::string(bad.field) + "\": " + bad.value + ", " + other);
    ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().back());
    SceneObject* copy = Copy(loaded);
    engine::Component* component = Child(*copy, "Holder")->GetComponent(std::string(bad.type));
    ASSERT_NE(component, nullptr);
    if (*bad.line == '\0') {
      EXPECT_TRUE(log_.Warnings().empty()) << log_.Warnings().front();
      // Unset differs from Linear, the value the field keeps when a number is refused, so this
      // shows that 0 was really stored and not just passed over without a log line.
      EXPECT_EQ(dynamic_cast<Anim_NBase&>(*component).EaseType, engine::tween::Ease::Unset);
      continue;
    }
    // Once when the template loads and once for the copy made from it.
    EXPECT_EQ(log_.CountContaining(bad.line), 2);
    // The group is no tween kind, so its row is checked on its own fields and must leave the loop
    // body before the cast to Anim_NBase.
    if (auto* group = dynamic_cast<Anim_Widget*>(component)) {
      EXPECT_EQ(group->resetOnEnable, Anim_Widget::ResetOpType::None);
      EXPECT_EQ(group->testNoPlay, 2);
      continue;
    }
    auto& anim = dynamic_cast<Anim_NBase&>(*component);
    // All three enumerations are checked for every refused tween row, though only one was given a
    // bad number: the refused field keeps its default and the other two are not disturbed.
    EXPECT_EQ(anim.EaseType, engine::tween::Ease::Linear);
    EXPECT_EQ(anim.AnimLoopType, engine::tween::LoopType::Restart);
    EXPECT_EQ(anim.AnimExcType, Anim_NBase::EAnimExclusiveType::EAET_Self);
    // The template's value of 4, read after the refused field, so the refusal did not end the
    // loading of this component.
    EXPECT_FLOAT_EQ(anim.Duration, 4.0f);
  }
}

}  // namespace
