/*
 * Builds tween ids from a transform's hash code and a kind, and uses them to label new sequences
 * and to find or kill running tweens. GenId is the single place where ids are made, so labelling
 * and lookup agree.
 */
#include "core/settings/TweenHelper.h"

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {
// The id a killed tween is given, so lookups by its old id pass it by.
constexpr const char* kKilledId = "_BeKilled ";
}  // namespace

std::string TweenHelper::KindName(ETweenType kind) {
  switch (kind) {
    case ETweenType::ETT_None:
      return "ETT_None";
    case ETweenType::ETT_Color:
      return "ETT_Color";
    case ETweenType::ETT_Move:
      return "ETT_Move";
    case ETweenType::ETT_Scale:
      return "ETT_Scale";
    case ETweenType::ETT_Rotate:
      return "ETT_Rotate";
    case ETweenType::ETT_Text:
      return "ETT_Text";
    case ETweenType::ETT_FillAmount:
      return "ETT_FillAmount";
    case ETweenType::ETT_CustomProp1:
      return "ETT_CustomProp1";
    case ETweenType::ETT_Updown:
      return "ETT_Updown";
  }
  // Reached by a value without a case: 42 gives "42", so its ids still differ from those of the
  // named kinds.
  return std::to_string(static_cast<int32_t>(kind));
}

std::string TweenHelper::GenId(const engine::Transform* transform, ETweenType kind) {
  if (!transform) {
    Log::Error("TweenHelper.GenId: no transform");
    return {};
  }
  return Format("{0}-{1}", transform->GetHashCode(), KindName(kind));
}

std::shared_ptr<engine::tween::Sequence> TweenHelper::GetSequence(
    const engine::Transform* transform, ETweenType kind) {
  auto sequence = engine::tween::Tweens::Sequence();
  // Without a transform the sequence is still returned, but carries the empty id.
  sequence->SetId(GenId(transform, kind));
  return sequence;
}

std::vector<std::shared_ptr<engine::tween::Tween>> TweenHelper::FindTween(
    const engine::Transform* transform, ETweenType kind) {
  return engine::tween::Tweens::TweensById(GenId(transform, kind));
}

void TweenHelper::KillTweener(const engine::Transform* transform, ETweenType kind, bool complete) {
  const std::string id = GenId(transform, kind);
  // GenId has already logged the missing transform; stopping here keeps the empty id out of the
  // lookup and the kill below.
  if (id.empty()) return;
  for (const auto& tween : engine::tween::Tweens::TweensById(id)) {
    tween->Kill(complete);
    tween->SetId(kKilledId);
  }
  // Passes only the id, so `complete` does not reach the tweens stopped here.
  engine::tween::Tweens::Kill(id);
}

}  // namespace orvessa
