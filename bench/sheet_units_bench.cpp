// The sprite-sheet units' frame: 500 units, each a root object with the animator and its body
// renderer and a shadow child, sharing one sprite table of 8 frames per kind in the five sheet
// orientations. Every unit steps its frames; half of them turn (90 degrees at 2 degrees a frame,
// crossing orientation borders, with the mirroring of the left half) and a fifth fade in.
//
// BM_SheetUnitsFrameRatio: blocks of 20 frames alternate between the animators and a plain
// component doing the same work by hand over arrays for 500 units of its own (the other side
// is disabled), each a whole engine frame timed the same way: the fade step written to body and
// shadow, the frame timer and index with the body and shadow sprite writes, the turn step with
// the orientation bucket, the switch of frame list and the x-scale mirroring. Turns and fades
// are started again, untimed, before each block. "ratio" is the animators' frame time over the
// plain frame's (goal: at most 1.5).
//
// BM_SheetUnitsFrameAllocations: the animators' frame once warm; "allocs_per_frame" counts its
// heap allocations (goal: 0).

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "formations/TexSheetAnimBehaviour.h"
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

// The plain form of the units' frame, over arrays.
class PlainSheetUnits : public engine::Behaviour {
  ENGINE_COMPONENT(PlainSheetUnits)

 public:
  struct Unit {
    engine::Transform* transform = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* shadow = nullptr;
    const orvessa::TexSheetFrameList* frames = nullptr;
    const orvessa::TexSheetFrameList* shadowFrames = nullptr;
    int32_t orientation = 0;
    int32_t frame = 0;
    float timer = 0.0f;
    float direction = 0.0f;
    float wanted = 0.0f;
    bool fading = false;
  };
  std::vector<Unit> units;
  std::shared_ptr<const orvessa::TexSheetSpriteTable> table;
  std::shared_ptr<const orvessa::TexSheetSpriteTable> shadowTable;
  float frameTime = 1.0f / kFrames;
  float step = 0.0f;

  static int32_t PlayOrientation(float direction) {
    if (direction <= 22.5f || direction > 337.5f) return 0;
    const auto bucket = static_cast<int32_t>(std::ceil((direction - 22.5f) / 45.0f)) * 45;
    return bucket > 180 ? 360 - bucket : bucket;
  }

  void Show(Unit& unit) {
    unit.frames = &table->at(unit.orientation)->at(1);
    unit.shadowFrames = &shadowTable->at(unit.orientation)->at(1);
  }

 protected:
  void OnTick() override {
    const float delta = engine::Time::DeltaTime();
    if (step == 0.0f) step = delta * 100.0f;
    for (Unit& unit : units) {
      if (unit.fading) {
        engine::Color color = unit.body->GetColor();
        color.a = std::min(color.a + 0.1f, 1.0f);
        unit.fading = color.a != 1.0f;
        unit.body->SetColor(color);
        engine::Color shade = unit.shadow->GetColor();
        shade.a = color.a;
        unit.shadow->SetColor(shade);
      }
      unit.timer += delta;
      if (unit.timer >= frameTime) {
        unit.frame = unit.frame + 1 < kFrames ? unit.frame + 1 : 0;
        unit.body->SetSprite((*unit.frames)[static_cast<size_t>(unit.frame)]);
        unit.shadow->SetSprite((*unit.shadowFrames)[static_cast<size_t>(unit.frame)]);
        unit.timer = 0.0f;
      }
      if (unit.direction == unit.wanted) continue;
      unit.direction += unit.direction < unit.wanted ? step : -step;
      if (std::fabs(unit.wanted - unit.direction) <= 5.0f) unit.direction = unit.wanted;
      const int32_t orientation = PlayOrientation(unit.direction);
      if (orientation != unit.orientation) {
        unit.orientation = orientation;
        Show(unit);
        unit.frame = 0;
        unit.timer = 0.0f;
      }
      engine::Vector3 scale = unit.transform->LocalScale();
      const bool left = unit.direction > 180.0f && unit.direction < 360.0f;
      if (left == (scale.x > 0.0f)) {
        scale.x = -scale.x;
        unit.transform->SetLocalScale(scale);
      }
    }
  }
};

const engine::TypeInfo& PlainSheetUnits::StaticType() {
  static const engine::TypeInfo type("PlainSheetUnits", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainSheetUnits>(); });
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

// Both sides' units in one player on a manual clock of 0.02 s frames.
struct SheetUnitsScene {
  std::shared_ptr<engine::ManualClockSource> clock = std::make_shared<engine::ManualClockSource>();
  engine::Player player{engine::PlayerOptions{clock, 0.02}};
  std::vector<orvessa::TexSheetAnimBehaviour*> animators;
  PlainSheetUnits* plain = nullptr;

  SheetUnitsScene() {
    static const bool registered = [] {
      engine::RegisterEngineTypes();
      engine::TypeRegistry::Add(orvessa::TexSheetAnimBehaviour::StaticType());
      return true;
    }();
    (void)registered;
    orvessa::TroopsMgr::BCloseRandomUpdate = true;
    engine::Random::InitState(45);
    engine::Texture2D* texture = engine::Texture2D::Create(64, 64);
    const std::shared_ptr<const orvessa::TexSheetSpriteTable> table = MakeTable(texture);
    const std::shared_ptr<const orvessa::TexSheetSpriteTable> shadows = MakeTable(texture);
    for (int i = 0; i < kUnits; ++i) {
      engine::SpriteRenderer* body = nullptr;
      engine::SpriteRenderer* shadow = nullptr;
      engine::SceneObject* root = MakeUnitObject(&body, &shadow);
      auto* animator = root->AddComponent<orvessa::TexSheetAnimBehaviour>();
      animator->InitSprites(table, shadows, orvessa::EnumTexSheetAnimType::Walk, nullptr);
      animators.push_back(animator);
    }
    plain = engine::SceneObject::Create("Plain")->AddComponent<PlainSheetUnits>();
    plain->table = table;
    plain->shadowTable = shadows;
    plain->units.resize(kUnits);
    for (PlainSheetUnits::Unit& unit : plain->units) {
      MakeUnitObject(&unit.body, &unit.shadow);
      unit.transform = unit.body->GetTransform();
      plain->Show(unit);
    }
    Restart();
  }

  // Turns for every second unit (from 0 to 90, or from 90 to 270 through the left half), a
  // fade-in for every fifth, on both sides.
  void Restart() {
    for (int i = 0; i < kUnits; ++i) {
      orvessa::TexSheetAnimBehaviour* animator = animators[static_cast<size_t>(i)];
      PlainSheetUnits::Unit& unit = plain->units[static_cast<size_t>(i)];
      const float from = i % 4 == 0 ? 0.0f : 90.0f;
      const float to = i % 4 == 0 ? 90.0f : 270.0f;
      animator->UpdateOrientationByDireImmediate(from);
      unit.direction = from;
      unit.wanted = from;
      if (i % 2 == 0) {
        animator->UpdateOrientationByDire(to, nullptr, false);
        unit.wanted = to;
      }
      if (i % 5 == 0) {
        animator->InitColor();
        animator->FadeIn();
        engine::Color color = unit.body->GetColor();
        color.a = 0.0f;
        unit.body->SetColor(color);
        unit.fading = true;
      }
    }
  }

  void UseOurs(bool ours) {
    Restart();
    for (orvessa::TexSheetAnimBehaviour* animator : animators) animator->SetEnabled(ours);
    plain->SetEnabled(!ours);
  }

  void Frame() {
    clock->AdvanceMonotonic(0.02);
    player.Step();
  }
};

void BM_SheetUnitsFrameRatio(benchmark::State& state) {
  SheetUnitsScene scene;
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
