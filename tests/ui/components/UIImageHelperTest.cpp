#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteFixture.h"
#include "ui/components/UIImageHelper.h"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Over the sprite fixture's atlas "Hud" (Coin and the placeholder res_unkown), loaded.
class UIImageHelperTest : public sprites_test::SpriteFixture {
 protected:
  UIImageHelperTest() {
    PackAndReadIndex();
    Mgr().LoadAtals("Hud", nullptr, false, false);
    EXPECT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
  }
};

// The image's object is active exactly while the image has a sprite: checked at start, after
// every SetSprite and every frame; only names that are not empty are announced.
TEST_F(UIImageHelperTest, TheImageShowsWhileItHasASprite) {
  SceneObject* object = SceneObject::Create("Icon");
  object->AddComponent<engine::ui::RectTransform>();
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* helper = object->AddComponent<orvessa::UIImageHelper>();
  EXPECT_EQ(helper->attachImage(), image);
  Step();
  EXPECT_FALSE(object->ActiveSelf()) << "no sprite at start";

  struct Case {
    std::string name;
    bool shown;
    bool announced;
  };
  for (const Case& c : std::vector<Case>{{"Coin", true, true},
                                         {"Missing", false, true},
                                         {"Coin", true, true},
                                         {"", false, false}}) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    helper->SetSprite(c.name);
    EXPECT_EQ(object->ActiveSelf(), c.shown);
    EXPECT_EQ(image->GetSprite().Get() != nullptr, c.shown) << "never the placeholder";
    if (c.announced) {
      EXPECT_THAT(log_.Warnings(), ElementsAre(StartsWith("-- SetSprite " + c.name + " ")));
      EXPECT_EQ(log_.Warnings()[0].back(), '\n');
    } else {
      EXPECT_THAT(log_.Warnings(), IsEmpty());
    }
  }
  // A sprite set around the helper is followed in the next frame.
  helper->SetSprite("Coin");
  image->SetSprite(engine::Ref<engine::Sprite>());
  EXPECT_TRUE(object->ActiveSelf());
  Step();
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
