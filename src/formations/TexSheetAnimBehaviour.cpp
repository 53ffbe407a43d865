#include "formations/TexSheetAnimBehaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "formations/TexSheetUnitDefine.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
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
  // The body draws on the animator's own object, the shadow on the definition's child.
  normal_ = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  shadow_ = define->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  kinds_.clear();
  const TexSheetSpriteTable* table =
      define->sheetAnimNoraml ? define->sheetAnimNoraml->sprites.get() : nullptr;
  if (table) {
    if (auto upper = table->find(0); upper != table->end() && upper->second) {
      for (const auto& entry : *upper->second) kinds_.push_back(entry.first);
    }
  }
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
  return ShowDirection(degrees);
}

bool TexSheetAnimBehaviour::ShowDirection(float degrees) {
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

void TexSheetAnimBehaviour::UpdateOrientationByDire(float degrees, const Completion& endCallback,
                                                    bool firstCreate) {
  // A non-finite direction cannot be turned to; the unit keeps what it shows.
  if (!std::isfinite(degrees)) return;
  turnEnd_ = nullptr;
  turning_ = false;
  if (firstCreate) {
    UpdateOrientationByDireImmediate(degrees);
    if (endCallback) endCallback();
    return;
  }
  // Carts and scouts show a new direction at once.
  if (unitType == UnitType::Transport || unitType == UnitType::Scout) {
    UpdateOrientationByDireImmediate(degrees);
    if (endCallback) endCallback();
    return;
  }
  wantedDirection_ = degrees;
  turnEnd_ = endCallback;
  turning_ = true;
  // Already facing that way: the turn ends at once.
  if (std::fabs(std::remainder(degrees - direction_, 360.0f)) < 1e-4f) FinishTurn();
}

void TexSheetAnimBehaviour::Interrupt() {
  if (turning_) FinishTurn();
}

void TexSheetAnimBehaviour::FinishTurn() {
  turning_ = false;
  direction_ = wantedDirection_;
  ShowDirection(direction_);
  // The callback may start the next turn.
  const Completion done = std::move(turnEnd_);
  turnEnd_ = nullptr;
  if (done) done();
}

void TexSheetAnimBehaviour::InitColor() {
  fadeTarget_ = -1.0f;
  alpha_ = 0.0f;
  ApplyAlpha();
}

void TexSheetAnimBehaviour::Dead(const Completion& callback) {
  if (deadCallbackPending_) return;
  if (std::find(kinds_.begin(), kinds_.end(), static_cast<int>(EnumTexSheetAnimType::Dead)) ==
      kinds_.end()) {
    Clear();
    if (callback) callback();
    return;
  }
  kind_ = EnumTexSheetAnimType::Dead;
  deadCallbackPending_ = true;
  deadEnd_ = callback;
  deadRemaining_ = DeadSeconds;
}

void TexSheetAnimBehaviour::Clear() {
  inited_ = false;
  id_ = 0;
  kind_ = EnumTexSheetAnimType::TypeNum;
  direction_ = 0.0f;
  wantedDirection_ = 0.0f;
  orientation_ = 0;
  mirror_ = false;
  turning_ = false;
  turnEnd_ = nullptr;
  fadeTarget_ = -1.0f;
  kinds_.clear();
  normal_ = nullptr;
  shadow_ = nullptr;
  deadCallbackPending_ = false;
  deadEnd_ = nullptr;
  deadRemaining_ = 0.0f;
  unitType = UnitType::None;
  troopsUnit_ = nullptr;
}

void TexSheetAnimBehaviour::SetTroopsUnit(TroopsUnit* unit) {
  troopsUnit_ = engine::Ref<TroopsUnit>(unit);
}

TroopsUnit* TexSheetAnimBehaviour::GetTroopsUnit() const {
  return troopsUnit_.Get();
}

float TexSheetAnimBehaviour::TurnRate() const {
  const std::shared_ptr<BiologyAttr> attr = MapBiologyMgr::GetGetBiologyAttr(id_);
  return attr ? attr->turnActionRate : DefaultTurnRate;
}

void TexSheetAnimBehaviour::FadeIn() {
  GetSceneObject()->SetActive(true);
  fadeTarget_ = 1.0f;
}

void TexSheetAnimBehaviour::FadeOut(bool immediate) {
  if (!immediate) {
    fadeTarget_ = 0.0f;
    return;
  }
  fadeTarget_ = -1.0f;
  alpha_ = 0.0f;
  ApplyAlpha();
  GetSceneObject()->SetActive(false);
}

void TexSheetAnimBehaviour::OnTick() {
  // Most frames nothing turns or fades: no clock to read.
  if (!turning_ && fadeTarget_ < 0.0f && !deadCallbackPending_) return;
  const float deltaTime = engine::Time::DeltaTime();
  if (turning_) StepTurn(deltaTime);
  if (fadeTarget_ >= 0.0f) StepFade(deltaTime);
  if (deadCallbackPending_) StepDead(deltaTime);
}

void TexSheetAnimBehaviour::StepDead(float deltaTime) {
  deadRemaining_ -= deltaTime;
  if (deadRemaining_ > 0.0f) return;
  deadCallbackPending_ = false;
  // Taken out first: the callback may clear or restart the animator.
  const Completion done = std::move(deadEnd_);
  deadEnd_ = nullptr;
  if (done) done();
}

void TexSheetAnimBehaviour::StepTurn(float deltaTime) {
  // The signed rest of the turn, the shorter way round (-180 … 180).
  const float rest = std::remainder(wantedDirection_ - direction_, 360.0f);
  const float step = TurnRate() * deltaTime;
  if (std::fabs(rest) <= step) {
    FinishTurn();
    return;
  }
  direction_ = std::fmod(direction_ + std::copysign(step, rest) + 360.0f, 360.0f);
  ShowDirection(direction_);
}

void TexSheetAnimBehaviour::StepFade(float deltaTime) {
  const float step = deltaTime / FadeSeconds;
  if (std::fabs(fadeTarget_ - alpha_) <= step) {
    alpha_ = fadeTarget_;
    fadeTarget_ = -1.0f;
  } else {
    alpha_ += fadeTarget_ > alpha_ ? step : -step;
  }
  ApplyAlpha();
}

void TexSheetAnimBehaviour::ApplyAlpha() {
  for (engine::SpriteRenderer* renderer : {normal_.Get(), shadow_.Get()}) {
    if (!renderer) continue;
    engine::Color color = renderer->GetColor();
    color.a = alpha_;
    renderer->SetColor(color);
  }
}

void TexSheetAnimBehaviour::OnEnable() {
  if (shadow_) MeshInstancedUtil::Instance()->HandleBatchOrder(shadow_.Get(), 0);
}

}  // namespace orvessa
