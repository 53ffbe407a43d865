#include "formations/TexAnimImage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::TexAnimImage;

// Flipbooks on interface images, against real time that tests move on their own.
class Flipbook : public testing_support::PlayerFixture {
 protected:
  Flipbook() {
    for (const char* name : {"a", "b", "c"}) {
      sprites_.emplace_back(engine::ObjectStore::Current()->Create<engine::Sprite>(
          name, nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f)));
    }
  }
  TexAnimImage* Make(float interval, bool withSprites = true) {
    engine::SceneObject* object = engine::SceneObject::Create("Flip");
    images_.push_back(object->AddComponent<engine::ui::Image>());
    auto* flipbook = object->AddComponent<TexAnimImage>();
    flipbook->frameInterval = interval;
    if (withSprites) flipbook->spriteList = sprites_;
    return flipbook;
  }
  std::string Shown(size_t i) const {
    const auto& sprite = images_[i]->GetSprite();
    return sprite ? sprite->GetName() : "-";
  }

  std::vector<engine::Ref<engine::Sprite>> sprites_;
  std::vector<engine::ui::Image*> images_;
  testing_support::LogCapture log_;
};

// Flipbooks of one interval show the same picture whenever they were made; the picture is
// real time / interval modulo the count; an interval of 0 stands still.
TEST_F(Flipbook, FlipbooksOfOneIntervalShowTheSamePictureOnRealTime) {
  Make(0.5f);
  Clock().AdvanceMonotonic(0.7);
  Step();
  Make(0.5f);
  Make(0.0f);
  const double moves[] = {0.3, 0.5, 0.25, 0.5, 0.9};
  for (const double seconds : moves) {
    Clock().AdvanceMonotonic(seconds);
    Step();
    const auto picture = static_cast<long>(engine::Time::RealtimeSinceStartupAsDouble() / 0.5) % 3;
    SCOPED_TRACE(engine::Time::RealtimeSinceStartupAsDouble());
    EXPECT_EQ(Shown(0), Shown(1));
    if (picture != 0) {
      EXPECT_EQ(Shown(0), sprites_[static_cast<size_t>(picture)]->GetName());
    }
    EXPECT_EQ(Shown(2), "-");
  }
}

// Without sprites a flipbook warns and shows nothing, and never divides by a count of 0.
TEST_F(Flipbook, WithoutSpritesItWarnsAndShowsNothing) {
  Make(0.5f, false);
  Clock().AdvanceMonotonic(0.6);
  Step();
  EXPECT_EQ(Shown(0), "-");
  EXPECT_TRUE(log_.Contains("TexAnimImage: 'Flip' has no sprites\n"));
}

}  // namespace
