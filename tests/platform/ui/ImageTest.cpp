#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::ui::Image;

class ImageTest : public testing_support::PlayerFixture {
 protected:
  ImageTest() { engine::ui::RegisterUiTypes(); }
};

TEST_F(ImageTest, TemplatesCarryItsColourAndEnabledFlag) {
  engine::SceneObject* root = engine::TemplateFormat::Load("cover", R"({"format": 1, "root": {
      "name": "Cover", "children": [
        {"name": "Tinted", "components": [
          {"type": "Image", "enabled": false, "fields": {"color": [0.1, 0.2, 0.3, 0.4]}}]},
        {"name": "Plain", "components": [{"type": "Image"}]}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const Image* tinted =
      root->GetTransform()->Find("Tinted")->GetSceneObject()->GetComponent<Image>();
  const Image* plain = root->GetTransform()->Find("Plain")->GetSceneObject()->GetComponent<Image>();
  ASSERT_TRUE(tinted && plain);
  EXPECT_FALSE(tinted->IsEnabled());
  EXPECT_FLOAT_EQ(tinted->GetColor().a, 0.4f);
  EXPECT_FLOAT_EQ(tinted->GetColor().g, 0.2f);
  EXPECT_TRUE(plain->IsEnabled());
  EXPECT_FLOAT_EQ(plain->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(plain->GetColor().a, 1.0f);
}

TEST_F(ImageTest, IsFoundByNameAsABehaviour) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("Image");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsA(engine::Behaviour::StaticType()));
  EXPECT_NE(type->FindField("color"), nullptr);
}

}  // namespace
