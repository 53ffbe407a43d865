/*
 * Drives a UIImageContainer through script code and checks from C++ which sprite and size its
 * element ends up with. SetUp puts a rect, an image and the container on one object and publishes
 * the container as the script global "c", which the test scripts call. The first test walks a
 * table of SetImage calls, putting image, size and log back before each row. The second reads the
 * container's properties from a script and tries a list with a wrong element.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIImageContainer.h"

namespace {

using engine::Sprite;
using engine::Vector2;
using orvessa::UIImageContainer;

// An image showing "Start" at 10 x 10, and a container whose list, set by the script, is
// "a" (20 x 20), "b" (30 x 40) and "hole" (no sprite).
class UIImageContainerTest : public orvessa_testing::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    engine::SceneObject* object = Make("Icon");
    rect_ = object->AddComponent<engine::ui::RectTransform>();
    rect_->SetSizeDelta(Vector2(10, 10));
    image_ = object->AddComponent<engine::ui::Image>();
    image_->SetSprite(engine::Ref<Sprite>(NewSprite("Start", 10, 10)));
    container_ = object->AddComponent<UIImageContainer>();
    state_.SetGlobal("c", container_);
    state_.SetGlobal("a", NewSprite("a", 20, 20));
    state_.SetGlobal("b", NewSprite("b", 30, 40));
    // The globals "a" and "b" have to be set by now, as this chunk reads them while building the
    // units.
    Run("local Unit = UIImageContainer.SpriteUnit\n"
        "c.spriteList = {Unit.New('a', a), Unit.New('b', b), Unit.New('hole', nil)}");
  }

  static Sprite* NewSprite(const std::string& name, float w, float h) {
    // The texture is larger than the rects used here, so a native size of 30 x 40 for "b" can only
    // come from its rect, not from the 64 x 64 texture.
    Sprite* sprite = Sprite::Create(engine::Texture2D::Create(64, 64), engine::Rect(0, 0, w, h),
                                    Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
  }

  engine::ui::RectTransform* rect_ = nullptr;
  engine::ui::Image* image_ = nullptr;
  UIImageContainer* container_ = nullptr;
};

// SetImage by name (a text) or index (a number, from 0); a miss is an error line and no change.
TEST_F(UIImageContainerTest, SetImageByNameOrIndex) {
  struct Case {
    const char* call;
    bool autoSize;
    const char* sprite;
    Vector2 size;
    const char* error;  // "" for none
  };
  // Indexes count from 0 although script tables count from 1: SetImage(0) gives "a", and 3 is the
  // first index past the three entries. "hole" is in the list, but without a sprite it counts as a
  // miss.
  for (const Case& c : std::vector<Case>{
           {"c:SetImage('b')", true, "b", Vector2(30, 40), ""},
           {"c:SetImage('b')", false, "b", Vector2(10, 10), ""},
           {"c:SetImage(0)", true, "a", Vector2(20, 20), ""},
           {"c:SetImage(1)", true, "b", Vector2(30, 40), ""},
           {"c:SetImage(3)", true, "Start", Vector2(10, 10), "has not found sprite index:3"},
           {"c:SetImage(-1)", true, "Start", Vector2(10, 10), "has not found sprite index:-1"},
           {"c:SetImage('zz')", true, "Start", Vector2(10, 10), "has not found sprite name:zz"},
           {"c:SetImage('hole')", true, "Start", Vector2(10, 10), "has not found sprite name:hole"},
       }) {
    SCOPED_TRACE(c.call);
    log_.Clear();
    // A hit leaves its sprite and size behind: without this reset the row for index 3 would find
    // "b" at 30 x 40 from the row before it.
    image_->SetSprite(engine::Ref<Sprite>(NewSprite("Start", 10, 10)));
    rect_->SetSizeDelta(Vector2(10, 10));
    container_->autoSetNativeSize = c.autoSize;
    Run(c.call);
    EXPECT_EQ(image_->GetSprite()->GetName(), c.sprite);
    EXPECT_EQ(rect_->GetSizeDelta(), c.size);
    const std::vector<std::string> errors = log_.Errors();
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      // Stops here on a wrong count, so that errors[0] is not read from an empty list.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], c.error);
    }
  }
}

// The list reads back as copies; the target image is the own element's.
TEST_F(UIImageContainerTest, ScriptsReadTheListAndTheTargetImage) {
  // The script renames the first unit in the list it was handed, then fetches the list again,
  // where the name must still be "a".
  const std::vector<lua::Value> read =
      Run("local list = c.spriteList\n"
          "list[1].spriteName = 'changed'\n"
          "return #list, c.spriteList[1].spriteName, c.spriteList[2].sprite.Name, "
          "tostring(c.spriteList[3].sprite), c.targetImage.Sprite.Name");
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].AsInteger(), 3);
  EXPECT_EQ(read[1].AsString(), "a");
  EXPECT_EQ(read[2].AsString(), "b");
  EXPECT_EQ(read[3].AsString(), "nil");
  EXPECT_EQ(read[4].AsString(), "Start");
  EXPECT_EQ(container_->targetImage(), image_);
  // A plain number is no SpriteUnit, so the assignment has to end in a script error.
  EXPECT_NE(ErrorOf("c.spriteList = {1}"), "");
}

}  // namespace
