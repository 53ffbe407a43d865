#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

namespace {

// A complement-multiply-with-carry generator (lag 4096, multiplier 18782); its state is
// filled from the seed by a 64-bit mixing sequence, so every seed gives its own stream and
// the same stream on every device.
class CmwcGenerator {
 public:
  void Seed(uint64_t seed) {
    uint64_t mix = seed;
    for (uint32_t& word : state_) word = static_cast<uint32_t>(Mix(mix) >> 32);
    carry_ = static_cast<uint32_t>(Mix(mix) % kCarryLimit);
    index_ = kLag - 1;
  }

  uint32_t Next() {
    index_ = (index_ + 1) & (kLag - 1);
    const uint64_t t = kMultiplier * state_[index_] + carry_;
    carry_ = static_cast<uint32_t>(t >> 32);
    uint32_t x = static_cast<uint32_t>(t) + carry_;
    if (x < carry_) {
      ++x;
      ++carry_;
    }
    state_[index_] = 0xFFFFFFFEu - x;
    return state_[index_];
  }

  // 0 <= value < 1, exact in a 32-bit float (24 bits of the draw).
  float NextUnit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

 private:
  static constexpr uint32_t kLag = 4096;
  static constexpr uint64_t kMultiplier = 18782;
  // The carry must stay below the multiplier times the base for the sequence's period.
  static constexpr uint64_t kCarryLimit = 809430660;

  static uint64_t Mix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::array<uint32_t, kLag> state_{};
  uint32_t carry_ = 0;
  uint32_t index_ = kLag - 1;
};

// The most values GetRandomVal keeps (4 MiB of floats): a larger count from a script is
// refused rather than allocated.
constexpr int32_t kMaxRandomCount = 1 << 20;

// The random-value cache of GetRandomVal (main thread only): absent at start, seed 0.
struct RandomCache {
  CmwcGenerator random;
  std::optional<std::vector<float>> values;
  int64_t seed = 0;
};

RandomCache& Cache() {
  static RandomCache cache;
  return cache;
}

// One smoothing pass: every inner corner whose both sides are longer than 2 * distance is
// replaced by the two points `distance` before and after it.
std::vector<engine::Vector2> CutCorners(const std::vector<engine::Vector2>& points,
                                        float distance) {
  std::vector<engine::Vector2> result;
  result.reserve(points.size() * 2);
  result.push_back(points.front());
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const engine::Vector2 a = points[i - 1];
    const engine::Vector2 p = points[i];
    const engine::Vector2 b = points[i + 1];
    const engine::Vector2 in = p - a;
    const engine::Vector2 out = b - p;
    if (in.Magnitude() > 2 * distance && out.Magnitude() > 2 * distance) {
      result.push_back(p - distance * in.Normalized());
      result.push_back(p + distance * out.Normalized());
    } else {
      result.push_back(p);
    }
  }
  result.push_back(points.back());
  return result;
}

}  // namespace

engine::SceneObject* Helper::FindSceneObject(const std::string& name) {
  const int count = engine::SceneManager::SceneCount();
  for (int i = 0; i < count; ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (!scene.IsValid()) continue;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (root != nullptr && root->GetName() == name) return root;
    }
  }
  return nullptr;
}

float Helper::GetRandomVal(int32_t index, int32_t count, int64_t seed) {
  if (count <= 0) return 1.0f;
  if (count > kMaxRandomCount) {
    engine::Debug::LogError(
        Format("Helper.GetRandomVal: count {0} is above {1}; refused", count, kMaxRandomCount));
    return 1.0f;
  }
  RandomCache& cache = Cache();
  if (!cache.values || cache.values->size() != static_cast<size_t>(count) || seed != cache.seed) {
    cache.random.Seed(static_cast<uint64_t>(seed));
    for (int i = 0; i < 3; ++i) cache.random.Next();
    std::vector<float> values(static_cast<size_t>(count));
    for (float& value : values) value = cache.random.NextUnit();
    cache.values = std::move(values);
    cache.seed = seed;
  }
  if (index < 0 || index >= count) return 1.0f;
  return (*cache.values)[static_cast<size_t>(index)];
}

engine::Vector2 Helper::RadianToVector2(float radians) {
  return {std::sin(radians), std::cos(radians)};
}

engine::Vector2 Helper::DegreeToVector2(float degrees) {
  return RadianToVector2(degrees * 0.017453292f);
}

std::vector<engine::Vector2> Helper::SmoothLine(const std::vector<engine::Vector2>& points,
                                                float distance, int32_t passes, int32_t done) {
  std::vector<engine::Vector2> line = points;
  while (line.size() > 2) {
    line = CutCorners(line, distance);
    if (passes <= 0) break;
    distance /= static_cast<float>(done + 2);
    --passes;
    done = 0;
  }
  return line;
}

}  // namespace orvessa
