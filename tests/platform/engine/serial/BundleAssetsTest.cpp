/*
 * Writes a small bundle to disk, opens it and checks what becomes of its contents once it is
 * closed. Both tests start from OpenBundle, which packs the assets and an info entry into an
 * archive in the fixture's folder and loads that file. One test then closes the bundle with
 * Unload(false) and goes on copying a loaded template; the other closes it with Unload(true) and
 * expects its scene to be gone from the scene manager.
 */
#include <gtest/gtest.h>

#include "SerialFixture.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace {

using engine::SceneObject;
using testing_support::SerialFixture;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A bundle "ui" with a template and a scene that both refer to a text asset of the bundle.
class TemplateBundleTest : public SerialFixture {
 protected:
  engine::AssetBundle* OpenBundle() {
    namespace bf = engine::bundle_format;
    // The key is the asset path; the pair holds the kind first and the content second. Both JSON
    // assets name the readme by its full path, so loading them has to resolve a reference within
    // the bundle.
    const std::map<std::string, std::pair<std::string, std::string>> assets = {
        {"ui/panel.prefab.json",
         {"template", R"({"format": 1, "root": {"name": "Panel", "components": [
            {"type": "FieldProbe", "fields": {"text": {"asset": "ui/readme.txt"}}}]}})"}},
        {"ui/menu.scene.json", {"scene", R"({"format": 1, "roots": [{"name": "Menu", "components": [
            {"type": "FieldProbe", "fields": {"text": {"asset": "ui/readme.txt"}}}]}]})"}},
        {"ui/readme.txt", {"text", "read me"}}};
    bf::BundleInfo info;
    info.name = "ui";
    engine::ZipWriter writer;
    for (const auto& [path, asset] : assets) {
      // The info record and the archive must agree on the entry name, so both take it from
      // EntryForAsset.
      info.assets[path] = {asset.first, bf::EntryForAsset(path)};
      writer.Add(bf::EntryForAsset(path), Bytes(asset.second));
    }
    // The info entry goes in last because the loop above is still filling it.
    writer.Add(bf::kInfoEntry, Bytes(bf::WriteBundleInfo(info)));
    const std::string file = (Folder() / "ui.bundle").string();
    std::string error;
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed write is
    // recorded here and the load is still tried. Callers check the result for null.
    EXPECT_TRUE(writer.WriteTo(file, error)) << error;
    return engine::AssetBundle::LoadFromFile(file);
  }
};

TEST_F(TemplateBundleTest, TemplateAssetInstantiatesAfterTheBundleCloses) {
  engine::AssetBundle* bundle = OpenBundle();
  ASSERT_NE(bundle, nullptr);
  // The short name "panel" is enough to find ui/panel.prefab.json. The object also takes its name
  // from there, in lower case, and not from the "Panel" written in the JSON root.
  auto* panel = dynamic_cast<SceneObject*>(bundle->LoadAsset("panel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), "panel");
  EXPECT_FALSE(panel->IsInScene());
  auto* readme = bundle->LoadAsset<engine::TextAsset>("ui/readme.txt");
  ASSERT_NE(readme, nullptr);
  // Comparing pointers shows that the template's reference and the direct load lead to one and the
  // same asset instance.
  EXPECT_EQ(Probe(panel)->text.Get(), readme);

  bundle->Unload(false);
  SceneObject* copy = engine::Instantiate(panel);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "panel(Clone)");
  EXPECT_EQ(Probe(copy)->text.Get(), readme) << "the loaded asset still serves copies";
}

TEST_F(TemplateBundleTest, BundleScenesLoadThroughTheSceneManager) {
  engine::AssetBundle* bundle = OpenBundle();
  ASSERT_NE(bundle, nullptr);
  EXPECT_NE(dynamic_cast<engine::SceneAsset*>(bundle->LoadAsset("ui/menu.scene.json")), nullptr);
  // Opening the bundle made its scenes loadable by name.
  const engine::Scene menu =
      engine::SceneManager::LoadScene("menu", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(menu.IsValid());
  ASSERT_EQ(menu.RootCount(), 1);
  ASSERT_TRUE(Probe(menu.GetRootObjects()[0])->text);
  EXPECT_EQ(Probe(menu.GetRootObjects()[0])->text->GetText(), "read me");

  bundle->Unload(true);
  EXPECT_FALSE(engine::SceneManager::CanLoad("menu"));  // closing took them back
  // Dropping earlier log lines makes the count below cover just the refused load.
  log_.Clear();
  EXPECT_FALSE(engine::SceneManager::LoadScene("menu", engine::LoadSceneMode::Additive).IsValid());
  ASSERT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
