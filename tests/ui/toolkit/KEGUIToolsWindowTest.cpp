/*
 * Checks how the toolkit finds things around a UI window: its path, its controller's Lua table,
 * the objects its outlet lists, and the window stack and preload root of the entry object. Most
 * tests build a small object tree in C++, publish parts of it as Lua globals and compare what a
 * script call returns. Three pieces of shared state need care: the Lua host must exist before the
 * first test, the toolkit must be given the fixture's Lua state again after an entry is created,
 * and controllers must let go of their tables before the base fixture tears down.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/SceneManager.h"
#include "core/entry/KSGame.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ScopedSettings.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using orvessa::LuaUIController;
using orvessa::OutletInfo;
using orvessa::UILuaOutlet;
using ::testing::HasSubstr;

// The least entry component: enough for KSGame::Instance to name the entry object.
class TestEntry : public orvessa::KSGame {
  ENGINE_COMPONENT(TestEntry)

 public:
  // Both start-up coroutines finish at once, so the entry exists without any game start-up work
  // being done.
  engine::Routine OnBeforeInit() override { co_return; }
  engine::Routine OnGameStart() override { co_return; }
};

// The type record is built on the first call and names KSGame's record as its base, which ties the
// test's component to the entry type. The lambda is the factory for new instances.
const engine::TypeInfo& TestEntry::StaticType() {
  static const engine::TypeInfo type("TestEntry", &orvessa::KSGame::StaticType(),
                                     [] { return std::make_unique<TestEntry>(); });
  return type;
}

// Scripts call the toolkit's window lookups; "printd" collects what reaches the scripts' log.
class KEGUIToolsWindows : public ScriptFixture {
 protected:
  // The Lua host, made on first use, takes the toolkit's state for its own; the entry's wake
  // uses it. Made before any test of the suite, it is the state the script fixture hands the
  // toolkit back to when a test ends, so the tests after these find the host's state.
  static void SetUpTestSuite() { orvessa::LuaModule::Instance(); }

  KEGUIToolsWindows() {
    orvessa::app::RegisterSubsystems();
    // `printd` is replaced by a collector, which lets a test assert silence as well as a message.
    Run("printed = {} function printd(text) printed[#printed + 1] = text end");
  }

  // The window tables go before the fixture counts the state's references.
  void TearDown() override {
    for (const engine::Ref<LuaUIController>& controller : controllers_) {
      if (controller) controller->SetLuaTable({});
    }
    ScriptFixture::TearDown();
  }

  // Joins the lines with commas and gives an empty text when nothing was printed.
  std::string Printed() { return Run("return table.concat(printed, ',')")[0].AsString(); }

  // `path` below `parent` (a new root when none), one object per name.
  static SceneObject* Chain(const std::vector<const char*>& names, SceneObject* parent = nullptr) {
    // Starts at `parent`, so the first name becomes its child, or a root when it is null. Only the
    // last object is returned; callers get back to the ones above it through Parent.
    SceneObject* at = parent;
    for (const char* name : names) {
      SceneObject* next = SceneObject::Create(name);
      if (at) next->GetTransform()->SetParent(at->GetTransform());
      at = next;
    }
    return at;
  }
  // Expects an object that has a parent, so it must not be called on a scene root.
  static SceneObject* Parent(SceneObject* object) {
    return object->GetTransform()->GetParent()->GetSceneObject();
  }

  // A controller on `object` holding a new table {name = `name`}; no table for an empty name.
  LuaUIController* Controller(SceneObject* object, const std::string& name) {
    auto* controller = object->AddComponent<LuaUIController>();
    // The name is pasted between single quotes into a Lua chunk, so it has to be plain text
    // without quotes.
    if (!name.empty()) controller->SetLuaTable(Run("return {name = '" + name + "'}")[0].AsTable());
    // Remembered for TearDown. A test that adds a controller with a table by itself, without this
    // helper, would keep that table referenced when the fixture counts.
    controllers_.emplace_back(controller);
    return controller;
  }

  void SetGlobal(const char* name, engine::Object* object) {
    state_.SetGlobal(name, lua::Value(object));
  }

 private:
  // Holds AppDefine::AtlasMode for the length of a test, because it is a global that the atlas
  // mode test overwrites.
  testing_support::ScopedValue<int32_t> atlasMode_{orvessa::AppDefine::AtlasMode};
  std::vector<engine::Ref<LuaUIController>> controllers_;
};

// The tree is Canvas / Bag / Panel / Button / Popup / Text, with window roots at Bag and Popup.
// From Button the walk goes up over Panel and stops at Bag, leaving "Panel/Button". Text stops at
// Popup and never sees Bag.
TEST_F(KEGUIToolsWindows, HierarchyUIRunsFromJustBelowTheNearestWindowRoot) {
  SceneObject* button = Chain({"Canvas", "Bag", "Panel", "Button"});
  SceneObject* bag = Parent(Parent(button));
  bag->AddComponent<orvessa::UIWindowAsset>();
  SceneObject* text = Chain({"Popup", "Text"}, button);
  Parent(text)->AddComponent<orvessa::UIWindowAsset>();
  SceneObject* loose = Chain({"Loose", "Child"});
  SceneObject* gone = Chain({"Gone"}, button);

  struct Case {
    SceneObject* object;
    const char* path;
  };
  const Case cases[] = {
      {button, "Panel/Button"},
      // The nearest window root ends the path.
      {text, "Text"},
      // A window root itself is named from above, where no window begins.
      {bag, "Canvas/Bag"},
      // Outside every window: from the scene root.
      {loose, "Loose/Child"},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Each case goes through the C++ function and the Lua binding, so a difference between the two
    // shows up as well.
    EXPECT_EQ(orvessa::KEGUIToolsWindows::GetHierarchyUI(c.object), c.path);
    SetGlobal("o", c.object);
    EXPECT_EQ(Run("return KEGUITools.GetHierarchyUI(o)")[0].AsString(), c.path);
  }
  SetGlobal("gone", gone);
  // The script still holds the destroyed object in `gone`; asking for its path must give an empty
  // text and no error.
  engine::DestroyImmediate(gone);
  EXPECT_EQ(Run("return KEGUITools.GetHierarchyUI(gone)")[0].AsString(), "");
}

TEST_F(KEGUIToolsWindows, BaseUILuaIsTheTableOfTheNearestControllerUpTheParents) {
  SceneObject* button = Chain({"Canvas", "Bag", "Panel", "Button"});
  SceneObject* bag = Parent(Parent(button));
  Controller(bag, "bag");
  // The canvas's controller lies beyond the window's and is never reached from inside.
  Controller(Parent(bag), "canvas");
  // Pending has a controller without a table, between Leaf and Bag. The nearest controller decides
  // even then: the answer for Leaf is nil, and the search does not go on to the bag's table.
  SceneObject* leaf = Chain({"Pending", "Leaf"}, button);
  Controller(Parent(leaf), "");
  button->AddComponent<engine::ui::RectTransform>();
  SetGlobal("button", button);
  SetGlobal("bag", bag);
  SetGlobal("leaf", leaf);
  SetGlobal("loose", Chain({"Loose", "Child"}));

  // The search starts at the object itself, which is why the bag finds its own table. An object
  // without a controller above it and a nil argument both give nil.
  EXPECT_EQ(Run(R"(
    local function name(t) return t == nil and 'nil' or t.name end
    return table.concat({
      name(KEGUITools.GetBaseUILua(button.Transform)),
      name(KEGUITools.GetBaseUILua(button:GetComponent('RectTransform'))),
      name(KEGUITools.GetBaseUILua(bag.Transform)),
      name(KEGUITools.GetBaseUILua(leaf.Transform)),
      name(KEGUITools.GetBaseUILua(loose.Transform)),
      name(KEGUITools.GetBaseUILua(nil)) }, ',')
  )")[0]
                .AsString(),
            "bag,bag,bag,nil,nil,nil");
  // The script holds the controller's own table, not a copy.
  EXPECT_TRUE(Run("local t = KEGUITools.GetBaseUILua(button.Transform) t.seen = true "
                  "return bag:GetComponent('LuaUIController'):GetLua().seen")[0]
                  .AsBool());
  // Finding no table is an ordinary answer here, so neither the script channel nor the error
  // reports may have received anything.
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(reports_.empty());
}

// Sets up one window, Canvas / Bag, with an outlet whose entries each test fills in, and an empty
// Lua table `t` to bind into. Bind returns the count the script call gives, while Bound and
// BoundKeys show what really arrived in `t`. The two can differ, because an entry may be counted
// without being stored.
class KEGUIToolsBindOutlet : public KEGUIToolsWindows {
 protected:
  KEGUIToolsBindOutlet() {
    window_ = Chain({"Canvas", "Bag"});
    outlet_ = window_->AddComponent<UILuaOutlet>();
    SetGlobal("window", window_);
    Run("t = {}");
  }

  // BindOutlet(t, window) from a script.
  int64_t Bind() { return Run("return KEGUITools.BindOutlet(t, window)")[0].AsInteger(); }
  // What the script's table holds under `key`: the object, or null.
  engine::Object* Bound(const char* key) { return Global("t").AsTable().Get(key).AsObject().Get(); }
  // Sorted, because `pairs` promises no order and the result is compared as one text.
  std::string BoundKeys() {
    return Run("local keys = {} for k in pairs(t) do keys[#keys + 1] = k end "
               "table.sort(keys) return table.concat(keys, ',')")[0]
        .AsString();
  }

  SceneObject* window_ = nullptr;
  UILuaOutlet* outlet_ = nullptr;
};

TEST_F(KEGUIToolsBindOutlet, EntriesWithoutObjectAreSkippedAndAMissingComponentCountsWithAnError) {
  SceneObject* ok = Chain({"Ok"}, window_);
  auto* image = ok->AddComponent<engine::ui::Image>();
  outlet_->OutletInfos = {
      {"btnOk", "Image", ok},
      {"spare", "Image", nullptr},
      {"btnNo", "Button", ok},
  };
  // Counted are btnOk and btnNo; the entry without an object is left out. btnNo finds no Button on
  // the object, so it is logged as an error and no key is stored for it, though it counts.
  EXPECT_EQ(Bind(), 2);
  EXPECT_EQ(BoundKeys(), "btnOk");
  EXPECT_EQ(Bound("btnOk"), image);
  ASSERT_EQ(log_.Errors().size(), 1u);
  // The error names key, type and the window's path, here with a backslash between the names. Only
  // this part is matched, so other text around it may change.
  EXPECT_THAT(log_.Errors()[0],
              HasSubstr("Get null by GetComponet() by Type:btnNo,Button, obj:Canvas\\Bag "));
  // The error goes to the engine log alone, not to the scripts' channel.
  EXPECT_EQ(Printed(), "");
}

TEST_F(KEGUIToolsBindOutlet, SceneObjectsGiveTheirNamedComponentOtherObjectsThemselves) {
  SceneObject* title = Chain({"Title"}, window_);
  auto* rect = title->AddComponent<engine::ui::RectTransform>();
  auto* image = title->AddComponent<engine::ui::Image>();
  // Has no RectTransform of its own, so asking for one gives the first of the two expected errors.
  SceneObject* plain = Chain({"Plain"}, window_);
  auto* notes = engine::ObjectStore::Current()->Create<engine::TextAsset>(
      "notes", std::vector<uint8_t>{'h', 'i'});
  outlet_->OutletInfos = {
      {"titleRect", "RectTransform", title},
      {"titleTransform", "Transform", title},
      {"titleImage", "Image", title},
      // A component or an asset is stored as it is, whatever the type text says.
      {"imageItself", "Transform", image},
      {"notes", "", notes},
      {"plainRect", "RectTransform", plain},
      {"unknownType", "NoSuchType", title},
  };
  // All seven entries have an object and are counted. Five end up in the table; the type that is
  // not on the object and the type that does not exist give an error each.
  EXPECT_EQ(Bind(), 7);
  EXPECT_EQ(BoundKeys(), "imageItself,notes,titleImage,titleRect,titleTransform");
  EXPECT_EQ(Bound("titleRect"), rect);
  EXPECT_EQ(Bound("titleTransform"), title->GetTransform());
  EXPECT_EQ(Bound("titleImage"), image);
  // The entry asked for "Transform", but its object is already a component, so the image itself is
  // stored and the type text is not used.
  EXPECT_EQ(Bound("imageItself"), image);
  EXPECT_EQ(Bound("notes"), notes);
  EXPECT_EQ(log_.Errors().size(), 2u);
  EXPECT_EQ(log_.CountContaining("Type:plainRect,RectTransform, obj:Canvas\\Bag "), 1);
  EXPECT_EQ(log_.CountContaining("Type:unknownType,NoSuchType, obj:Canvas\\Bag "), 1);
}

TEST_F(KEGUIToolsBindOutlet, SpritesAndAtlasesAreLeftToLazyBindingInAtlasModeOne) {
  auto* sprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  // Asserted first, because an entry with a null object is skipped in every mode and the counts
  // below would then be wrong for another reason.
  ASSERT_NE(sprite, nullptr);
  auto* atlas = engine::ObjectStore::Current()->Create<engine::SpriteAtlas>("icons", "icons");
  outlet_->OutletInfos = {{"icon", "", sprite}, {"atlas", "", atlas}};

  struct Case {
    int mode;
    int64_t count;
    const char* keys;
  };
  // In mode 1 the entries are not even counted, unlike an entry whose component is not found. Mode
  // 0 comes last so that the table left after the loop is a filled one, which the check of `icon`
  // below relies on.
  const Case cases[] = {{1, 0, ""}, {2, 2, "atlas,icon"}, {0, 2, "atlas,icon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    orvessa::AppDefine::AtlasMode = c.mode;
    // A new table per mode; keys bound in one round would otherwise still be there in the next.
    Run("t = {}");
    EXPECT_EQ(Bind(), c.count);
    EXPECT_EQ(BoundKeys(), c.keys);
  }
  EXPECT_EQ(Bound("icon"), sprite);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(KEGUIToolsBindOutlet, OwnerIsFoundFromAnyOfItsComponentsAndMissingPartsBindNothing) {
  // With a single entry that always resolves, a count of 1 means the outlet was found, and 0 that
  // it was not.
  outlet_->OutletInfos = {{"self", "Transform", window_}};
  window_->AddComponent<engine::ui::RectTransform>();
  SetGlobal("plain", Chain({"Plain"}));
  SetGlobal("asset", engine::ObjectStore::Current()->Create<engine::TextAsset>(
                         "notes", std::vector<uint8_t>{}));
  struct Case {
    const char* call;
    int64_t count;
    const char* printed;
  };
  // Any component of the window leads to its object and from there to the outlet. An object
  // without an outlet binds nothing and says nothing, while nil and an asset, which belongs to no
  // scene object, both count as a null owner and are reported. A null table has its own message.
  const Case cases[] = {
      {"KEGUITools.BindOutlet(t, window.Transform)", 1, ""},
      {"KEGUITools.BindOutlet(t, window:GetComponent('UILuaOutlet'))", 1, ""},
      {"KEGUITools.BindOutlet(t, window:GetComponent('RectTransform'))", 1, ""},
      {"KEGUITools.BindOutlet(t, plain)", 0, ""},
      {"KEGUITools.BindOutlet(t, nil)", 0, "Error in BindOutlet, param 2 (owner) is null."},
      {"KEGUITools.BindOutlet(t, asset)", 0, "Error in BindOutlet, param 2 (owner) is null."},
      {"KEGUITools.BindOutlet(nil, window)", 0, "Error in BindOutlet, param 1 (table) is null."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Run("printed = {} t = {}");
    EXPECT_EQ(Run(std::string("return ") + c.call)[0].AsInteger(), c.count);
    EXPECT_EQ(Printed(), c.printed);
  }
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(KEGUIToolsWindows, SceneObjectIsFoundBehindComponentsOnly) {
  SceneObject* object = Chain({"Hero"});
  object->AddComponent<engine::ui::Image>();
  SetGlobal("hero", object);
  SetGlobal("asset", engine::ObjectStore::Current()->Create<engine::TextAsset>(
                         "notes", std::vector<uint8_t>{}));
  // `rawequal` skips any equality metamethod, so true means that the script gets back the very
  // same Lua value for the object. An asset has no scene object behind it and gives nil, just like
  // nil itself.
  EXPECT_EQ(Run(R"(
    local function same(o) return tostring(rawequal(KEGUITools.GetSceneObject(o), hero)) end
    return table.concat({ same(hero), same(hero.Transform), same(hero:GetComponent('Image')),
      tostring(KEGUITools.GetSceneObject(asset)), tostring(KEGUITools.GetSceneObject(nil)) }, ',')
  )")[0]
                .AsString(),
            "true,true,true,nil,nil");
}

TEST_F(KEGUIToolsWindows, OpenCountIsTheEntryStacksOrMinusOneWithoutOne) {
  // Asks both ways, through the toolkit and through the helper itself. The `and`/`or` form works
  // for an open count of 0 too, because 0 is true in Lua; only a nil helper gives 'none'.
  const char* query =
      "local h = KEGUITools.GetWindowInteractHelper() "
      "return KEGUITools.GetOpenUICount(), h and h:GetOpenUICount() or 'none'";
  auto Query = [&] {
    const std::vector<lua::Value> results = Run(query);
    return std::to_string(results[0].AsInteger()) + "," +
           (results[1].GetKind() == lua::Value::Kind::String
                ? results[1].AsString()
                : std::to_string(results[1].AsInteger()));
  };
  // No entry yet.
  EXPECT_EQ(Query(), "-1,none");

  SceneObject* game = SceneObject::Create("Game");
  game->AddComponent<TestEntry>();
  ASSERT_NE(orvessa::KSGame::Instance(), nullptr);
  // The entry's wake works with the Lua host, so the toolkit is handed the fixture's state again.
  // This has to come after the entry is added and before the next script call.
  orvessa::SetToolkitLuaState(&state_);
  // An entry without a stack; a stack elsewhere is not the entry's.
  SceneObject::Create("Elsewhere")->AddComponent<orvessa::WindowInteractHelper>();
  EXPECT_EQ(Query(), "-1,none");

  // The same component that was ignored on another object counts once it sits on the entry's own
  // object.
  auto* stack = game->AddComponent<orvessa::WindowInteractHelper>();
  EXPECT_EQ(orvessa::KEGUIToolsWindows::GetWindowInteractHelper(), stack);
  EXPECT_EQ(Query(), "0,0");
  SceneObject::Create("SceneManager")->AddComponent<orvessa::SceneManager>();
  for (const char* name : {"Bag", "Mail"}) {
    SceneObject* window = Chain({name});
    window->AddComponent<engine::ui::Canvas>();
    stack->PopUISortOrder(Controller(window, ""), false);
  }
  // Each window pushed adds one, so the count goes from 0 to 2, and both ways of asking agree.
  EXPECT_EQ(Query(), "2,2");
}

// The path is read below the stack's preload root, with or without "Root/" in front; an object
// inactive by its own flag, a missing path and a missing root answer nil.
TEST_F(KEGUIToolsWindows, PreloadedTransformsAreFoundBelowTheStacksRootWhenActive) {
  // Gives the found transform's name, or the text 'nil'. The path is pasted between single quotes
  // into the chunk, so it must not contain any.
  auto Find = [&](const std::string& path) {
    const std::vector<lua::Value> found =
        Run("local t = KEGUITools.GetTransWithUrl('" + path + "') return t and t.Name or 'nil'");
    return found[0].AsString();
  };
  EXPECT_EQ(Find("Bag"), "nil");  // no entry and no stack

  SceneObject* game = SceneObject::Create("Game");
  game->AddComponent<TestEntry>();
  orvessa::SetToolkitLuaState(&state_);
  auto* stack = game->AddComponent<orvessa::WindowInteractHelper>();
  EXPECT_EQ(Find("Bag"), "nil");  // a stack without a preload root

  SceneObject* root = Chain({"Preloads"});
  SceneObject* bag = Chain({"Bag"}, root);
  Chain({"Body", "Title"}, bag);
  // Switched off by its own flag, so it exists below the root but must not be found.
  Chain({"Mail"}, root)->SetActive(false);
  stack->SetPreloadRoot(root->GetTransform());
  EXPECT_EQ(Run("return KEGUITools.GetWindowInteractHelper():GetPreloadRoot().Name")[0].AsString(),
            "Preloads");

  struct Case {
    const char* path;
    const char* found;
  };
  // No object in the tree is called Root; the preload root's own name is Preloads. The prefixed
  // paths therefore only resolve because "Root/" is taken off before the search.
  const Case cases[] = {
      {"Bag/Body/Title", "Title"},
      {"Root/Bag/Body/Title", "Title"},
      {"Bag", "Bag"},
      {"Root/Bag", "Bag"},
      {"Mail", "nil"},
      {"Bag/None", "nil"},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.path), c.found) << c.path;

  // Only the object's own flag counts: below an inactive parent it is still found.
  bag->SetActive(false);
  EXPECT_EQ(Find("Bag"), "nil");
  EXPECT_EQ(Find("Bag/Body/Title"), "Title");

  // The stack was given this root and is not told that it is gone, so the lookup has to notice the
  // destroyed transform and answer nil.
  engine::DestroyImmediate(root);
  EXPECT_EQ(Find("Bag"), "nil");
}

}  // namespace
}  // namespace orvessa_testing
