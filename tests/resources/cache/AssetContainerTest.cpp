#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/ui/Image.h"
#include "resources/cache/AssetContainer.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Material;
using engine::ui::Image;
using orvessa::AssetContainer;

class AssetContainerTest : public testing_support::PlayerFixture {
 protected:
  AssetContainerTest() { orvessa::app::RegisterSubsystems(); }

  // An inactive object with an image and a container, so fields are set before the enable.
  AssetContainer* Make(Image*& image) {
    engine::SceneObject* obj = engine::SceneObject::Create("Icon");
    obj->SetActive(false);
    image = obj->AddComponent<Image>();
    return obj->AddComponent<AssetContainer>();
  }

  Material* held_ = Material::Create(engine::Shader::Find("UI/Default"));
  Material* other_ = Material::Create(engine::Shader::Find("UI/Default"));
};

TEST_F(AssetContainerTest, KeepsItsImageOnTheHeldMaterial) {
  struct Case {
    const char* name;
    bool holds;
    bool imageHasOther;
    bool changedBeforeTick;
    Material* expected;
    bool seted;
  };
  const Case cases[] = {
      {"given on enable", true, false, false, held_, true},
      {"given again after the image changed before the late tick", true, true, true, held_, true},
      {"nothing held leaves another material alone", false, true, false, other_, false},
      {"nothing held and no material", false, false, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = nullptr;
    AssetContainer* container = Make(image);
    if (c.holds) container->materiall = held_;
    if (c.imageHasOther) image->SetMaterial(other_);
    container->GetSceneObject()->SetActive(true);
    EXPECT_EQ(container->image.Get(), image);
    EXPECT_FALSE(container->bSeted);
    if (c.changedBeforeTick) image->SetMaterial(other_);
    Step();
    EXPECT_EQ(image->GetMaterial().Get(), c.expected);
    EXPECT_EQ(container->bSeted, c.seted);
  }
}

TEST_F(AssetContainerTest, WithoutAnImageNothingHappens) {
  engine::SceneObject* obj = engine::SceneObject::Create("Plain");
  auto* container = obj->AddComponent<AssetContainer>();
  container->materiall = held_;
  Step();
  EXPECT_EQ(container->image.Get(), nullptr);
  EXPECT_FALSE(container->bSeted);
}

}  // namespace
