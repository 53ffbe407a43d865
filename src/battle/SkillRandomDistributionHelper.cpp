#include "battle/SkillRandomDistributionHelper.h"

#include <cmath>
#include <memory>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// How far inside its sector's borders a child's angle stays.
constexpr int32_t kSectorMargin = 20;

// The child's angle in degrees: a whole number from 20° past its sector's start (included) to
// 20° before its end (excluded). Sectors narrower than 40° (10 or more children) leave no such
// number, and the child takes its sector's middle.
float ChildAngle(float sector, int index) {
  const auto low = static_cast<int32_t>(sector * static_cast<float>(index)) + kSectorMargin;
  const auto high = static_cast<int32_t>(sector * static_cast<float>(index + 1)) - kSectorMargin;
  if (low > high) return sector * (static_cast<float>(index) + 0.5f);
  // An empty range (exactly 40° wide) gives its low end, the one angle it admits.
  return static_cast<float>(engine::Random::Range(low, high));
}

}  // namespace

const engine::TypeInfo& SkillRandomDistributionHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using H = SkillRandomDistributionHelper;
    engine::TypeInfo info("SkillRandomDistributionHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("minDisToCenter", &H::minDisToCenter))
        .AddField(engine::MakeField("maxDisToCenter", &H::maxDisToCenter))
        .AddField(engine::MakeField("centerPS", &H::centerPS))
        .AddField(engine::MakeField("pslist", &H::pslist));
    return info;
  }();
  return type;
}

void SkillRandomDistributionHelper::OnEnable() {
  const int count = static_cast<int>(pslist.size());
  if (count == 0) return;
  // Sectors are whole degrees wide: the remainder of 360 / n is left after the last one.
  const int sectorDegrees = 360 / count;
  const auto sector = static_cast<float>(sectorDegrees);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* child = pslist[static_cast<size_t>(i)].Get();
    if (!child) {
      engine::Debug::LogWarning("SkillRandomDistributionHelper: entry " + std::to_string(i) +
                                " of pslist on '" + GetName() + "' is missing");
      continue;
    }
    const float radians = ChildAngle(sector, i) * engine::Mathf::Deg2Rad;
    const float distance = GetRandomFloat(minDisToCenter, maxDisToCenter);
    child->GetTransform()->SetLocalPosition(
        engine::Vector3(-distance * std::sin(radians), 0.0f, distance * std::cos(radians)));
  }
}

float SkillRandomDistributionHelper::GetRandomFloat(int32_t min, int32_t max) {
  const auto whole = static_cast<float>(engine::Random::Range(min, max));
  const float sum = whole + engine::Random::Range(0.0f, 1.0f);
  float kept = sum;
  if (!TryParseFloat(Format("{0:F2}", sum), kept)) kept = sum;
  return kept;
}

}  // namespace orvessa
