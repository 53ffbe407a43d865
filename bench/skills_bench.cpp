// The skills' frame side by side with a plain component doing the same engine work by hand, in
// the same player.
//
// The scene: the skill manager and the skill root with its frame template, 200 carriers that
// move every frame along loops of their own, 100 frame skills and 100 particle skills that
// follow them (each with a turned offset), and 10 range indicators pulsing their tint. The frame
// skills show a ten-frame sheet packed into a bundle by the real packer and loaded through the
// sprite-sheet pool; the particle skills are instances of a particle template the packer packed,
// made through the asset cache as the skill objects ask for them. Every skill loops ("duration"
// -1) and the indicators last far longer than the run, so no skill ends or starts in the
// measured frames.
//
// BM_SkillsFrameRatio: one whole engine frame with the skills' behaviours and the indicators
// against a plain component doing the same by hand over the same records: the same follow
// writes of the 200 skill objects, the same frame timers and sprite swaps of the frame skills,
// the same indicator timers, the same pulse and the same tint writes into the same materials.
// "ratio" is the skills' frame time over the plain one's (goal: at most 1.5).
// "ends" counts the skills that ended during the run (0: every skill looped).
//
// BM_SkillsFrameAllocations: each side's frame once warm; "allocs_per_frame" counts the skills'
// side's heap allocations per frame, "plain_allocs_per_frame" the plain side's and
// "allocs_beyond_plain" the difference (goal: 0).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/EffectAttrParams.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "battle/SkillBehaviour.h"
#include "battle/SkillFrame.h"
#include "battle/SkillMgr.h"
#include "battle/SkillParticle.h"
#include "battle/SkillRangeBehaviour.h"
#include "battle/SkillResourcePool.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"
#include "support/SceneBoxes.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;
using orvessa::EnumSkillObjectType;
using orvessa::SkillBehaviour;

constexpr int kFrameSkills = 100;
constexpr int kParticleSkills = 100;
constexpr int kCarriers = kFrameSkills + kParticleSkills;
constexpr int kRanges = 10;
constexpr int kSheetFrames = 10;
constexpr int kLoopPoints = 240;
// The frame skills' sheet and the particle skills' template.
constexpr int64_t kSheetSkillId = 9;
constexpr const char* kSheetName = "benchsheet";
constexpr int64_t kParticleSkillId = 7;
// Longer than any run: the indicators never end in it.
constexpr float kRangeSeconds = 1.0e6f;
// The pool's sheet lookup asks for bundles of this extension.
constexpr const char* kBundleExt = ".k";
// What the indicators' pulse writes, and how it moves (as the indicator's own pulse).
constexpr const char* kTintColor = "_TintColor";
constexpr float kAlphaSpeed = 0.5f;
constexpr float kMostAlpha = 0.5f;

// A skill instance that plays its object in a loop: its configuration says "duration" -1, so
// its behaviour never ends it; an end is only counted.
class LoopingSkill : public orvessa::ISkill {
 public:
  LoopingSkill(orvessa::EffectAttrParams params, EnumSkillObjectType type,
               std::shared_ptr<orvessa::ISkillObj> object)
      : params_(std::move(params)), type_(type), obj_(std::move(object)) {}

  int64_t GetUUID() override { return params_.uuid; }
  int64_t GetSkillID() override { return params_.skillID; }
  EnumSkillObjectType GetSkillObjectType() override { return type_; }
  std::shared_ptr<orvessa::ISkillObj> GetSkillObj() override { return obj_; }
  lua::LuaTable GetSkillConfigData() override { return params_.cfgData; }
  void Play() override {}
  void Stop() override {}
  void Over() override { ++ends; }
  void Clear() override {}
  void Destroy() override {
    if (obj_) obj_->Destroy();
  }

  // Places the object on its carrier afresh and starts it, as the skill's play does.
  bool Start(engine::SceneObject* carrier, const SkillBehaviour::Sprites& sprites) {
    SkillBehaviour* behaviour = obj_ ? obj_->GetSkillBehaviour() : nullptr;
    if (behaviour == nullptr) return false;
    behaviour->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    return behaviour->Init(this, &params_, Vector3::Zero(), sprites, carrier) &&
           behaviour->StartSkill();
  }

  int64_t ends = 0;

 private:
  orvessa::EffectAttrParams params_;
  EnumSkillObjectType type_;
  std::shared_ptr<orvessa::ISkillObj> obj_;
};

// One followed skill object as the plain frame sees it.
struct PlainSkillRecord {
  engine::Transform* own = nullptr;
  engine::Transform* carrier = nullptr;
  Vector3 offset;
  // Frame skills only: the renderer, the shared sheet, the frame timer and the frame shown.
  engine::SpriteRenderer* renderer = nullptr;
  const std::vector<engine::Ref<engine::Sprite>>* sheet = nullptr;
  float rate = 0.1f;
  float timer = 0.0f;
  int32_t index = 0;
};

// One indicator as the plain frame sees it.
struct PlainRangeRecord {
  float timer = 0.0f;
  float duration = 0.0f;
  float pulseTimer = 0.0f;
  float pulseLimit = 1.0f;
  float alpha = 0.0f;
  bool rising = false;
  engine::Color tint;
  std::vector<engine::Material*> materials;
};

// The plain form of the skills' frame: the same engine work as the behaviours', by hand.
class PlainSkillsFrame : public engine::Behaviour {
  ENGINE_COMPONENT(PlainSkillsFrame)

 public:
  std::vector<PlainSkillRecord> skills;
  std::vector<PlainRangeRecord> ranges;

 protected:
  void OnTick() override {
    const float deltaTime = engine::Time::DeltaTime();
    for (PlainRangeRecord& range : ranges) {
      range.timer += deltaTime;
      if (range.timer >= range.duration) continue;
      range.pulseTimer += deltaTime;
      if (range.pulseTimer >= range.pulseLimit) {
        range.rising = !range.rising;
        range.pulseTimer = 0.0f;
      }
      range.alpha += (range.rising ? kAlphaSpeed : -kAlphaSpeed) * deltaTime;
      range.alpha = engine::Mathf::Clamp(range.alpha, 0.0f, kMostAlpha);
      range.tint.a = range.alpha;
      for (engine::Material* material : range.materials) material->SetColor(kTintColor, range.tint);
    }
  }

  void OnLateTick() override {
    const float deltaTime = engine::Time::DeltaTime();
    for (PlainSkillRecord& skill : skills) {
      skill.own->SetLocalPosition(skill.carrier->LocalPosition() + skill.offset);
      if (skill.sheet == nullptr) continue;
      skill.timer += deltaTime;
      if (skill.timer >= skill.rate) {
        if (++skill.index >= static_cast<int32_t>(skill.sheet->size())) skill.index = 0;
        skill.timer = 0.0f;
      }
      skill.renderer->SetSprite((*skill.sheet)[static_cast<size_t>(skill.index)]);
    }
  }
};

const engine::TypeInfo& PlainSkillsFrame::StaticType() {
  static const engine::TypeInfo type("PlainSkillsFrame", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainSkillsFrame>(); });
  return type;
}

// The particle template and the sheet bundle with `kSheetFrames` sprites, written below
// `<root>/source` and packed into the streaming folder.
bool PackSkillAssets(const fs::path& root) {
  const fs::path source = root / "source";
  const std::string particle = "prefabs/effects/se_" + std::to_string(kParticleSkillId) + ".prefab";
  fs::create_directories((source / particle).parent_path());
  std::ofstream(source / particle) << R"({"format": 1, "root": {"name": "Burst", "components": [
      {"type": "ParticleSystem", "fields": {"duration": 3}}]}})";
  const std::string sheet = std::string("atlas/tevik/skill/") + kSheetName + ".png";
  fs::create_directories(source / "atlas/tevik/skill" / kSheetName);
  std::ofstream(source / sheet) << R"({"width": 32, "height": 32})";
  std::string files = "\"" + sheet + "\"";
  for (int i = 0; i < kSheetFrames; ++i) {
    std::array<char, 16> frame{};
    std::snprintf(frame.data(), frame.size(), "f%03d", i);
    const std::string file =
        std::string("atlas/tevik/skill/") + kSheetName + "/" + frame.data() + ".sprite.json";
    std::ofstream(source / file) << R"({"name": ")" << frame.data()
                                 << R"(", "rect": [0, 0, 4, 4]})";
    files += ", \"" + file + "\"";
  }
  std::ofstream(source / "pack.json")
      << R"({"bundles": [{"name": ")" << particle << R"(", "files": [")" << particle << R"("]}, )"
      << R"({"name": ")" << sheet << R"(", "files": [)" << files << "]}]}";
  return bench_support::PackIntoStreaming(source, root);
}

// An inactive indicator template as the skill manager keeps it: a mesh renderer whose material
// has a "_TintColor" of alpha 0.8, and the two edge wedges with materials of their own.
engine::SceneObject* RangeTemplate() {
  const auto renderer = [](engine::SceneObject* object) {
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetColor(kTintColor, engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Ref<engine::Material>(material));
  };
  engine::SceneObject* source = engine::SceneObject::Create("skillrangesrcobj");
  source->SetActive(false);
  renderer(source);
  auto* range = source->AddComponent<orvessa::SkillRangeBehaviour>();
  engine::SceneObject* s1 = bench_support::NamedChild("s1", source);
  engine::SceneObject* s2 = bench_support::NamedChild("s2", source);
  renderer(s1);
  renderer(s2);
  range->s1 = engine::Ref<engine::SceneObject>(s1);
  range->s2 = engine::Ref<engine::SceneObject>(s2);
  return source;
}

struct SkillsScene {
  SkillsScene() : world("skills_bench") {
    UseBundleExtension();
    packed = PackSkillAssets(world.root);
    world.AddCache();
    orvessa::SkillResourcePool::Instance()->ClearAll();
    engine::SceneObject::Create("SkillMgr")->AddComponent<orvessa::SkillMgr>();
    engine::SceneObject* root = engine::SceneObject::Create("SkillRoot");
    engine::SceneObject* frameTemplate = bench_support::NamedChild("FrameTemplate", root);
    frameTemplate->AddComponent<engine::SpriteRenderer>();
    bench_support::NamedChild("RingTemplate", root);
    world.Step();

    for (int k = 0; k < kLoopPoints; ++k) {
      const float t = static_cast<float>(k) / kLoopPoints * 6.2831853f;
      loop[static_cast<size_t>(k)] = Vector3(3.0f * std::sin(t), 0.0f, 2.0f * std::sin(2.0f * t));
    }
    // The carriers' loops sit on a grid of 20 columns, 8 apart.
    for (int i = 0; i < kCarriers; ++i) {
      carriers.push_back(engine::SceneObject::Create("carrier_" + std::to_string(i)));
      const int column = i % 20;
      const int row = i / 20;
      centres.emplace_back(static_cast<float>(column) * 8.0f, 0.0f, static_cast<float>(row) * 8.0f);
    }
    MoveCarriers();

    sheet = orvessa::SkillResourcePool::Instance()->LoadTexSheetSprites(kSheetSkillId, kSheetName);
    MakeSkills();
    MakeRanges();
    for (int i = 0; i < 10; ++i) Frame();

    plain = engine::SceneObject::Create("PlainSkillsFrame")->AddComponent<PlainSkillsFrame>();
    FillPlain();
    plain->SetEnabled(false);
  }

  ~SkillsScene() {
    for (const auto& skill : skills) skill->Destroy();
    skills.clear();
    sheet.reset();
    orvessa::SkillResourcePool::Instance()->ClearAll();
    engine::Resources::SetFolder("");
  }

  // The sheet lookup asks for bundles of ".k": the packer and the asset cache use it too.
  void UseBundleExtension() const {
    const fs::path resources = world.root / "data" / "Resources";
    fs::create_directories(resources);
    std::ofstream(resources / "AppConfigs.txt")
        << "[Corvane]\nAssetBundleExt=" << kBundleExt << "\n";
    engine::Resources::SetFolder(resources.string());
    orvessa::EngineConfigs::PreloadConfigs(true);
  }

  static orvessa::EffectAttrParams Params(int64_t uuid, int64_t skillId, float facing,
                                          const lua::LuaTable& config) {
    orvessa::EffectAttrParams params(uuid, skillId);
    params.scale = 1.0f;
    params.beforehandDire = -1.0f;
    params.dire = facing;
    params.direType = 1;
    params.offset = Vector3(0.0f, 0.5f, 1.5f);
    params.isGlobalBattleSkillOffset = false;
    params.cfgData = config;
    return params;
  }

  void MakeSkills() {
    const lua::LuaTable looping = lua.DoString("return {duration = -1}").at(0).AsTable();
    for (int i = 0; i < kFrameSkills; ++i) {
      const int64_t uuid = 1000 + i;
      auto object = std::make_shared<orvessa::SkillFrame>(uuid, kSheetSkillId);
      object->Create(uuid, kSheetSkillId, kSheetName, nullptr);
      skills.push_back(std::make_shared<LoopingSkill>(
          Params(uuid, kSheetSkillId, static_cast<float>(i * 37 % 360), looping),
          EnumSkillObjectType::Frame, object));
    }
    int arrived = 0;
    for (int i = 0; i < kParticleSkills; ++i) {
      const int64_t uuid = 2000 + i;
      auto object = std::make_shared<orvessa::SkillParticle>(uuid, kParticleSkillId);
      object->Create(uuid, kParticleSkillId, "", [&arrived](engine::SceneObject* instance) {
        if (instance != nullptr) ++arrived;
      });
      skills.push_back(std::make_shared<LoopingSkill>(
          Params(uuid, kParticleSkillId, static_cast<float>(i * 53 % 360), looping),
          EnumSkillObjectType::Particle, object));
    }
    for (int i = 0; i < 200 && arrived < kParticleSkills; ++i) world.Step();
    ready = arrived == kParticleSkills && sheet && sheet->size() == kSheetFrames;
    StartSkills();
  }

  void StartSkills() {
    for (size_t i = 0; i < skills.size(); ++i) {
      const bool frames = i < static_cast<size_t>(kFrameSkills);
      ready = skills[i]->Start(carriers[i], frames ? sheet : nullptr) && ready;
    }
  }

  void MakeRanges() {
    engine::SceneObject* source = RangeTemplate();
    for (int i = 0; i < kRanges; ++i) {
      engine::SceneObject* copy = engine::Instantiate(source);
      auto* range = copy->GetComponent<orvessa::SkillRangeBehaviour>();
      ready =
          range->SetParam(kRangeSeconds, 60.0f + 20.0f * static_cast<float>(i),
                          static_cast<float>(i * 30 + 10), engine::Color{1, 0, 0, 1}, 2.0f, 0) &&
          ready;
      copy->GetTransform()->SetPosition(Vector3(static_cast<float>(i) * 10.0f, 0.0f, -10.0f));
      copy->SetActive(true);
      ranges.push_back(range);
    }
  }

  void FillPlain() {
    for (size_t i = 0; i < skills.size(); ++i) {
      PlainSkillRecord record;
      engine::SceneObject* object = skills[i]->GetSkillObj()->GetObj();
      record.own = object->GetTransform();
      record.carrier = carriers[i]->GetTransform();
      record.offset = record.own->LocalPosition() - record.carrier->LocalPosition();
      if (i < static_cast<size_t>(kFrameSkills)) {
        SkillBehaviour* behaviour = skills[i]->GetSkillObj()->GetSkillBehaviour();
        record.renderer = behaviour->sr.Get();
        record.sheet = sheet.get();
        record.rate = behaviour->rate;
      }
      plain->skills.push_back(record);
    }
    for (orvessa::SkillRangeBehaviour* range : ranges) {
      PlainRangeRecord record;
      record.timer = range->timer;
      record.duration = range->duration;
      record.pulseTimer = range->breathe_timer;
      record.pulseLimit = range->breathe_timeLimit;
      record.alpha = range->breathe_a;
      record.rising = range->COLOR_UP;
      record.tint = range->tempColor;
      for (const engine::Ref<engine::Material>& material : range->materials) {
        record.materials.push_back(material.Get());
      }
      plain->ranges.push_back(std::move(record));
    }
  }

  // Every carrier at the next point of its loop, each at its own place along it.
  void MoveCarriers() {
    for (size_t i = 0; i < carriers.size(); ++i) {
      const Vector3& step = loop[(static_cast<size_t>(frame) + i * 7) % loop.size()];
      carriers[i]->GetTransform()->SetLocalPosition(centres[i] + step);
    }
  }

  void Frame() {
    ++frame;
    MoveCarriers();
    world.Step();
  }

  // A behaviour that is disabled stops its play: the skills' side starts its skills afresh
  // on their carriers when it takes over, outside the timed frames.
  void UseOurs(bool ours) {
    for (const auto& skill : skills) skill->GetSkillObj()->GetSkillBehaviour()->SetEnabled(ours);
    if (ours) StartSkills();
    for (orvessa::SkillRangeBehaviour* range : ranges) range->SetEnabled(ours);
    plain->SetEnabled(!ours);
  }

  double Ends() const {
    int64_t ends = 0;
    for (const auto& skill : skills) ends += skill->ends;
    return static_cast<double>(ends);
  }

  bench_support::CacheBenchWorld world;
  lua::LuaState lua;
  bool packed = false;
  bool ready = true;
  std::array<Vector3, kLoopPoints> loop{};
  std::vector<engine::SceneObject*> carriers;
  std::vector<Vector3> centres;
  SkillBehaviour::Sprites sheet;
  std::vector<std::shared_ptr<LoopingSkill>> skills;
  std::vector<orvessa::SkillRangeBehaviour*> ranges;
  PlainSkillsFrame* plain = nullptr;
  int64_t frame = 0;
};

bool SceneReady(benchmark::State& state, const SkillsScene& scene) {
  if (scene.packed && scene.ready) return true;
  state.SkipWithError(scene.packed ? "the skills did not start" : "the packer failed");
  return false;
}

// One scene for both runs: the sheet's bundle stays loaded by the sprite-sheet pool's loader
// for the process, so a second scene's player could not load it afresh. It is taken down in
// main, before the process's own statics go.
std::unique_ptr<SkillsScene>& SceneSlot() {
  static std::unique_ptr<SkillsScene> scene;
  return scene;
}

SkillsScene& SharedScene() {
  std::unique_ptr<SkillsScene>& scene = SceneSlot();
  if (!scene) scene = std::make_unique<SkillsScene>();
  return *scene;
}

void BM_SkillsFrameRatio(benchmark::State& state) {
  SkillsScene& scene = SharedScene();
  if (!SceneReady(state, scene)) return;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
  state.counters["ends"] = scene.Ends();
}
BENCHMARK(BM_SkillsFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_SkillsFrameAllocations(benchmark::State& state) {
  SkillsScene& scene = SharedScene();
  if (!SceneReady(state, scene)) return;
  bench_support::CountBothSidesAllocations(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); },
      kLoopPoints);
  state.counters["ends"] = scene.Ends();
}
BENCHMARK(BM_SkillsFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(kLoopPoints);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  SceneSlot().reset();
  benchmark::Shutdown();
  return 0;
}
