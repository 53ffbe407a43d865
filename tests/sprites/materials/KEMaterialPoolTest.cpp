#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Object.h"
#include "platform/engine/render/Material.h"
#include "resources/loaders/AssetFileLoader.h"
#include "sprites/SpriteFixture.h"
#include "sprites/materials/KEMaterialPool.h"

namespace {

using orvessa::KEMaterialPool;
using orvessa::ObjectArray;

// The sprite bundles plus two material bundles: "materials/Glow.mat" (a material) and
// "materials/Note.mat" (a text, no material). An empty pool before and after each test.
class KEMaterialPoolTest : public sprites_test::SpriteFixture {
 protected:
  // One callback call as it arrived: the array's elements, materials and texts made readable.
  struct Call {
    std::vector<std::string> texts;        // "" where the element is no text
    std::vector<engine::Object*> objects;  // null where the element is no engine object
  };

  KEMaterialPoolTest() {
    KEMaterialPool::ResetStatics();
    WriteFile(SpriteSource() / "materials/Glow.mat", R"({"floats": {"_Bright": 2}})");
    WriteFile(SpriteSource() / "materials/Note.txt", "a note");
    PackSprites("",
                R"({"name": "materials/Glow.mat", "files": ["materials/Glow.mat"]},
                   {"name": "materials/Note.mat", "files": ["materials/Note.txt"]})");
  }
  ~KEMaterialPoolTest() override { KEMaterialPool::ResetStatics(); }

  // A callback that appends each call to `calls`.
  static KEMaterialPool::Callback Recorder(std::vector<Call>& calls) {
    return KEMaterialPool::Callback([&calls](const ObjectArray& values) {
      Call call;
      for (const std::any& value : values) {
        const auto* text = std::any_cast<std::string>(&value);
        const auto* object = std::any_cast<engine::Object*>(&value);
        call.texts.push_back(text ? *text : "");
        call.objects.push_back(object ? *object : nullptr);
      }
      calls.push_back(call);
    });
  }
};

// A synchronous load holds the material under the name and answers (material, args); a held
// material is answered at once; forgetting drops it from the pool.
TEST_F(KEMaterialPoolTest, SetPrefabHoldsTheLoadedMaterialUnderItsName) {
  EXPECT_EQ(KEMaterialPool::WrapPath("Glow"), "materials/Glow.mat");
  std::vector<Call> calls;
  KEMaterialPool::SetPrefab("Glow", Recorder(calls), std::string("first"), false);
  ASSERT_EQ(calls.size(), 1u);
  auto* material = dynamic_cast<engine::Material*>(calls[0].objects[0]);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetName(), "Glow");
  EXPECT_EQ(material->GetFloat("_Bright"), 2.0f);
  EXPECT_EQ(calls[0].texts[1], "first");
  EXPECT_TRUE(KEMaterialPool::HavePrefab("Glow"));
  EXPECT_EQ(KEMaterialPool::BorrowMat("Glow"), material);

  KEMaterialPool::SetPrefab("Glow", Recorder(calls), std::string("again"), true);
  ASSERT_EQ(calls.size(), 2u) << "a held material is answered at once";
  EXPECT_EQ(calls[1].objects[0], material);
  EXPECT_EQ(calls[1].texts[1], "again");

  KEMaterialPool::RealseAsset("Glow");
  EXPECT_FALSE(KEMaterialPool::HavePrefab("Glow"));
  EXPECT_EQ(KEMaterialPool::BorrowMat("Glow"), nullptr);
}

// What gives no material, loaded synchronously: nothing is held, the callback hears of
// nothing and one error line names the material.
TEST_F(KEMaterialPoolTest, SynchronousLoadWithoutMaterialIsReported) {
  for (const std::string name : {"Missing", "Note"}) {
    SCOPED_TRACE(name);
    log_.Clear();
    std::vector<Call> calls;
    KEMaterialPool::SetPrefab(name, Recorder(calls), std::string("x"), false);
    EXPECT_FALSE(KEMaterialPool::HavePrefab(name));
    EXPECT_EQ(log_.CountContaining("Not found MaterialLoader:" + name), 1);
    for (const Call& call : calls) EXPECT_EQ(call.objects[0], nullptr);
  }
}

// Two borrows before the material is held start two loads; the first completion serves both,
// in order, and the second completion only holds the material again.
TEST_F(KEMaterialPoolTest, BorrowsWaitingForOneMaterialAreServedByTheFirstCompletion) {
  std::vector<Call> calls;
  KEMaterialPool::BorrowMatAsyn("Glow", Recorder(calls), std::string("a"));
  KEMaterialPool::BorrowMatAsyn("Glow", Recorder(calls), std::string("b"));
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  StepFrames(5);

  ASSERT_EQ(calls.size(), 2u);
  engine::Material* held = KEMaterialPool::BorrowMat("Glow");
  ASSERT_NE(held, nullptr);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].texts[0], "Glow");
    EXPECT_EQ(calls[i].objects[1], held);
  }
  EXPECT_EQ(calls[0].texts[2], "a");
  EXPECT_EQ(calls[1].texts[2], "b");

  // Held now: a borrow is answered at once with (name, material, orgs).
  KEMaterialPool::BorrowMatAsyn("Glow", Recorder(calls), std::string("c"));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].objects[1], held);
  EXPECT_EQ(calls[2].texts[2], "c");
}

// A failed asynchronous load still answers every waiting borrow, with nothing in the
// material's place, once.
TEST_F(KEMaterialPoolTest, FailedAsynchronousLoadAnswersTheBorrowsWithNothing) {
  std::vector<Call> calls;
  KEMaterialPool::BorrowMatAsyn("Missing", Recorder(calls), std::string("a"));
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  StepFrames(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].texts[0], "Missing");
  EXPECT_EQ(calls[0].objects[1], nullptr);
  EXPECT_EQ(calls[0].texts[2], "a");
  EXPECT_FALSE(KEMaterialPool::HavePrefab("Missing"));
}

// A name that cannot be part of an asset path loads nothing and leaves nobody waiting.
TEST_F(KEMaterialPoolTest, UnsafeNamesAreRefused) {
  for (const std::string name : {"../Glow", "sub/Glow", "Gl\now"}) {
    SCOPED_TRACE(name);
    log_.Clear();
    std::vector<Call> calls;
    KEMaterialPool::BorrowMatAsyn(name, Recorder(calls), std::string("a"));
    KEMaterialPool::SetPrefab(name, Recorder(calls), std::string("b"), false);
    StepFrames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log_.CountContaining("cannot name an asset"), 2);
    EXPECT_FALSE(KEMaterialPool::HavePrefab(name));
  }
}

// The pool keeps the loader of each held material and gives it back when it forgets the
// material, also when a borrow is served by a loader that had completed already (forgotten
// but not yet disposed), whose completion runs inside the borrow.
TEST_F(KEMaterialPoolTest, ForgettingAMaterialGivesItsLoaderBack) {
  using orvessa::AbstractResourceLoader;
  using orvessa::AssetFileLoader;
  std::vector<Call> calls;
  KEMaterialPool::BorrowMatAsyn("Glow", Recorder(calls), std::string("a"));
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  KEMaterialPool::RealseAsset("Glow");
  KEMaterialPool::BorrowMatAsyn("Glow", Recorder(calls), std::string("b"));
  StepFrames(2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].objects[1], nullptr);

  KEMaterialPool::Clean();
  CollectAll();
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

}  // namespace
