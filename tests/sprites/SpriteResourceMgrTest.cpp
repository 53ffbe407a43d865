/*
 * Checks the sprite manager as a single object that outlives scene loads, and its table of named
 * sprites. The fixture registers the subsystems and clears the manager's statics before a test,
 * then clears them again afterwards, so neither a live instance nor the destroyed state passes
 * from one test to the next.
 */
#include "sprites/SpriteResourceMgr.h"

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::SpriteResourceMgr;

class SpriteResourceMgrTest : public testing_support::PlayerFixture {
 protected:
  SpriteResourceMgrTest() {
    orvessa::app::RegisterSubsystems();
    // One test ends with Instance() giving null for good, so a test that ran later in the same
    // process would get no manager without this reset.
    SpriteResourceMgr::ResetStatics();
  }
  ~SpriteResourceMgrTest() override { SpriteResourceMgr::ResetStatics(); }

  static engine::Sprite* NewSprite() {
    return engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  }
};

TEST_F(SpriteResourceMgrTest, OneKeptManagerIsMadeOnFirstUseAndNeverAgainOnceDestroyed) {
  SpriteResourceMgr* manager = SpriteResourceMgr::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(SpriteResourceMgr::GetInstance(), manager);
  engine::SceneObject* object = manager->GetSceneObject();
  EXPECT_EQ(object->GetName(), "SpriteResourceMgr");
  EXPECT_EQ(object->GetHideFlags(), engine::HideFlags::NeverSaved);

  engine::SceneManager::RegisterScene("Scenes/Other.scene", [](engine::Scene) { return true; });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Other").IsValid());
  Step();
  EXPECT_EQ(SpriteResourceMgr::Instance(), manager) << "the manager survives a scene load";

  // Instance() is asked before Find on purpose: had the call quietly made a new manager, Find
  // would then see its object.
  engine::DestroyImmediate(object);
  EXPECT_EQ(SpriteResourceMgr::Instance(), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("SpriteResourceMgr"), nullptr);
}

TEST_F(SpriteResourceMgrTest, TheQuitNoticeSetsTheQuittingFlag) {
  SpriteResourceMgr* manager = SpriteResourceMgr::Instance();
  EXPECT_FALSE(manager->IsQuitting());
  // The flag is read through the pointer taken before the notice, so it is the existing manager
  // that must react.
  Player().NotifyQuit();
  EXPECT_TRUE(manager->IsQuitting());
}

TEST_F(SpriteResourceMgrTest, AddedSpritesKeepTheFirstUnderANameAndNameTheDefaultOnes) {
  SpriteResourceMgr* manager = SpriteResourceMgr::Instance();
  engine::Sprite* first = NewSprite();
  engine::Sprite* second = NewSprite();
  manager->AddSprite(SpriteResourceMgr::DefaultResName, first);
  manager->AddSprite(SpriteResourceMgr::DefaultResName, second);
  // The map keeps the first; the default follows the latest add.
  EXPECT_EQ(manager->GetSpritesCount(), 1);
  EXPECT_EQ(manager->DefaultSprite(), second);
  manager->AddSprite(SpriteResourceMgr::WattingResName, first);
  EXPECT_EQ(manager->WattingSprite(), first);
  manager->AddSprite("icon", nullptr);
  // The count is 2 for the default and the waiting name; the null sprite is logged and takes no
  // entry.
  EXPECT_EQ(manager->GetSpritesCount(), 2);
  EXPECT_TRUE(log_.Contains("no sprite given for the name icon"));
}

}  // namespace
