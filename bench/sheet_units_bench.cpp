// The sprite-sheet units' frame: 500 units, each a root object with the animator and its body
// renderer and a shadow child, sharing one sprite table of 8 frames per kind in the five sheet
// orientations. Every unit steps its frames; half of them turn (90 or 180 degrees at 2 degrees a
// frame, crossing orientation borders, with the mirroring of the left half) and a fifth fade in.
//
// BM_SheetUnitsFrameRatio: blocks of 20 frames alternate between the animators and 500 plain
// components doing the same work by hand (the other side is disabled), one on each of 500 unit
// objects of their own shaped the same way, each a whole engine frame timed the same way: every
// plain unit's own tick makes the fade step written to its body and shadow, the frame timer and
// index with the body and shadow sprite writes, the turn step with the orientation bucket, the
// switch of frame list with its random start frame and the x-scale mirroring, reading and
// writing its own transform and renderers. Turns and fades are started again, untimed, before
// each block. Before timing, both sides play the same frames from the same draws of the
// generator and must show the same sprites, alphas and mirroring after every frame. "ratio" is
// the animators' frame time over the plain frame's (goal: at most 1.5).
//
// BM_SheetUnitsFrameAllocations: the animators' frame once warm; "allocs_per_frame" counts its
// heap allocations (goal: 0).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "formations/EnumTexSheetAnimType.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetOrientation.h"
#include "formations/TexSheetSpriteTable.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/EngineTypes.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/FrameRuns.h"

namespace {

constexpr int kUnits = 500;
constexpr int kFrames = 8;
constexpr std::array<int32_t, 5> kSheetOrientations{0, 45, 90, 135, 180};

constexpr auto kWalk = static_cast<int32_t>(orvessa::EnumTexSheetAnimType::Walk);
constexpr float kFadeInStep = 0.1f;
constexpr float kSnapDegrees = 5.0f;
constexpr float kTurnSpeed = 100.0f;

// One unit's frame written out plainly, on a unit object of its own shaped like the animators'
// (its body renderer, a shadow child): the same fade step written to body and shadow, the frame
// timer and index with the body and shadow sprite writes, the turn step with the orientation
// bucket, the switch of frame list with its random start frame, and the x-scale mirroring.
class PlainSheetUnit : public engine::Behaviour {
  ENGINE_COMPONENT(PlainSheetUnit)

 public:
  const orvessa::TexSheetSpriteTable* table = nullptr;
  const orvessa::TexSheetSpriteTable* shadowTable = nullptr;
  engine::Transform* transform = nullptr;
  engine::SpriteRenderer* body = nullptr;
  engine::SpriteRenderer* shadow = nullptr;

  // Direction 0 at a random start frame, as an animator starts.
  void Start() {
    direction = 0.0f;
    wanted = 0.0f;
    ShowOrientation();
    frame = engine::Random::Range(0, kFrames);
    timer = 0.0f;
  }

  // Faces `from` at once and turns toward `to` from the next frame on.
  void Face(float from, float to) {
    direction = from;
    wanted = to;
    ShowOrientation();
    Mirror();
  }

  void StartFadeIn() {
    SetAlpha(0.0f);
    fading = true;
  }

 protected:
  void OnTick() override {
    if (fading) FadeInStep();
    const float delta = engine::Time::DeltaTime();
    FrameStep(delta);
    if (direction != wanted) TurnStep(delta);
  }

 private:
  void SetAlpha(float alpha) {
    for (engine::SpriteRenderer* renderer : {body, shadow}) {
      engine::Color color = renderer->GetColor();
      color.a = alpha;
      renderer->SetColor(color);
    }
  }

  void FadeInStep() {
    const float alpha = std::min(body->GetColor().a + kFadeInStep, 1.0f);
    SetAlpha(alpha);
    fading = alpha != 1.0f;
  }

  void FrameStep(float delta) {
    timer += delta;
    if (timer < frameTime) return;
    frame = frame + 1 < kFrames ? frame + 1 : 0;
    body->SetSprite((*frames)[static_cast<size_t>(frame)]);
    shadow->SetSprite((*shadowFrames)[static_cast<size_t>(frame)]);
    timer = 0.0f;
  }

  void TurnStep(float delta) {
    if (step == 0.0f) step = delta * kTurnSpeed;
    direction += direction < wanted ? step : -step;
    if (std::fabs(wanted - direction) <= kSnapDegrees) {
      // The end of a turn shows its orientation again at a new random frame.
      direction = wanted;
      ShowOrientation();
      frame = engine::Random::Range(0, kFrames);
    } else if (orvessa::TexPlayOrientationOfDirection(direction) != orientation) {
      // A new orientation draws a start frame like any new list, then plays from its first.
      ShowOrientation();
      (void)engine::Random::Range(0, kFrames);
      frame = 0;
      timer = 0.0f;
    }
    Mirror();
  }

  void ShowOrientation() {
    orientation = orvessa::TexPlayOrientationOfDirection(direction);
    frames = &table->at(orientation)->at(kWalk);
    shadowFrames = &shadowTable->at(orientation)->at(kWalk);
  }

  void Mirror() {
    engine::Vector3 scale = transform->LocalScale();
    const bool mirrored = scale.x < 0.0f;
    if (orvessa::TexSheetMirroredAt(direction, mirrored) == mirrored) return;
    scale.x = -scale.x;
    transform->SetLocalScale(scale);
  }

  const orvessa::TexSheetFrameList* frames = nullptr;
  const orvessa::TexSheetFrameList* shadowFrames = nullptr;
  float frameTime = orvessa::TroopsMgr::MapObjUnitAnimRate / kFrames;
  float step = 0.0f;
  float timer = 0.0f;
  float direction = 0.0f;
  float wanted = 0.0f;
  int32_t orientation = 0;
  int32_t frame = 0;
  bool fading = false;
};

const engine::TypeInfo& PlainSheetUnit::StaticType() {
  static const engine::TypeInfo type("PlainSheetUnit", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainSheetUnit>(); });
  return type;
}

std::shared_ptr<orvessa::TexSheetSpriteTable> MakeTable(engine::Texture2D* texture) {
  auto table = std::make_shared<orvessa::TexSheetSpriteTable>();
  for (const int32_t orientation : kSheetOrientations) {
    auto kinds = std::make_shared<orvessa::TexSheetKindMap>();
    for (int32_t kind = 0; kind < 4; ++kind) {
      for (int i = 0; i < kFrames; ++i) {
        (*kinds)[kind].emplace_back(engine::Sprite::Create(texture, engine::Rect(0, 0, 16, 16),
                                                           engine::Vector2(0.5f, 0.5f)));
      }
    }
    (*table)[orientation] = kinds;
  }
  return table;
}

engine::SceneObject* MakeUnitObject(engine::SpriteRenderer** body,
                                    engine::SpriteRenderer** shadow) {
  engine::SceneObject* root = engine::SceneObject::Create("Unit");
  *body = root->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* child = engine::SceneObject::Create("Shadow");
  child->GetTransform()->SetParent(root->GetTransform(), false);
  *shadow = child->AddComponent<engine::SpriteRenderer>();
  return root;
}

// What a unit shows: its body and shadow sprites, its alpha and its mirroring.
struct Shown {
  const engine::Sprite* body = nullptr;
  const engine::Sprite* shadow = nullptr;
  float alpha = 0.0f;
  bool mirrored = false;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const engine::SpriteRenderer* body, const engine::SpriteRenderer* shadow) {
  return Shown{body->GetSprite().Get(), shadow->GetSprite().Get(), body->GetColor().a,
               body->GetTransform()->LocalScale().x < 0.0f};
}

// Both sides' units in one player on a manual clock of 0.02 s frames.
struct SheetUnitsScene {
  static constexpr int32_t kSeed = 45;

  std::shared_ptr<engine::ManualClockSource> clock = std::make_shared<engine::ManualClockSource>();
  engine::Player player{engine::PlayerOptions{clock, 0.02}};
  std::shared_ptr<const orvessa::TexSheetSpriteTable> table;
  std::shared_ptr<const orvessa::TexSheetSpriteTable> shadows;
  std::vector<orvessa::TexSheetAnimBehaviour*> animators;
  std::vector<PlainSheetUnit*> plain;

  SheetUnitsScene() {
    static const bool registered = [] {
      engine::RegisterEngineTypes();
      engine::TypeRegistry::Add(orvessa::TexSheetAnimBehaviour::StaticType());
      return true;
    }();
    (void)registered;
    orvessa::TroopsMgr::BCloseRandomUpdate = true;
    engine::Texture2D* texture = engine::Texture2D::Create(64, 64);
    table = MakeTable(texture);
    shadows = MakeTable(texture);
    for (int i = 0; i < kUnits; ++i) {
      engine::SpriteRenderer* body = nullptr;
      engine::SpriteRenderer* shadow = nullptr;
      animators.push_back(
          MakeUnitObject(&body, &shadow)->AddComponent<orvessa::TexSheetAnimBehaviour>());
    }
    for (int i = 0; i < kUnits; ++i) {
      engine::SpriteRenderer* body = nullptr;
      engine::SpriteRenderer* shadow = nullptr;
      auto* unit = MakeUnitObject(&body, &shadow)->AddComponent<PlainSheetUnit>();
      unit->table = table.get();
      unit->shadowTable = shadows.get();
      unit->transform = unit->GetTransform();
      unit->body = body;
      unit->shadow = shadow;
      plain.push_back(unit);
    }
    // Both sides draw the same start frames.
    engine::Random::InitState(kSeed);
    for (orvessa::TexSheetAnimBehaviour* animator : animators) {
      animator->InitSprites(table, shadows, orvessa::EnumTexSheetAnimType::Walk, nullptr);
    }
    engine::Random::InitState(kSeed);
    for (PlainSheetUnit* unit : plain) unit->Start();
    // The player's first frame passes with neither side ticking.
    Enable(false, false);
    Frame();
  }

  // Turns for every second unit (from 0 to 90, or from 90 to 270 through the left half), a
  // fade-in for every fifth, on both sides.
  void Restart() {
    for (size_t i = 0; i < animators.size(); ++i) {
      orvessa::TexSheetAnimBehaviour* animator = animators[i];
      PlainSheetUnit* unit = plain[i];
      const float from = i % 4 == 0 ? 0.0f : 90.0f;
      const float to = i % 2 == 0 ? (i % 4 == 0 ? 90.0f : 270.0f) : from;
      animator->UpdateOrientationByDireImmediate(from);
      if (to != from) animator->UpdateOrientationByDire(to, nullptr, false);
      unit->Face(from, to);
      if (i % 5 == 0) {
        animator->InitColor();
        animator->FadeIn();
        unit->StartFadeIn();
      }
    }
  }

  void Enable(bool ours, bool plainSide) {
    for (orvessa::TexSheetAnimBehaviour* animator : animators) animator->SetEnabled(ours);
    for (PlainSheetUnit* unit : plain) unit->SetEnabled(plainSide);
  }

  void UseOurs(bool ours) {
    Restart();
    Enable(ours, !ours);
  }

  void Frame() {
    clock->AdvanceMonotonic(0.02);
    player.Step();
  }

  // Each side from here on, from the same draws of the generator, for `frames` frames (long
  // enough for every turn and fade to end): whether every unit shows the same as its plain
  // twin after every frame.
  bool SidesAgree(int frames) {
    std::vector<Shown> ours;
    std::vector<Shown> plainShown;
    for (const bool side : {true, false}) {
      UseOurs(side);
      engine::Random::InitState(kSeed + 1);
      std::vector<Shown>& shown = side ? ours : plainShown;
      for (int f = 0; f < frames; ++f) {
        Frame();
        for (size_t i = 0; i < animators.size(); ++i) {
          shown.push_back(side ? ShownBy(animators[i]->m_sr.Get(), animators[i]->m_sr_shadow.Get())
                               : ShownBy(plain[i]->body, plain[i]->shadow));
        }
      }
    }
    return ours == plainShown;
  }
};

void BM_SheetUnitsFrameRatio(benchmark::State& state) {
  SheetUnitsScene scene;
  // Two whole turns of 90 and 180 degrees at 2 degrees a frame, with the fades.
  if (!scene.SidesAgree(120)) {
    state.SkipWithError("the animators and the plain units show different sprites");
    return;
  }
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
}
BENCHMARK(BM_SheetUnitsFrameRatio)->Unit(benchmark::kMicrosecond);

void BM_SheetUnitsFrameAllocations(benchmark::State& state) {
  SheetUnitsScene scene;
  scene.UseOurs(true);
  int frames = 0;
  bench_support::CountFrameAllocations(state, [&scene, &frames] {
    // Turns and fades started again now and then, as the ratio run does between blocks.
    if (++frames % 40 == 0) scene.Restart();
    scene.Frame();
  });
}
BENCHMARK(BM_SheetUnitsFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
