#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/components/AchieveRewardEffect.h"
#include "ui/components/AnimLeftToRight.h"
#include "ui/components/AnimMoveCoor.h"
#include "ui/components/Anim_IconEffect.h"
#include "ui/components/Anim_IconEffectCurve.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_ResourceFlyEffect.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/SpriteAnimHelper.h"

namespace {

using engine::SceneObject;
using engine::Sprite;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::RectTransform;
using orvessa::AchieveRewardEffect;
using orvessa::Anim_IconEffect;
using orvessa::Anim_IconEffectCurve;
using orvessa::Anim_ResourceFlyEffect;
using orvessa::AnimLeftToRight;
using orvessa::AnimMoveCoor;
using orvessa::SpriteAnimHelper;

Sprite* NewRewardSprite(const std::string& name) {
  Sprite* sprite = Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

bool NearIn2D(Vector2 a, Vector2 b, float tolerance = 1e-3f) {
  return (a - b).Magnitude() <= tolerance;
}

class RewardFlyEffectsTest : public orvessa_testing::ScriptFixture {
 protected:
  // An interface object (rect transform) known to the scripts by its name.
  SceneObject* MakeRect(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = Make(name, parent);
    object->AddComponent<RectTransform>();
    return object;
  }
  static RectTransform* Rect(SceneObject* object) { return object->GetComponent<RectTransform>(); }

  // A reward burst as a template would set it up: an inactive icon template with its flight,
  // swinging node, sprite and border images and border background; a bar the icons go under;
  // an inactive flash template (transparent) under the effect's object.
  AchieveRewardEffect* MakeBurst() {
    SceneObject* owner = MakeRect("Reward");
    bar_ = MakeRect("Bar");
    SceneObject* icon = MakeRect("IconTemplate");
    auto* curve = icon->AddComponent<Anim_IconEffectCurve>();
    curve->subNode = Rect(MakeRect("Swing", icon));
    SceneObject* shown = MakeRect("Shown", curve->subNode->GetSceneObject());
    shown->AddComponent<Image>();
    curve->subNodeSprite = Rect(shown);
    SceneObject* border = MakeRect("Border", curve->subNode->GetSceneObject());
    border->AddComponent<Image>();
    curve->subNodeBorder = Rect(border);
    curve->subBG = Rect(MakeRect("Back", curve->subNode->GetSceneObject()));
    icon->SetActive(false);

    SceneObject* flash = MakeRect("FlashTemplate", owner);
    flash->AddComponent<Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    flash->SetActive(false);

    auto* effect = owner->AddComponent<AchieveRewardEffect>();
    effect->IconPrefab = icon;
    effect->parent = bar_->GetTransform();
    effect->Effect = flash->GetComponent<Image>();
    return effect;
  }
  // The icons under the bar, in the order they were made.
  std::vector<SceneObject*> Icons() const {
    std::vector<SceneObject*> icons;
    engine::Transform* bar = bar_->GetTransform();
    icons.reserve(static_cast<size_t>(bar->ChildCount()));
    for (int i = 0; i < bar->ChildCount(); ++i) icons.push_back(bar->GetChild(i)->GetSceneObject());
    return icons;
  }
  int ActiveIcons() const {
    int active = 0;
    for (SceneObject* icon : Icons()) active += icon->ActiveSelf() ? 1 : 0;
    return active;
  }
  // The flash copies: the effect's children other than the template.
  static std::vector<SceneObject*> Flashes(AchieveRewardEffect* effect) {
    std::vector<SceneObject*> flashes;
    engine::Transform* own = effect->GetTransform();
    for (int i = 0; i < own->ChildCount(); ++i) {
      SceneObject* child = own->GetChild(i)->GetSceneObject();
      if (child != effect->Effect->GetSceneObject()) flashes.push_back(child);
    }
    return flashes;
  }

  SceneObject* bar_ = nullptr;
};

// Icons start one per pair; after every pair but a lone one the burst waits `bornDelay`, so
// three pairs take three waits before the sprites are cleared, one pair none, and no sprites
// make no icon at all.
TEST_F(RewardFlyEffectsTest, BurstWaitsAfterEachPairUnlessThereIsOnlyOne) {
  const struct {
    int pairs;
    int icons[4];       // active icons at 0, 0.14, 0.24 and 0.34 s
    size_t sprites[4];  // sprite entries left at those times
  } cases[] = {
      {1, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {3, {1, 2, 3, 3}, {6, 6, 6, 0}},
      {2, {1, 2, 2, 2}, {4, 4, 0, 0}},
      {0, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pairs << " pairs");
    AchieveRewardEffect* effect = MakeBurst();
    effect->bornDelay = 0.1f;
    for (int i = 0; i < c.pairs; ++i) effect->AddSprite(NewRewardSprite("Icon"), {});
    effect->Play(Vector2(0.0f, 0.0f), Vector2(400.0f, 300.0f), false, Vector3());
    EXPECT_EQ(effect->count, 2 * c.pairs);
    const int frames[4] = {0, 7, 5, 5};
    for (int at = 0; at < 4; ++at) {
      StepFrames(frames[at]);
      EXPECT_EQ(ActiveIcons(), c.icons[at]) << "sample " << at;
      EXPECT_EQ(effect->sprites.size(), c.sprites[at]) << "sample " << at;
    }
    EXPECT_EQ(Flashes(effect).size(), 1u) << "one flash whatever the sprites";
    effect->GetSceneObject()->SetActive(false);
    bar_->SetActive(false);
  }
}

// Each icon shows its pair: the icon sprite always, the border and its background only when
// the pair has a border sprite. The scale given is used when its x is above 0.
TEST_F(RewardFlyEffectsTest, IconsShowTheirPairAndTakeTheStartScale) {
  AchieveRewardEffect* effect = MakeBurst();
  Sprite* coin = NewRewardSprite("Coin");
  Sprite* gem = NewRewardSprite("Gem");
  Sprite* frame = NewRewardSprite("Frame");
  effect->AddSprite(coin, frame);
  effect->AddSprite(gem, {});
  effect->Play(Vector2(), Vector2(100.0f, 0.0f), false, Vector3(2.0f, 2.0f, 2.0f));
  StepFrames(1);
  const std::vector<SceneObject*> icons = Icons();
  ASSERT_EQ(icons.size(), 2u);
  const struct {
    Sprite* shown;
    Sprite* border;  // none: no border
  } cases[] = {{coin, frame}, {gem, nullptr}};
  for (size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "icon " << i);
    auto* curve = icons[i]->GetComponent<Anim_IconEffectCurve>();
    EXPECT_EQ(curve->subNodeSprite->GetComponent<Image>()->GetSprite().Get(), cases[i].shown);
    auto* border = curve->subNodeBorder->GetComponent<Image>();
    EXPECT_EQ(border->IsEnabled(), cases[i].border != nullptr);
    EXPECT_EQ(curve->subBG->GetSceneObject()->ActiveSelf(), cases[i].border != nullptr);
    if (cases[i].border) {
      EXPECT_EQ(border->GetSprite().Get(), cases[i].border);
    }
    EXPECT_EQ(icons[i]->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  }

  effect->AddSprite(coin, {});
  effect->Play(Vector2(), Vector2(100.0f, 0.0f), false, Vector3(0.0f, 3.0f, 3.0f));
  EXPECT_EQ(Icons().back()->GetTransform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
}

// An icon carrying an Anim_Widget plays its fade-in only when the burst changes the scale; an
// idle icon of the pool is taken before a new copy is made.
TEST_F(RewardFlyEffectsTest, IconsFadeInOnlyWhenTheScaleChanges) {
  for (const bool isChangeScale : {true, false}) {
    SCOPED_TRACE(testing::Message() << "isChangeScale " << isChangeScale);
    AchieveRewardEffect* effect = MakeBurst();
    effect->IconPrefab->AddComponent<orvessa::Anim_Widget>();
    SceneObject* idle = engine::Instantiate(effect->IconPrefab.Get(), bar_->GetTransform());
    int fadeIns = 0;
    idle->GetComponent<orvessa::Anim_Widget>()->OnFadeIn().AddListener([&] { ++fadeIns; });
    effect->cachePoolIconPrefab.emplace_back(idle);
    effect->AddSprite(NewRewardSprite("Coin"), {});
    effect->Play(Vector2(), Vector2(10.0f, 0.0f), isChangeScale, Vector3());
    EXPECT_EQ(Icons().size(), 1u) << "the idle icon flies";
    EXPECT_TRUE(idle->ActiveSelf());
    EXPECT_EQ(fadeIns, isChangeScale ? 1 : 0);
    effect->GetSceneObject()->SetActive(false);
    bar_->SetActive(false);
  }
}

// The flash sits at the start, fades in over EffectTime and out over EffectTime, then waits
// idle in its pool; the next burst takes it back instead of making a copy.
TEST_F(RewardFlyEffectsTest, FlashFadesInAndOutThenIsReused) {
  AchieveRewardEffect* effect = MakeBurst();
  effect->EffectTime = 0.1f;
  effect->Play(Vector2(12.0f, 34.0f), Vector2(), false, Vector3());
  ASSERT_EQ(Flashes(effect).size(), 1u);
  SceneObject* flash = Flashes(effect)[0];
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_TRUE(NearIn2D(Rect(flash)->GetAnchoredPosition(), Vector2(12.0f, 34.0f)));
  auto alpha = [flash] { return flash->GetComponent<Image>()->GetColor().a; };
  float highest = 0.0f;
  int shownFrames = 0;
  for (int frame = 0; frame < 20 && flash->ActiveSelf(); ++frame) {
    Step();
    highest = std::max(highest, alpha());
    ++shownFrames;
  }
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_GE(shownFrames, 10) << "0.1 s in, 0.1 s out";
  EXPECT_LE(shownFrames, 12);
  ASSERT_EQ(effect->cachePoolEffect.size(), 1u);
  EXPECT_EQ(effect->cachePoolEffect[0].Get(), flash);

  effect->Play(Vector2(-5.0f, 0.0f), Vector2(), false, Vector3());
  EXPECT_EQ(Flashes(effect).size(), 1u);
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_TRUE(effect->cachePoolEffect.empty());
  EXPECT_TRUE(NearIn2D(Rect(flash)->GetAnchoredPosition(), Vector2(-5.0f, 0.0f)));
}

// Twenty-one icons in the air at once, all returning to an empty pool: twenty stay idle, the
// twenty-first is destroyed. The next burst takes an idle icon instead of making one.
TEST_F(RewardFlyEffectsTest, IconPoolKeepsTwentyAndDestroysTheRest) {
  AchieveRewardEffect* effect = MakeBurst();
  effect->EffectTime = 0.02f;
  effect->bornDelay = 0.0f;
  for (int i = 0; i < 21; ++i) effect->AddSprite(NewRewardSprite("Icon"), {});
  effect->Play(Vector2(), Vector2(50.0f, 50.0f), false, Vector3());
  StepFrames(25);
  ASSERT_EQ(ActiveIcons(), 21) << "all in flight before the first arrives";
  EXPECT_TRUE(effect->cachePoolIconPrefab.empty());
  StepFrames(80);
  EXPECT_EQ(ActiveIcons(), 0);
  EXPECT_EQ(effect->cachePoolIconPrefab.size(), 20u);
  EXPECT_EQ(Icons().size(), 20u) << "the 21st is gone";
  for (SceneObject* icon : Icons()) {
    EXPECT_TRUE(NearIn2D(Rect(icon)->GetAnchoredPosition(), Vector2(50.0f, 50.0f)));
  }

  effect->AddSprite(NewRewardSprite("Icon"), {});
  effect->Play(Vector2(), Vector2(50.0f, 50.0f), false, Vector3());
  EXPECT_EQ(Icons().size(), 20u);
  EXPECT_EQ(effect->cachePoolIconPrefab.size(), 19u);
  EXPECT_EQ(ActiveIcons(), 1);
}

// The side of the swing comes from the integer drawn after the flight time and the swing
// length: up to 500 it is negated, from 501 on it is not. The icon still ends on its end point,
// its inner node back where it was, and without a callback the icon is destroyed.
TEST_F(RewardFlyEffectsTest, SwingSideFollowsTheDrawnInteger) {
  // The seed whose third draw, as the flight makes its draws, is `n`.
  auto seedFor = [](int32_t n) {
    for (int32_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      engine::Random::Range(1.0f, 1.4f);
      engine::Random::Range(20.0f, 20.0f);
      if (engine::Random::Range(0, 1000) == n) return seed;
    }
  };
  const struct {
    int32_t n;
    Vector2 swing;  // for a flight from (0, 0) to (100, 0), length 20
  } cases[] = {
      {500, {0.0f, 20.0f}},
      {501, {0.0f, -20.0f}},
      {0, {0.0f, 20.0f}},
      {999, {0.0f, -20.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n);
    SceneObject* icon = MakeRect("Icon");
    auto* curve = icon->AddComponent<Anim_IconEffectCurve>();
    curve->subNode = Rect(MakeRect("Swing", icon));
    curve->randomLengthMin = curve->randomLengthMax = 20.0f;
    curve->end = Vector2(100.0f, 0.0f);
    engine::Random::InitState(seedFor(c.n));
    curve->Init();
    EXPECT_TRUE(NearIn2D(curve->controlPoint, c.swing)) << curve->controlPoint.ToString();
    EXPECT_GE(curve->duration, 1.0f);
    EXPECT_LE(curve->duration, 1.4f);
    StepFrames(20);
    EXPECT_GT(Rect(icon)->GetAnchoredPosition().x, 0.0f);
    EXPECT_GT(Rect(curve->subNode->GetSceneObject())->GetAnchoredPosition().y * c.swing.y, 0.0f)
        << "the inner node swings to the drawn side";
    const engine::Ref<SceneObject> held(icon);
    StepFrames(60);
    EXPECT_FALSE(held) << "no callback: destroyed at the end";
  }
}

// DoAnim puts the icon at the start shifted by at most the offset's half-extent and flies it
// after the delay only; the callback gets the icon once, and a second flight started from the
// callback keeps its own callback.
TEST_F(RewardFlyEffectsTest, IconFlightStartsAfterItsDelayAndCallsBackOnce) {
  SceneObject* icon = MakeRect("Icon");
  auto* curve = icon->AddComponent<Anim_IconEffectCurve>();
  curve->offsetRandom = Vector2(5.0f, 3.0f);
  engine::Random::InitState(7);
  std::vector<SceneObject*> arrived;
  curve->DoAnim(Vector2(100.0f, 100.0f), Vector2(300.0f, 100.0f), 0.2f, [&](SceneObject* done) {
    arrived.push_back(done);
    if (arrived.size() == 1) {
      curve->DoAnim(Vector2(), Vector2(-50.0f, 0.0f), 0.0f,
                    [&](SceneObject* again) { arrived.push_back(again); });
    }
  });
  const Vector2 placed = Rect(icon)->GetAnchoredPosition();
  EXPECT_LE(std::fabs(placed.x - 100.0f), 5.0f);
  EXPECT_LE(std::fabs(placed.y - 100.0f), 3.0f);
  EXPECT_NE(placed, Vector2(100.0f, 100.0f));
  StepFrames(8);
  EXPECT_TRUE(NearIn2D(Rect(icon)->GetAnchoredPosition(), placed)) << "still waiting";
  StepFrames(80);
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0], icon);
  StepFrames(80);
  ASSERT_EQ(arrived.size(), 2u) << "the callback set inside the callback is kept";
  EXPECT_TRUE(NearIn2D(Rect(icon)->GetAnchoredPosition(), Vector2(-50.0f, 0.0f)));
  StepFrames(80);
  EXPECT_EQ(arrived.size(), 2u);
}

// The scatter icon moves out along the direction drawn, with pi taken as 3.14159 (so 180
// degrees ends a hair above the axis), scales, and fades then deactivates when the two alphas
// differ.
TEST_F(RewardFlyEffectsTest, ScatterIconMovesScalesAndFades) {
  const struct {
    float alphaStart, alphaEnd;
    bool activeAtEnd;
  } cases[] = {{1.0f, 0.0f, false}, {0.5f, 0.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alphaStart << " -> " << c.alphaEnd);
    SceneObject* icon = Make("Scatter");
    icon->AddComponent<Image>();
    auto* scatter = icon->AddComponent<Anim_IconEffect>();
    scatter->moveMin = scatter->moveMax = 10.0f;
    scatter->angleMin = scatter->angleMax = 180.0f;
    scatter->rotationMin = scatter->rotationMax = 30.0f;
    scatter->scaleStart = 0.5f;
    scatter->scaleEnd = 2.0f;
    scatter->duaration = 0.2f;
    scatter->alphaStart = c.alphaStart;
    scatter->alphaEnd = c.alphaEnd;
    scatter->alphaDelay = 0.1f;
    scatter->alphaDuaration = 0.1f;
    scatter->DoAnim();
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalEulerAngles().z, 30.0f);
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    StepFrames(20);
    const Vector3 at = icon->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, -10.0f, 1e-4f);
    EXPECT_GT(at.y, 1e-5f) << "pi as 3.14159";
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(icon->ActiveSelf(), c.activeAtEnd);
    if (!c.activeAtEnd) {
      EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->GetColor().a, c.alphaEnd);
    }
  }
}

// The ballistic flight: a1 and a2 bring the object from start to end in t; it is at the
// half-way point of the formula at t / 2, stops by itself and ends on the end point up to the
// last step's overshoot. Its three log lines carry the draws.
TEST_F(RewardFlyEffectsTest, ResourceFlightReachesTheEndInItsTime) {
  SceneObject* coin = Make("Coin");
  auto* fly = coin->AddComponent<Anim_ResourceFlyEffect>();
  fly->speedXMin = fly->speedXMax = 100.0f;
  fly->timeMin = fly->timeMax = 1.0f;
  fly->TestFly();
  EXPECT_FLOAT_EQ(fly->a1, 1600.0f);
  EXPECT_FLOAT_EQ(fly->a2, 1000.0f);
  EXPECT_TRUE(fly->bDoMove);
  EXPECT_TRUE(log_.Contains("v1=100v2=0t=1"));
  EXPECT_TRUE(log_.Contains("moveto.x=900moveto.y=500"));
  EXPECT_TRUE(log_.Contains("a1=1600a2=1000"));

  const float step = engine::Time::FixedDeltaTime();
  bool sawHalfWay = false;
  for (int frame = 0; frame < 200 && fly->bDoMove; ++frame) {
    Step();
    if (std::fabs(fly->t0 - 0.5f) < 1e-4f) {
      sawHalfWay = true;
      const Vector3 at = coin->GetTransform()->LocalPosition();
      EXPECT_NEAR(at.x, 250.0f, 0.01f);  // 100 * 0.5 + 800 * 0.25
      EXPECT_NEAR(at.y, 125.0f, 0.01f);  // 500 * 0.25
    }
  }
  EXPECT_TRUE(sawHalfWay);
  ASSERT_FALSE(fly->bDoMove);
  EXPECT_GT(fly->t0, 1.0f);
  EXPECT_LE(fly->t0, 1.0f + step + 1e-5f);
  const Vector3 end = coin->GetTransform()->LocalPosition();
  // The speeds at the end are 1700 and 1000 per second.
  EXPECT_GE(end.x, 900.0f);
  EXPECT_LE(end.x, 900.0f + 1800.0f * step);
  EXPECT_GE(end.y, 500.0f);
  EXPECT_LE(end.y, 500.0f + 1100.0f * step);
  const Vector3 stopped = end;
  StepFrames(5);
  EXPECT_EQ(coin->GetTransform()->LocalPosition(), stopped);
}

// Each flight turns by the angle drawn at the flight before (the first by the value it has),
// scales from scaleStart and starts at the start point.
TEST_F(RewardFlyEffectsTest, ResourceFlightTurnsByThePreviousDraw) {
  SceneObject* coin = Make("Coin");
  auto* fly = coin->AddComponent<Anim_ResourceFlyEffect>();
  fly->timeMin = fly->timeMax = 1.0f;
  fly->rotation = 30.0f;
  fly->rotationMin = fly->rotationMax = 60.0f;
  fly->scaleStart = 0.5f;
  fly->DoFlyAnim(Vector2(7.0f, 8.0f), Vector2(70.0f, 80.0f));
  EXPECT_NEAR(coin->GetTransform()->LocalEulerAngles().z, 30.0f, 1e-3f);
  EXPECT_EQ(coin->GetTransform()->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(coin->GetTransform()->LocalPosition(), Vector3(7.0f, 8.0f, 0.0f));
  fly->DoFlyAnim(Vector2(7.0f, 8.0f), Vector2(70.0f, 80.0f));
  EXPECT_NEAR(coin->GetTransform()->LocalEulerAngles().z, 60.0f, 1e-3f);
}

// A drawn flight time of 0 or less would divide by zero: nothing flies, with a warning.
TEST_F(RewardFlyEffectsTest, ResourceFlightWithoutTimeFliesNothing) {
  for (const float time : {0.0f, -1.0f}) {
    SCOPED_TRACE(testing::Message() << "t " << time);
    log_.Clear();
    SceneObject* coin = Make("Coin");
    auto* fly = coin->AddComponent<Anim_ResourceFlyEffect>();
    fly->timeMin = fly->timeMax = time;
    fly->speedXMin = fly->speedXMax = 10.0f;
    fly->DoFlyAnim(Vector2(5.0f, 5.0f), Vector2(50.0f, 50.0f));
    EXPECT_FALSE(fly->bDoMove);
    EXPECT_TRUE(std::isfinite(fly->a1));
    ASSERT_EQ(log_.Warnings().size(), 1u);
    EXPECT_NE(log_.Warnings()[0].find("nothing flies"), std::string::npos);
    StepFrames(10);
    EXPECT_EQ(coin->GetTransform()->LocalPosition(), Vector3(5.0f, 5.0f, 0.0f));
  }
}

class SpriteFramesTest : public RewardFlyEffectsTest {
 protected:
  // Each test has its own sprite manager on its own player.
  SpriteFramesTest() { orvessa::SpriteResourceMgr::ResetStatics(); }
  ~SpriteFramesTest() override { orvessa::SpriteResourceMgr::ResetStatics(); }

  // Four loose sprites "<name>_0" to "<name>_3" known to the sprite manager.
  std::vector<Sprite*> AddFrames(const std::string& name) {
    std::vector<Sprite*> frames;
    for (int i = 0; i < 4; ++i) {
      const std::string key = name + "_" + std::to_string(i);
      frames.push_back(NewRewardSprite(key));
      orvessa::SpriteResourceMgr::Instance()->AddSprite(key, frames.back());
    }
    return frames;
  }
  static std::vector<Sprite*> Loaded(const SpriteAnimHelper& helper) {
    std::vector<Sprite*> loaded;
    for (const auto& frame : helper.m_sprites) loaded.push_back(frame.Get());
    return loaded;
  }
};

// The frame shown follows the global game clock: with 0.05 s per frame and four frames the
// third one (index 2) is shown at 0.1 s, whenever playing began, on an image or a renderer.
TEST_F(SpriteFramesTest, FrameIndexFollowsTheGameClock) {
  const std::vector<Sprite*> frames = AddFrames("fx");
  auto* early = Make("Early")->AddComponent<Image>();
  auto* helperEarly = early->GetSceneObject()->AddComponent<SpriteAnimHelper>();
  auto* late = Make("Late")->AddComponent<Image>();
  auto* helperLate = late->GetSceneObject()->AddComponent<SpriteAnimHelper>();
  auto* renderer = Make("World")->AddComponent<engine::SpriteRenderer>();
  auto* helperWorld = renderer->GetSceneObject()->AddComponent<SpriteAnimHelper>();
  helperWorld->m_isImageMode = false;
  helperEarly->OnPlay("fx", 4);
  StepFrames(2);
  helperLate->OnPlay("fx", 4);
  helperWorld->OnPlay("fx", 4);
  while (engine::Time::TimeAsDouble() < 0.1 - 1e-9) Step();
  ASSERT_NEAR(engine::Time::TimeAsDouble(), 0.1, 1e-9);
  EXPECT_EQ(early->GetSprite().Get(), frames[2]);
  EXPECT_EQ(late->GetSprite().Get(), frames[2]);
  EXPECT_EQ(renderer->GetSprite().Get(), frames[2]);

  helperEarly->Pause();
  Sprite* held = early->GetSprite().Get();
  StepFrames(3);  // 0.16 s
  EXPECT_EQ(early->GetSprite().Get(), held) << "paused";
  EXPECT_EQ(late->GetSprite().Get(), frames[3]);
  StepFrames(3);  // 0.22 s: four frames on, back to the first
  EXPECT_EQ(late->GetSprite().Get(), frames[0]);
}

// With m_playOnStart the start begins playing, even after a pause asked before it.
TEST_F(SpriteFramesTest, StartPlaysWithPlayOnStart) {
  const std::vector<Sprite*> frames = AddFrames("fx");
  auto* image = Make("Shown")->AddComponent<Image>();
  auto* helper = image->GetSceneObject()->AddComponent<SpriteAnimHelper>();
  helper->m_playOnStart = true;
  helper->OnPlay("fx", 4);
  helper->Pause();
  Step();
  EXPECT_TRUE(helper->m_playing) << "the start plays";
  while (engine::Time::TimeAsDouble() < 0.1 - 1e-6) Step();
  ASSERT_NEAR(engine::Time::TimeAsDouble(), 0.1, 1e-6);
  EXPECT_EQ(image->GetSprite().Get(), frames[2]);
}

// A play of the loaded set with frames reuses them without a lookup (the sprites are gone
// from the manager, yet the frames stay); another name, or the same name after Destroy,
// looks them up again. Without frames the target keeps what it shows.
TEST_F(SpriteFramesTest, SameSetMakesNoLookupsAndNoFramesLeaveTheTarget) {
  const std::vector<Sprite*> frames = AddFrames("fx");
  const std::vector<Sprite*> others = AddFrames("glow");
  auto* image = Make("Shown")->AddComponent<Image>();
  auto* helper = image->GetSceneObject()->AddComponent<SpriteAnimHelper>();
  helper->OnPlay("fx", 4);
  EXPECT_EQ(Loaded(*helper), frames);
  orvessa::SpriteResourceMgr::Instance()->UnloadSprite({"fx_0", "fx_1", "fx_2", "fx_3"});
  helper->OnPlay("fx", 4);
  EXPECT_EQ(Loaded(*helper), frames) << "no lookups";
  helper->OnPlay("glow", 4);
  EXPECT_EQ(Loaded(*helper), others);
  helper->OnPlay("fx", 4);
  EXPECT_NE(Loaded(*helper), frames) << "looked up again, and no longer there";

  helper->Destroy();
  EXPECT_FALSE(helper->m_playing);
  EXPECT_TRUE(helper->m_sprites.empty());
  Sprite* shown = NewRewardSprite("Before");
  image->SetSprite(shown);
  helper->OnPlay("none", 0);
  EXPECT_TRUE(helper->m_playing);
  StepFrames(3);
  EXPECT_EQ(image->GetSprite().Get(), shown);
}

// At each enable the active children of the row are listed in order and the k-th gets a
// delay of delay x (k + 1) on its first fade and first move; the row object is activated
// 0.2 s later.
TEST_F(RewardFlyEffectsTest, RowEntersLeftToRight) {
  SceneObject* row = Make("Row");
  std::vector<SceneObject*> children;
  for (const char* name : {"A", "Hidden", "B", "C"}) {
    SceneObject* child = Make(name, row);
    SceneObject* inner = Make(std::string(name) + "Inner", child);
    inner->AddComponent<orvessa::Anim_NFadeAll>();
    inner->AddComponent<orvessa::Anim_NMove>();
    children.push_back(child);
  }
  children[1]->SetActive(false);
  SceneObject* host = Make("Host");
  host->SetActive(false);
  auto* entry = host->AddComponent<AnimLeftToRight>();
  entry->trans = row->GetTransform();
  entry->delay = 0.15f;
  host->SetActive(true);
  ASSERT_EQ(entry->InArray.size(), 3u);
  const struct {
    size_t child;
    float delay;
  } cases[] = {{0, 0.15f}, {2, 0.3f}, {3, 0.45f}};
  for (size_t k = 0; k < std::size(cases); ++k) {
    SceneObject* child = children[cases[k].child];
    EXPECT_EQ(entry->InArray[k].Get(), child);
    EXPECT_FLOAT_EQ(child->GetComponentInChildren<orvessa::Anim_NFadeAll>()->Delay, cases[k].delay);
    EXPECT_FLOAT_EQ(child->GetComponentInChildren<orvessa::Anim_NMove>()->Delay, cases[k].delay);
  }
  EXPECT_FLOAT_EQ(children[1]->GetComponentInChildren<orvessa::Anim_NMove>(true)->Delay, 0.0f);

  row->SetActive(false);
  StepFrames(8);
  EXPECT_FALSE(row->ActiveSelf()) << "0.16 s";
  StepFrames(3);
  EXPECT_TRUE(row->ActiveSelf()) << "0.22 s";
}

// Begin: the target shows and moves under target1 keeping its world place, at scale 1; end:
// it hides, moves under target2 at (30, -30), scale 1. Both make the image of go opaque white.
TEST_F(RewardFlyEffectsTest, MoveComponentReparentsForBeginAndEnd) {
  SceneObject* canvas = MakeRect("Canvas");
  SceneObject* during = MakeRect("During", canvas);
  Rect(during)->SetAnchoredPosition(Vector2(100.0f, 0.0f));
  SceneObject* after = MakeRect("After", canvas);
  SceneObject* moved = MakeRect("Moved", canvas);
  Rect(moved)->SetAnchoredPosition(Vector2(10.0f, 20.0f));
  moved->GetTransform()->SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
  moved->SetActive(false);
  SceneObject* tinted = Make("Tinted");
  auto* image = tinted->AddComponent<Image>();
  image->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.2f));
  auto* move = Make("Mover")->AddComponent<AnimMoveCoor>();
  move->target = Rect(moved);
  move->target1 = Rect(during);
  move->target2 = Rect(after);
  move->go = tinted;

  const Vector3 world = moved->GetTransform()->Position();
  move->AnimBegin();
  EXPECT_TRUE(moved->ActiveSelf());
  EXPECT_EQ(moved->GetTransform()->GetParent(), during->GetTransform());
  EXPECT_LT((moved->GetTransform()->Position() - world).Magnitude(), 1e-3f);
  EXPECT_EQ(moved->GetTransform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(image->GetColor(), engine::Color::White());

  image->SetColor(engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
  move->AnimEnd();
  EXPECT_FALSE(moved->ActiveSelf());
  EXPECT_EQ(moved->GetTransform()->GetParent(), after->GetTransform());
  EXPECT_TRUE(NearIn2D(Rect(moved)->GetAnchoredPosition(), Vector2(30.0f, -30.0f)));
  EXPECT_EQ(image->GetColor(), engine::Color::White());

  move->target1 = nullptr;
  move->target2 = nullptr;
  move->AnimBegin();
  EXPECT_EQ(moved->GetTransform()->GetParent(), after->GetTransform()) << "no parent: stays";
}

// The scripts add sprites (a nil border), set the flash time, play a burst and fly an icon
// with a Lua callback; the other classes are reachable with their fields and operations.
TEST_F(RewardFlyEffectsTest, ScriptsDriveTheEffects) {
  AchieveRewardEffect* effect = MakeBurst();
  state_.SetGlobal("effect", lua::Value(effect));
  state_.SetGlobal("coin", lua::Value(NewRewardSprite("Coin")));
  Run(R"(
    effect.EffectTime = 0.25
    effect:AddSprite(coin, nil)
    sprites = #effect.sprites
    effect:Play(Vector2.New(1, 2), Vector2.New(30, 40), false, Vector3.New(0, 0, 0))
    left = #effect.sprites
  )");
  EXPECT_FLOAT_EQ(effect->EffectTime, 0.25f);
  EXPECT_EQ(Global("sprites").AsInteger(), 1);
  EXPECT_EQ(Global("left").AsInteger(), 0);
  EXPECT_EQ(ActiveIcons(), 1);

  SceneObject* flown = MakeRect("Flown");
  flown->AddComponent<Anim_IconEffectCurve>();
  SceneObject* helperHost = Make("Frames");
  helperHost->AddComponent<SpriteAnimHelper>();
  Run(R"(
    local curve = Flown:GetComponent('Anim_IconEffectCurve')
    curve.durationMin, curve.durationMax = 0.1, 0.1
    curve:DoAnim(Vector2.New(0, 0), Vector2.New(10, 0), 0, function(icon) arrived = icon end)
    local frames = Frames:GetComponent('SpriteAnimHelper')
    frames.m_interval = 0.1
    frames:OnPlay("none", 0)
    playing = frames.m_playing
    local fly = Anim_ResourceFlyEffect.New(Frames)
    fly.timeMin, fly.timeMax, fly.speedXMin, fly.speedXMax = 1, 1, 100, 100
    fly:TestFly()
    a1 = fly.a1
  )");
  StepFrames(15);
  EXPECT_EQ(Global("arrived").AsObject().Get(), flown);
  EXPECT_TRUE(Global("playing").AsBool());
  EXPECT_DOUBLE_EQ(Global("a1").AsNumber(), 1600.0);
}

}  // namespace
