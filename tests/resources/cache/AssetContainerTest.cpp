#include "resources/cache/AssetContainer.h"

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/Image.h"
#include "resources/ResourcesSubsystem.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Material;
using engine::SceneObject;
using engine::ui::Image;
using orvessa::AssetContainer;

class AssetContainerTest : public testing_support::PlayerFixture {
 protected:
  AssetContainerTest() { orvessa::RegisterResourcesSubsystem(); }

  // An inactive object with an image and a container, so the fields are set before enable.
  AssetContainer* Make(Material* own, Material* imageMaterial, bool withImage = true) {
    SceneObject* obj = SceneObject::Create("Icon");
    obj->SetActive(false);
    if (withImage) obj->AddComponent<Image>()->SetMaterial(imageMaterial);
    auto* container = obj->AddComponent<AssetContainer>();
    container->materiall = own;
    obj->SetActive(true);
    return container;
  }

  Material* own_ = Material::Create(nullptr);
  Material* other_ = Material::Create(nullptr);
};

TEST_F(AssetContainerTest, TheImageIsGivenTheMaterialOnEnableAndKeptOnItUntilSeenThere) {
  struct Case {
    const char* name;
    bool hasOwn;
    bool hasOnImage;  // the image has the other material before enable
    bool expectOwnOnImage;
    bool expectSet;  // without a material of its own, another one on the image is never "set"
  };
  const Case cases[] = {
      {"own material replaces another", true, true, true, true},
      {"own material given to a bare image", true, false, true, true},
      {"no own material, the image keeps its own", false, true, false, false},
      {"neither has one", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetContainer* container = Make(c.hasOwn ? own_ : nullptr, c.hasOnImage ? other_ : nullptr);
    ASSERT_TRUE(container->image);
    EXPECT_FALSE(container->bSeted);
    // Something else changes the image's material after enable: the late tick puts it back.
    if (c.hasOwn) container->image->SetMaterial(other_);
    Step();
    EXPECT_EQ(container->bSeted, c.expectSet);
    EXPECT_EQ(container->image->GetMaterial().Get() == own_, c.expectOwnOnImage);
    if (!c.hasOwn) {
      EXPECT_EQ(container->image->GetMaterial().Get(), c.hasOnImage ? other_ : nullptr);
    }
    // Once set (or while it cannot be), later changes are left alone.
    container->image->SetMaterial(other_);
    Step();
    EXPECT_EQ(container->image->GetMaterial().Get(), other_);
  }
}

TEST_F(AssetContainerTest, WithoutAnImageNothingIsSet) {
  AssetContainer* container = Make(own_, nullptr, false);
  Step();
  EXPECT_FALSE(container->image);
  EXPECT_FALSE(container->bSeted);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
