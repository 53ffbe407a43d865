/*
 * Checks how a window's outlet list is read from a template, copied with its window and searched
 * for bound components. Templates are built as JSON text around a given list of entries, so the
 * same small window serves both valid and malformed input. Read returns the window, or null with
 * the reasons collected in its SerializationContext. The lookup test needs no template: it fills
 * the list directly with scene objects, components, null and an object destroyed afterwards.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/Image.h"
#include "support/PlayerFixture.h"
#include "ui/window/UILuaOutlet.h"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using orvessa::OutletInfo;
using orvessa::UILuaOutlet;
using ::testing::HasSubstr;

class UILuaOutletTest : public testing_support::PlayerFixture {
 protected:
  // Registration comes before the tests read templates, which name their component types by text.
  UILuaOutletTest() { orvessa::app::RegisterSubsystems(); }

  // A window template whose root lists the entries `outletInfos` (JSON); its children are
  // "Title" (an Image) and "Ok" with the child "Label" (an Image).
  static std::string WindowTemplate(const std::string& outletInfos) {
    // The entries are pasted in unchecked, which lets a test pass a list that is malformed on
    // purpose.
    return R"({"format": 1, "root": {"name": "Win",
      "components": [{"type": "UIWindowAsset"},
                     {"type": "UILuaOutlet", "fields": {"OutletInfos": )" +
           outletInfos + R"(}}],
      "children": [{"name": "Title", "components": [{"type": "Image"}]},
                   {"name": "Ok", "children": [{"name": "Label",
                                                "components": [{"type": "Image"}]}]}]}})";
  }

  // Gives null for a path that leads nowhere. The tests call it with paths that WindowTemplate
  // creates.
  static SceneObject* Child(SceneObject* root, const std::string& path) {
    engine::Transform* found = root->GetTransform()->Find(path);
    return found ? found->GetSceneObject() : nullptr;
  }

  static SceneObject* NewPart(const char* name, bool withImage) {
    SceneObject* part = SceneObject::Create(name);
    if (withImage) part->AddComponent<Image>();
    return part;
  }
};

TEST_F(UILuaOutletTest, TemplateEntriesKeepTheirOrderAndACopyPointsAtItsOwnParts) {
  engine::SerializationContext context("window");
  // Three forms of entry: a reference to an object, a reference to a component on an object, and a
  // name alone.
  SceneObject* window = engine::TemplateFormat::Read(WindowTemplate(R"([
      {"Name": "title", "ComponentType": "Image", "Object": {"ref": "Title"}},
      {"Name": "label", "ComponentType": "Image", "Object": {"ref": "Ok/Label", "component": "Image"}},
      {"Name": "spare"}])"),
                                                     context);
  ASSERT_NE(window, nullptr) << context.Summary();
  const UILuaOutlet* outlet = window->GetComponent<UILuaOutlet>();
  ASSERT_NE(outlet, nullptr);
  ASSERT_EQ(outlet->OutletInfos.size(), 3u);
  const OutletInfo& title = outlet->OutletInfos[0];
  EXPECT_EQ(title.Name, "title");
  EXPECT_EQ(title.ComponentType, "Image");
  // The entry holds the scene object itself although its type says "Image". Loading keeps the type
  // as text, and the component is looked up later by GetBindComponent.
  EXPECT_EQ(title.Object.Get(), Child(window, "Title"));
  // With "component" in the reference the entry holds the Image instead of its scene object.
  EXPECT_EQ(outlet->OutletInfos[1].Object.Get(), Child(window, "Ok/Label")->GetComponent<Image>());
  EXPECT_EQ(outlet->OutletInfos[2].Name, "spare");
  EXPECT_EQ(outlet->OutletInfos[2].ComponentType, "");
  // A left-out object is no error: the reference is empty, as is the type above.
  EXPECT_FALSE(outlet->OutletInfos[2].Object);

  // The copy's entries lead into the copy, not back into the template.
  SceneObject* copy = engine::Instantiate(window);
  ASSERT_NE(copy, nullptr);
  const UILuaOutlet* copied = copy->GetComponent<UILuaOutlet>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->OutletInfos.size(), 3u);
  EXPECT_EQ(copied->OutletInfos[0].Name, "title");
  EXPECT_EQ(copied->OutletInfos[0].Object.Get(), Child(copy, "Title"));
  EXPECT_EQ(copied->OutletInfos[1].Object.Get(), Child(copy, "Ok/Label")->GetComponent<Image>());
  EXPECT_FALSE(copied->OutletInfos[2].Object);
  // The lookup by name in the copy ends at the copy's own Image, through the scene object its
  // entry holds.
  EXPECT_EQ(copied->GetBindComponent<Image>("title"), Child(copy, "Title")->GetComponent<Image>());
  engine::DestroyImmediate(window);
}

TEST_F(UILuaOutletTest, MalformedEntriesFailTheLoadNamingTheEntry) {
  struct Case {
    const char* entries;
    const char* error;
  };
  // Each message names the place by index and member, such as OutletInfos[0].Name. The misspelt
  // "Nmae" is deliberate: an unknown member is refused, not skipped. The expected texts are only
  // parts of the message, so some break off in the middle of a sentence.
  const Case cases[] = {
      {R"({"Name": "x"})", "expected a list"},
      {R"([5])", "field 'OutletInfos[0]': expected an outlet entry (an object), got a"},
      {R"([{"Name": "x"}, {"Nmae": "y"}])", "unknown member \"Nmae\" in an outlet entry"},
      {R"([{"Name": 3}])", "field 'OutletInfos[0].Name': expected a string"},
      {R"([{"Name": "x", "ComponentType": true}])",
       "field 'OutletInfos[0].ComponentType': expected a string"},
      {R"([{"Name": "x", "Object": {"ref": "Missing"}}])",
       "field 'OutletInfos[0].Object': the reference"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    // A new context for each case, so the summary cannot hold an error from the case before.
    engine::SerializationContext context("window");
    // One bad entry fails the whole template: the result is null, not a window with a shorter
    // list.
    EXPECT_EQ(engine::TemplateFormat::Read(WindowTemplate(c.entries), context), nullptr);
    EXPECT_THAT(context.Summary(), HasSubstr(c.error));
  }
}

TEST_F(UILuaOutletTest, BoundComponentComesFromTheLastSceneObjectEntryOfTheName) {
  SceneObject* withImage = NewPart("WithImage", true);
  SceneObject* plain = NewPart("Plain", false);
  // Carries an Image, so the null expected for it later comes from its destruction and not from a
  // missing component.
  SceneObject* gone = NewPart("Gone", true);
  Image* image = withImage->GetComponent<Image>();
  UILuaOutlet* outlet = SceneObject::Create("Win")->AddComponent<UILuaOutlet>();
  outlet->OutletInfos = {
      {"single", "Image", withImage},
      // The last entry of a name decides, also when its object lacks the component.
      {"lastLacks", "Image", withImage},
      {"lastLacks", "Image", plain},
      {"lastHas", "Image", plain},
      {"lastHas", "Image", withImage},
      // Entries whose object is not a scene object are passed over.
      {"afterComponent", "Image", withImage},
      {"afterComponent", "Image", image},
      {"componentOnly", "Image", image},
      {"empty", "Image", nullptr},
      {"destroyed", "Image", gone},
  };
  // Destroyed only after the list is filled, so the entry refers to an object that no longer
  // exists.
  engine::DestroyImmediate(gone);

  struct Case {
    const char* name;
    Image* expected;
  };
  // For "lastLacks" the second entry decides: "Plain" has no Image, and the search does not fall
  // back to "WithImage". For "afterComponent" the second entry holds a component and is passed
  // over, so the first one still gives the image. "SINGLE" finds nothing because names are
  // compared with their case.
  const Case cases[] = {
      {"single", image},         {"lastLacks", nullptr},     {"lastHas", image},
      {"afterComponent", image}, {"componentOnly", nullptr}, {"empty", nullptr},
      {"destroyed", nullptr},    {"unknown", nullptr},       {"SINGLE", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The form with a template argument and the one taking a type at run time must agree in every
    // case, null results included.
    EXPECT_EQ(outlet->GetBindComponent<Image>(c.name), c.expected);
    EXPECT_EQ(outlet->GetBindComponent(c.name, Image::StaticType()), c.expected);
  }
  // A kind the object does not carry finds nothing, one it derives from finds the image.
  EXPECT_EQ(outlet->GetBindComponent<UILuaOutlet>("single"), nullptr);
  EXPECT_EQ(outlet->GetBindComponent("single", engine::Behaviour::StaticType()), image);
  // A lookup that finds nothing is an ordinary result and logs no error.
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
