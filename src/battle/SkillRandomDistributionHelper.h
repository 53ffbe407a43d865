#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// Scatters the child effects of an effect template around its centre each time it is
// enabled, so that repeated plays of one effect never look the same. The circle is cut into
// one equal sector per child, in list order; each child lands at a random whole-degree angle
// at least 20° inside its sector and at a random distance from the centre. The draws come from
// the engine's one generator, so a seeded run scatters alike every time.
// Scene fields: "minDisToCenter", "maxDisToCenter", "centerPS", "pslist".
class SkillRandomDistributionHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SkillRandomDistributionHelper)

 public:
  // The distance's whole part is drawn from min (included) to max (excluded).
  int32_t minDisToCenter = 3;
  int32_t maxDisToCenter = 8;
  // The centre effect; never moved.
  engine::Ref<engine::SceneObject> centerPS;
  // The child effects to scatter (the templates hold at most 9).
  std::vector<engine::Ref<engine::SceneObject>> pslist;

 protected:
  void OnEnable() override;

 private:
  // A whole number from min (included) to max (excluded) plus a fraction of [0, 1), kept to
  // two decimals.
  static float GetRandomFloat(int32_t min, int32_t max);
};

}  // namespace orvessa
