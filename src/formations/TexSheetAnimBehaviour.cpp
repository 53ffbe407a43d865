#include "formations/TexSheetAnimBehaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "formations/TexSheetUnitDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "sprites/MeshInstancedUtil.h"

namespace orvessa {

namespace {

constexpr int kOrientations = 8;
constexpr int kSheetOrientations = 5;  // 0 to 4 drawn, the rest mirrored

}  // namespace

const engine::TypeInfo& TexSheetAnimBehaviour::StaticType() {
  static const engine::TypeInfo type("TexSheetAnimBehaviour", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TexSheetAnimBehaviour>(); });
  return type;
}

bool TexSheetAnimBehaviour::InitByDefine(const Completion& completion, int id) {
  if (inited_) return true;
  const engine::Transform* transform = GetTransform();
  if (transform->ChildCount() == 0) return false;
  const auto* define = transform->GetChild(0)->GetSceneObject()->GetComponent<TexSheetUnitDefine>();
  if (!define) return false;
  normal_ = define->normal;
  shadow_ = define->shadow;
  kinds_ = define->animTypes;
  orientation_ = 0;
  mirror_ = false;
  kind_ = EnumTexSheetAnimType::Idle;
  id_ = id;
  inited_ = true;
  if (shadow_ && IsEnabled()) MeshInstancedUtil::Instance()->HandleBatchOrder(shadow_.Get(), 0);
  if (completion) completion();
  return true;
}

void TexSheetAnimBehaviour::UpdateAnimByAnimTypeID(EnumTexSheetAnimType kind) {
  if (kind == kind_) return;
  // Every kind of the definition exists in each orientation.
  if (std::find(kinds_.begin(), kinds_.end(), static_cast<int>(kind)) == kinds_.end()) return;
  kind_ = kind;
}

bool TexSheetAnimBehaviour::UpdateOrientationByDireImmediate(float degrees) {
  direction_ = degrees;
  wantedDirection_ = degrees;
  if (!std::isfinite(degrees)) return false;
  const float turn = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  const int nearest = static_cast<int>(std::lround(turn / 45.0f)) % kOrientations;
  const bool mirror = nearest >= kSheetOrientations;
  const int shown = mirror ? kOrientations - nearest : nearest;
  const bool changed = shown != orientation_ || mirror != mirror_;
  orientation_ = shown;
  mirror_ = mirror;
  return changed;
}

void TexSheetAnimBehaviour::OnEnable() {
  if (shadow_) MeshInstancedUtil::Instance()->HandleBatchOrder(shadow_.Get(), 0);
}

}  // namespace orvessa
