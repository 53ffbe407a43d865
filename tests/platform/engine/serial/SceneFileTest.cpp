/*
 * Loads scenes from JSON through the scene manager and checks what enters the scene, in which
 * order objects wake and what a failed load leaves behind. Most tests write a file with
 * SceneFilePath, register it and then load it by its short name; the last one registers a builder
 * made from bytes in memory. Registration has to come first, because the manager finds a scene by
 * its registered name. FieldProbe reports its callbacks to the shared Journal, and its wake hook
 * lets a test run code in the middle of a load.
 */
#include <gtest/gtest.h>

#include "SerialFixture.h"
#include "platform/engine/serial/SceneFile.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;
using engine::SceneObject;
using testing_support::FieldProbe;
using testing_support::SerialFixture;

// References across roots, forward and backward, and an inactive root.
const char* const kLevel = R"({"format": 1, "roots": [
  {"name": "First", "components": [{"type": "FieldProbe",
     "fields": {"label": "first", "other": {"ref": "Second/Child"}}}]},
  {"name": "Second", "children": [{"name": "Child", "components": [{"type": "FieldProbe",
     "fields": {"peer": {"ref": "First", "component": "FieldProbe"}}}]}]},
  {"name": "Sleeper", "active": false, "components": [{"type": "FieldProbe"}]}]})";

class SceneFileTest : public SerialFixture {
 protected:
  // Writes the text and returns the path to register. The name given here is also the one to load
  // by: "level" becomes level.scene.json and is loaded as "level".
  std::string SceneFilePath(const std::string& name, const std::string& text) {
    const auto path = Folder() / "game" / (name + ".scene.json");
    WriteFile(path, text);
    return path.string();
  }
  // Keeps the scene's own order, so comparing the result also checks that roots stay in file
  // order.
  static std::vector<std::string> RootNames(engine::Scene scene) {
    std::vector<std::string> names;
    for (SceneObject* root : scene.GetRootObjects()) names.push_back(root->GetName());
    return names;
  }
};

TEST_F(SceneFileTest, LoadsThroughTheSceneManager) {
  ASSERT_TRUE(engine::SceneFile::RegisterFile(SceneFilePath("level", kLevel)));
  const engine::Scene level = SceneManager::LoadScene("level");
  ASSERT_TRUE(level.IsValid());
  // A load without a mode replaces what was there: the new scene is the active one and the only
  // one.
  EXPECT_EQ(SceneManager::GetActiveScene(), level);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_GE(level.BuildIndex(), 0);
  EXPECT_EQ(RootNames(level), (std::vector<std::string>{"First", "Second", "Sleeper"}));

  SceneObject* first = level.GetRootObjects()[0];
  SceneObject* child = Child(level.GetRootObjects()[1], "Child");
  // First refers forward to a child of a later root, and that child refers back. Both can resolve
  // only once all the roots have been created.
  EXPECT_EQ(Probe(first)->other.Get(), child);
  EXPECT_EQ(Probe(child)->peer.Get(), Probe(first));
  EXPECT_FALSE(Probe(level.GetRootObjects()[2])->HasWoken());
  // Roots wake in file order, and each object is enabled right after its wake. Second has no probe
  // and Sleeper is inactive, so neither appears.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"First:wake", "First:enable", "Child:wake", "Child:enable"}));
}

TEST_F(SceneFileTest, EveryRootIsInTheSceneBeforeTheFirstWake) {
  ASSERT_TRUE(engine::SceneFile::RegisterFile(SceneFilePath("level", kLevel)));
  std::vector<std::string> seenFromWake;
  // The hook runs inside the wake of First, the earliest root. Finding Second and its child at
  // that moment shows that later roots were already in the scene; a "-" marks one that was not
  // found.
  FieldProbe::WakeHook() = [&seenFromWake](FieldProbe& probe) {
    if (probe.GetName() == "First") {
      seenFromWake.push_back(SceneObject::Find("Second") ? "Second" : "-");
      seenFromWake.push_back(SceneObject::Find("Second/Child") ? "Second/Child" : "-");
    }
  };
  ASSERT_TRUE(SceneManager::LoadScene("level").IsValid());
  FieldProbe::WakeHook() = nullptr;
  EXPECT_EQ(seenFromWake, (std::vector<std::string>{"Second", "Second/Child"}));
}

TEST_F(SceneFileTest, ObjectsMadeByWakeJoinTheSceneBeingLoaded) {
  ASSERT_TRUE(engine::SceneFile::RegisterFile(SceneFilePath("level", kLevel)));
  std::vector<engine::Ref<SceneObject>> made;
  FieldProbe::WakeHook() = [&made](FieldProbe& probe) {
    made.emplace_back(SceneObject::Create("MadeBy" + probe.GetName()));
  };
  const engine::Scene level = SceneManager::LoadScene("level");
  ASSERT_TRUE(level.IsValid());
  // First and Child wake, Sleeper does not, so the hook has run twice.
  ASSERT_EQ(made.size(), 2u);
  for (const auto& object : made) {
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetScene(), level) << object->GetName();
  }
  // Three roots from the file plus the two made by the hook.
  EXPECT_EQ(level.RootCount(), 5);
}

TEST_F(SceneFileTest, AdditiveLoadKeepsTheLoadedScene) {
  ASSERT_TRUE(engine::SceneFile::RegisterFile(SceneFilePath("level", kLevel)));
  ASSERT_TRUE(engine::SceneFile::RegisterFile(
      SceneFilePath("hud", R"({"format": 1, "roots": [{"name": "Hud"}, {"name": "Toast"}]})")));
  const engine::Scene level = SceneManager::LoadScene("level");
  const engine::Scene hud = SceneManager::LoadScene("hud", LoadSceneMode::Additive);
  ASSERT_TRUE(hud.IsValid());
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // An additive load adds its scene next to the first one but does not make it the active scene.
  EXPECT_EQ(SceneManager::GetActiveScene(), level);
  EXPECT_EQ(level.RootCount(), 3);
  EXPECT_EQ(RootNames(hud), (std::vector<std::string>{"Hud", "Toast"}));
}

TEST_F(SceneFileTest, BrokenSceneLeavesNothing) {
  // The first root is fine; the second one fails, so neither may enter or wake.
  const std::string path = SceneFilePath("broken", R"({"format": 1, "roots": [
    {"name": "Fine", "components": [{"type": "FieldProbe"}]},
    {"name": "Bad", "components": [{"type": "NoSuchThing"}]}]})");
  // Registering succeeds although the content cannot be loaded; the error shows up at the load.
  ASSERT_TRUE(engine::SceneFile::RegisterFile(path));
  // Counts taken before the load, so that the checks after it can prove nothing was added, not
  // even the valid first root.
  const int scenes = SceneManager::SceneCount();
  const int roots = ActiveRootCount();
  const size_t objects = Player().Objects().Count();
  log_.Clear();

  EXPECT_FALSE(SceneManager::LoadScene("broken", LoadSceneMode::Additive).IsValid());
  const std::vector<std::string> errors = log_.Errors();
  // The failure gives a single log line that carries both the file's path and the cause.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("unknown component type 'NoSuchThing'"), std::string::npos) << errors[0];
  EXPECT_EQ(SceneManager::SceneCount(), scenes);
  EXPECT_EQ(ActiveRootCount(), roots);
  EXPECT_EQ(Player().Objects().Count(), objects);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(SceneFileTest, MissingFileIsNotRegistered) {
  log_.Clear();
  EXPECT_FALSE(engine::SceneFile::RegisterFile((Folder() / "none.scene.json").string()));
  // A refused file must not leave its name behind as loadable.
  EXPECT_FALSE(SceneManager::CanLoad("none"));
  EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST_F(SceneFileTest, SceneFromBytes) {
  const std::string text = R"({"format": 1, "roots": [{"name": "Menu",
    "components": [{"type": "FieldProbe", "fields": {"text": {"asset": "ui/readme.txt"}}}]}]})";
  // The asset has to exist before the load, since the scene's "text" field is resolved through
  // Resolver() by this path.
  engine::TextAsset* readme = AddTextAsset("ui/readme.txt", "readme");
  // No file is involved here: the path only supplies a name, and without its folder and ending it
  // can be loaded as "menu".
  SceneManager::RegisterScene(
      "memory/menu.scene.json",
      engine::SceneFile::BuilderFromBytes(
          "scene 'menu'", std::vector<uint8_t>(text.begin(), text.end()), Resolver()));
  const engine::Scene menu = SceneManager::LoadScene("menu", LoadSceneMode::Additive);
  ASSERT_TRUE(menu.IsValid());
  ASSERT_EQ(menu.RootCount(), 1);
  EXPECT_EQ(Probe(menu.GetRootObjects()[0])->text.Get(), readme);
}

}  // namespace
