/*
 * Checks that templates survive being read, copied and written back, and that bad ones are refused
 * without leftovers. One large template is compared field by field after loading, then its written
 * form serves as the baseline for copies and for a second read. Reference checks compare object
 * addresses, which shows whether a copy points into itself or back at its source. Bad templates
 * pass through the resources folder as real files, so the path from file to log line is covered
 * too. Assets must be in the fixture's table before a template that names them is loaded.
 */
#include <limits>

#include <gtest/gtest.h>

#include "SerialFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/math/MathTestSupport.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace {

using engine::SceneObject;
using engine::TemplateFormat;
using nlohmann::json;
using testing_support::FieldProbe;
using testing_support::SerialFixture;

// Every field kind, references forward and backward, to objects, components, a transform and
// an asset, and template listeners.
const char* const kPanel = R"({"format": 1, "root": {
  "name": "Panel", "tag": "Respawn", "layer": 5,
  "transform": {"position": [1, 2, 3], "rotation": {"euler": [0, 90, 0]}, "scale": [2, 2, 2]},
  "components": [
    {"type": "FieldProbe", "enabled": false, "fields": {
      "flag": true, "count": -7, "speed": 2.5, "precise": 0.125, "label": "root", "mode": 2,
      "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rotation": [0, 0, 0, 1],
      "tint": "#FF8000", "area": [0, 0, 10, 20],
      "other": {"ref": "Body/Icon"},
      "anchor": {"ref": "Body"},
      "peer": {"ref": "Body", "component": "FieldProbe"},
      "text": {"asset": "ui/readme.txt"},
      "numbers": [1, 2, 3], "names": ["a", "b"],
      "items": [{"ref": ""}, {"ref": "Body"}, null],
      "clicked": {"listeners": [{"target": "Body", "component": "FieldProbe", "method": "Ping"}]},
      "changed": {"listeners": [
        {"target": "", "component": "FieldProbe", "method": "Take", "mode": "dynamic"},
        {"target": "Body/Icon", "component": "FieldProbe", "method": "Take", "arg": {"ref": "Body"}}]},
      "volume": 0.75, "focus": {"ref": "Body/Icon"}}},
    {"type": "PlainMark", "fields": {"weight": 3}}],
  "children": [
    {"name": "Body", "active": false,
     "components": [{"type": "FieldProbe",
                     "fields": {"label": "body", "peer": {"ref": "", "component": "FieldProbe"}}}],
     "children": [{"name": "Icon", "components": [{"type": "FieldProbe", "fields": {"label": "icon"}}]}]}]}})";

class TemplateTest : public SerialFixture {
 protected:
  // Each call uses a fresh context. The path finder lets an asset reference be written as the path
  // it was added under.
  json WriteDocument(const SceneObject& root) {
    engine::SerializationContext context("write");
    context.SetAssetPathFinder(PathFinder());
    return TemplateFormat::Write(root, context);
  }
};

TEST_F(TemplateTest, ReadsEveryFieldKindAndReference) {
  // Added before the load, since a reference to an asset the resolver does not know fails the
  // whole template.
  engine::TextAsset* readme = AddTextAsset("ui/readme.txt", "readme");
  SceneObject* panel = engine::TemplateAsset::Load("panel", "template 'panel'", kPanel, Resolver());
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsInScene());
  EXPECT_TRUE(Journal().empty()) << "a loaded template receives no callbacks";
  // The name passed to Load wins over the "Panel" in the JSON.
  EXPECT_EQ(panel->GetName(), "panel");
  EXPECT_EQ(panel->GetTag(), "Respawn");
  EXPECT_EQ(panel->GetLayer(), 5);
  EXPECT_TRUE(math_test::SameRotation(panel->GetTransform()->LocalRotation(),
                                      engine::Quaternion::Euler(0, 90, 0), 1e-3f));

  SceneObject* body = Child(panel, "Body");
  SceneObject* icon = Child(panel, "Body/Icon");
  // Stops here if a path found nothing, as the lines below dereference both objects.
  ASSERT_TRUE(body && icon);
  EXPECT_FALSE(body->ActiveSelf());
  FieldProbe* root = Probe(panel);
  EXPECT_FALSE(root->IsEnabled());
  EXPECT_TRUE(root->flag);
  EXPECT_EQ(root->count, -7);
  EXPECT_FLOAT_EQ(root->speed, 2.5f);
  // Enums are stored as numbers: 2 is Fast.
  EXPECT_EQ(root->mode, testing_support::ProbeMode::Fast);
  // "#FF8000" has the bytes 255, 128 and 0, so green is 128/255, about 0.502. With no alpha digits
  // the alpha is 1.
  EXPECT_EQ(root->tint, engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(root->area, engine::Rect(0, 0, 10, 20));
  // Paths start below the root, so "Body/Icon" does not mention the panel itself.
  EXPECT_EQ(root->other.Get(), icon);
  // The JSON names only the object "Body". The field's type, a reference to a Transform, decides
  // that its transform is stored.
  EXPECT_EQ(root->anchor.Get(), body->GetTransform());
  EXPECT_EQ(root->peer.Get(), Probe(body)) << "forward reference to a component";
  EXPECT_EQ(Probe(body)->peer.Get(), root) << "backward reference to the root's component";
  EXPECT_EQ(root->text.Get(), readme);
  ASSERT_EQ(root->items.size(), 3u);
  EXPECT_EQ(root->items[0].Get(), panel);
  EXPECT_EQ(root->items[1].Get(), body);
  // A null entry keeps its place as an empty reference, which is why the list still has three
  // items.
  EXPECT_FALSE(root->items[2]);
  EXPECT_EQ(root->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(root->Volume(), 0.75f);
  // The setter counts its calls, so applying the value twice would show here even though the
  // volume was right.
  EXPECT_EQ(root->volumeSets, 1);
  // The flag holds the outcome of the latest SetFocus call, so that call must have carried a live
  // object.
  EXPECT_TRUE(root->focusSetResolved) << "a reference property is set once resolved";
  ASSERT_EQ(root->changed.PersistentListenerCount(), 2);
  // Listener 1 names "Body/Icon" with a component, so its target is the probe on that object
  // rather than the object.
  EXPECT_EQ(root->changed.GetPersistentListener(1).target.Get(), Probe(icon));
  // std::get throws if the argument holds another type, so this also checks that it was stored as
  // a reference.
  EXPECT_EQ(
      std::get<engine::Ref<engine::Object>>(root->changed.GetPersistentListener(1).argument).Get(),
      body);
  EXPECT_EQ(panel->GetComponent<testing_support::PlainMark>()->weight, 3);
}

TEST_F(TemplateTest, RoundTripThroughCopiesAndText) {
  AddTextAsset("ui/readme.txt", "readme");
  SceneObject* panel = engine::TemplateAsset::Load("panel", "template 'panel'", kPanel, Resolver());
  ASSERT_NE(panel, nullptr);
  // The baseline is written from the loaded panel, not parsed from kPanel, whose root name already
  // differs in case.
  const json original = WriteDocument(*panel);

  // A copy made from the cached JSON, a copy of that live copy (written out and read back),
  // and the written text read again all write the same document.
  SceneObject* fromTemplate = engine::Instantiate(panel);
  ASSERT_NE(fromTemplate, nullptr);
  SceneObject* fromLive = engine::Instantiate(fromTemplate);
  ASSERT_NE(fromLive, nullptr);
  json first = WriteDocument(*fromTemplate);
  json second = WriteDocument(*fromLive);
  // Each Instantiate adds "(Clone)" to the name of its source, so a copy of a copy carries it
  // twice.
  EXPECT_EQ(first["root"]["name"], "panel(Clone)");
  EXPECT_EQ(second["root"]["name"], "panel(Clone)(Clone)");
  // The root name is the one difference expected. With it put back, the whole documents can be
  // compared.
  first["root"]["name"] = second["root"]["name"] = "panel";
  EXPECT_EQ(first, original);
  EXPECT_EQ(second, original);

  // This context needs the resolver because the written document again holds the asset as a path.
  engine::SerializationContext context("again", Resolver());
  SceneObject* reread = TemplateFormat::Read(original.dump(), context);
  ASSERT_NE(reread, nullptr) << context.Summary();
  // Read keeps the name in the document, so no name has to be put back here.
  EXPECT_EQ(WriteDocument(*reread), original);
}

TEST_F(TemplateTest, CopyReferencesLeadIntoTheCopy) {
  AddTextAsset("ui/readme.txt", "readme");
  SceneObject* panel = engine::TemplateAsset::Load("panel", "template 'panel'", kPanel, Resolver());
  ASSERT_NE(panel, nullptr);
  SceneObject* copy = engine::Instantiate(panel);
  ASSERT_NE(copy, nullptr);
  FieldProbe* root = Probe(copy);
  SceneObject* body = Child(copy, "Body");
  // Compared with the copy's own child: a reference copied as a plain pointer would still lead to
  // the panel's icon.
  EXPECT_EQ(root->other.Get(), Child(copy, "Body/Icon"));
  EXPECT_EQ(root->peer.Get(), Probe(body));
  EXPECT_EQ(Probe(body)->peer.Get(), root);
  // Listener targets are moved over to the copy in the same way as reference fields.
  EXPECT_EQ(root->clicked.GetPersistentListener(0).target.Get(), Probe(body));
  EXPECT_EQ(root->text.Get(), Probe(panel)->text.Get()) << "assets are shared, not copied";
}

TEST_F(TemplateTest, RepeatedSiblingNames) {
  const char* text = R"({"format": 1, "root": {"name": "Grid",
    "components": [{"type": "FieldProbe", "fields": {"items": [{"ref": "Slot"}]}}],
    "children": [{"name": "Slot", "tag": "first"}, {"name": "Slot", "tag": "second"}]}})";
  engine::SerializationContext context("grid");
  SceneObject* grid = TemplateFormat::Read(text, context);
  ASSERT_NE(grid, nullptr) << context.Summary();
  ASSERT_EQ(Probe(grid)->items.size(), 1u);
  EXPECT_EQ(Probe(grid)->items[0]->GetTag(), "first") << "the first sibling answers a path";

  // A copy of a reference to the second one still leads to the second one.
  Probe(grid)->items = {grid->GetTransform()->GetChild(1)->GetSceneObject()};
  SceneObject* copy = engine::Instantiate(grid);
  ASSERT_NE(copy, nullptr);
  // Both children are called "Slot", so a reference carried over by path alone would land on child
  // 0 instead of child 1.
  EXPECT_EQ(Probe(copy)->items[0].Get(), copy->GetTransform()->GetChild(1)->GetSceneObject());
}

// One bad template per case, read from a real file of the resources folder.
struct BadTemplate {
  // Becomes part of both the file name and the test name, so it must be unique and use only
  // letters, digits and underscores.
  const char* name;
  // The complete content of the file, which need not be valid JSON.
  std::string text;
  // A fragment the error line must contain, chosen to tell this cause from the others.
  const char* expected;
};

std::string WithRoot(const std::string& root) {
  return R"({"format": 1, "root": )" + root + "}";
}

// The fields go to a probe on the child "Body", not on the root, so an error that names the object
// has to find it inside the tree. "Icon" is a sibling without components.
std::string WithProbeFields(const std::string& fields) {
  return WithRoot(R"({"name": "Root", "children": [{"name": "Body", "components": [
      {"type": "FieldProbe", "fields": )" +
                  fields + "}]}, {\"name\": \"Icon\"}]}");
}

class TemplateBadInputTest : public SerialFixture,
                             public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateBadInputTest, OneLineAndNothingLeft) {
  const BadTemplate& bad = GetParam();
  // The file carries the ".prefab.json" ending, while Load below is given the name without it.
  const std::string file = std::string("bad_") + bad.name + ".prefab.json";
  WriteFile(Folder() / "resources" / file, bad.text);
  engine::Resources::SetFolder((Folder() / "resources").string());
  // Counted before the load, so an object left over from a half-built tree shows up as a
  // difference.
  const size_t objectsBefore = Player().Objects().Count();
  const int rootsBefore = ActiveRootCount();
  // Cleared last, so that only lines logged by the load are counted.
  log_.Clear();

  EXPECT_EQ(engine::Resources::Load(std::string("bad_") + bad.name), nullptr);

  const std::vector<std::string> errors = log_.Errors();
  // One mistake must give one line, not a chain of follow-up errors. The assertion also guards
  // errors[0] below.
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
  EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(bad.expected), std::string::npos) << errors[0];
  EXPECT_EQ(Player().Objects().Count(), objectsBefore);
  EXPECT_EQ(ActiveRootCount(), rootsBefore);
  // Even a "destroy" note would fail this: a refused template must not run the callbacks of its
  // probes.
  EXPECT_TRUE(Journal().empty());
}

// A sound template for the "truncated" case to cut in half. The outermost brace closes only at the
// very end, so the first half can never be complete JSON.
const std::string kValid = WithProbeFields(R"({"label": "fine"})");

// Each row breaks one rule in an otherwise small template. The range rows lie beyond the largest
// float, about 3.4028e38: -3.5e38 is just past it, 1e39 and 1e300 far past. In "dynamicvector" the
// event passes a Vector2, which a message argument cannot hold, so there is nothing to hand to
// "Take".
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateBadInputTest,
    ::testing::Values(
        BadTemplate{"malformed", R"({"format": 1, "root": {"name": "A",, }})", "malformed JSON"},
        BadTemplate{"truncated", kValid.substr(0, kValid.size() / 2), "malformed JSON"},
        BadTemplate{"format", R"({"format": 2, "root": {"name": "A"}})", "unsupported format 2"},
        BadTemplate{"noformat", R"({"root": {"name": "A"}})", "no \"format\""},
        BadTemplate{"unknowntype",
                    WithRoot(R"({"name": "A", "components": [{"type": "NoSuchThing"}]})"),
                    "unknown component type 'NoSuchThing'"},
        BadTemplate{"wrongkind", WithProbeFields(R"({"speed": "fast"})"),
                    "object 'Body', component 'FieldProbe', field 'speed': expected a number, "
                    "got a string"},
        BadTemplate{"missingref", WithProbeFields(R"({"other": {"ref": "Nowhere"}})"),
                    "'Nowhere' leads to no object"},
        BadTemplate{"missingasset", WithProbeFields(R"({"text": {"asset": "ui/gone.txt"}})"),
                    "the asset 'ui/gone.txt' cannot be found"},
        BadTemplate{"wrongtarget",
                    WithProbeFields(R"({"peer": {"ref": "", "component": "Transform"}})"),
                    "'Transform', which this field cannot hold"},
        BadTemplate{"nomethod", WithProbeFields(R"({"clicked": {"listeners": [
            {"target": "Icon", "component": "FieldProbe", "method": "Nope"}]}})"),
                    "has no method 'Nope'"},
        BadTemplate{"dynamicvector", WithProbeFields(R"({"moved": {"listeners": [
            {"target": "Body", "component": "FieldProbe", "method": "Take", "mode": "dynamic"}]}})"),
                    "a dynamic listener needs"},
        BadTemplate{"unknownfield", WithProbeFields(R"({"sped": 1})"),
                    "'FieldProbe' has no field 'sped'"},
        BadTemplate{"unknownmember", WithRoot(R"({"name": "A", "childs": []})"),
                    "unknown member \"childs\""},
        BadTemplate{"layer", WithRoot(R"({"name": "A", "layer": 40})"), "between 0 and 31"},
        BadTemplate{"transformcomponent",
                    WithRoot(R"({"name": "A", "components": [{"type": "Transform"}]})"),
                    "described by \"transform\""},
        // Numbers beyond the float range cannot be held, nor written back out.
        BadTemplate{"floatrange", WithProbeFields(R"({"speed": 1e300})"),
                    "field 'speed': the number 1e+300 does not fit a 32-bit float"},
        BadTemplate{"vectorrange", WithProbeFields(R"({"v3": [0, -3.5e38, 0]})"),
                    "field 'v3': the number -3.5e+38 does not fit a 32-bit float"},
        BadTemplate{"argumentrange", WithProbeFields(R"({"clicked": {"listeners": [
            {"target": "Body", "component": "FieldProbe", "method": "Take", "arg": 1e39}]}})"),
                    "the argument 1e+39 does not fit a 32-bit float"},
        BadTemplate{
            "plaindisabled",
            WithRoot(R"({"name": "A", "components": [{"type": "PlainMark", "enabled": false}]})"),
            "cannot be disabled"}),
    [](const ::testing::TestParamInfo<BadTemplate>& param) {
      // GoogleTest appends this to the test name, so a failure shows the case by name instead of
      // by index.
      return std::string(param.param.name);
    });

// The counterpart of the range errors: values exactly at the limit must pass.
// 3.4028234663852886e38 is the largest float written as a double. 1e-45 is not a float itself, but
// it lies nearer to the smallest one, about 1.4e-45, than to zero, so it rounds to that.
TEST_F(TemplateTest, TheLargestFloatsReadAndCopy) {
  const char* text = R"({"format": 1, "root": {"name": "Edge", "components": [
    {"type": "FieldProbe", "fields": {"speed": 3.4028234663852886e38,
                                      "v2": [-3.4028234663852886e38, 1e-45]}}]}})";
  engine::SerializationContext context("edge");
  SceneObject* edge = TemplateFormat::Read(text, context);
  ASSERT_NE(edge, nullptr) << context.Summary();
  SceneObject* copy = engine::Instantiate(edge);
  ASSERT_NE(copy, nullptr);
  // Compared exactly, without a tolerance, so any digit lost on the way from text to copy fails
  // the test.
  EXPECT_EQ(Probe(copy)->speed, std::numeric_limits<float>::max());
  EXPECT_EQ(Probe(copy)->v2.x, -std::numeric_limits<float>::max());
  EXPECT_EQ(Probe(copy)->v2.y, std::numeric_limits<float>::denorm_min());
}

TEST_F(TemplateTest, ResourcesTemplateResolvesResourcesAssets) {
  // The template below asks for "ui/readme" without the ".txt", unlike the fixture's own table,
  // where the key is the full path as added.
  WriteFile(Folder() / "resources" / "ui" / "readme.txt", "hello");
  WriteFile(Folder() / "resources" / "ui" / "card.prefab.json",
            WithRoot(R"({"name": "X", "components": [{"type": "FieldProbe",
                          "fields": {"text": {"asset": "ui/readme"}}}]})"));
  engine::Resources::SetFolder((Folder() / "resources").string());
  // Load returns a general object. The cast gives null both for a failed load and for an asset of
  // another type, and the next line catches either.
  auto* card = dynamic_cast<SceneObject*>(engine::Resources::Load("ui/card"));
  ASSERT_NE(card, nullptr);
  // The name comes from the file, "card", and replaces the "X" in the JSON.
  EXPECT_EQ(card->GetName(), "card");
  // No resolver was passed in this test, so the text can only have come through the resources
  // folder.
  ASSERT_TRUE(Probe(card)->text);
  EXPECT_EQ(Probe(card)->text->GetText(), "hello");
  SceneObject* copy = engine::Instantiate(card);
  ASSERT_NE(copy, nullptr);
  // The same address on both sides shows that the copy shares the loaded text instead of holding
  // its own.
  EXPECT_EQ(Probe(copy)->text.Get(), Probe(card)->text.Get());
}

}  // namespace
