/*
 * Picks the shown list item closest to the snap centre on each late tick, scales the items to
 * match and reports a changed index through the callback. The last reported index is kept between
 * frames, so a steady selection stays silent. Turning the model is separate and happens only when
 * SpinHeroModel is called.
 */
#include "ui/components/HeroUIController.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/Slider.h"
#include "ui/components/HeroShowContainer.h"

namespace orvessa {

namespace {

const engine::Vector3 kHeroItemSmall(0.7f, 0.7f, 1.0f);

void LogBadHeroIndex(int index) {
  engine::Debug::Log("error index >>>>>  " + std::to_string(index));
}

}  // namespace

const engine::TypeInfo& HeroUIController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HeroUIController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<HeroUIController>(); });
    info.AddField(engine::MakeField("heroModelView", &HeroUIController::heroModelView))
        .AddField(engine::MakeField("slider", &HeroUIController::slider))
        .AddField(engine::MakeField("mLoopListView", &HeroUIController::mLoopListView));
    return info;
  }();
  return type;
}

void HeroUIController::OnLateTick() {
  engine::ui::LoopListView* view = mLoopListView.Get();
  if (!view) return;
  // Brings the snap data up to date before the loop reads the distances.
  view->UpdateAllShownItemSnapData();
  const int count = view->ShownItemCount();
  float nearestDistance = std::numeric_limits<float>::max();
  engine::ui::LoopListViewItem* nearest = nullptr;
  // Finds the nearest item in one pass. With valid indexes and distances 120, 30 and 90, the first
  // item goes to full size, the second shrinks it and takes over, and the third is set small.
  for (int i = 0; i < count; ++i) {
    engine::ui::LoopListViewItem* item = view->GetShownItemByIndex(i);
    const float distance = std::abs(item->DistanceWithViewPortSnapCenter());
    // On a tie the earlier item stays nearest, because only a strictly smaller distance wins.
    if (!(distance < nearestDistance)) {
      item->GetTransform()->SetLocalScale(kHeroItemSmall);
      continue;
    }
    if (nearest) {
      const int previous = nearest->ItemIndex();
      if (previous < 0 || previous >= count) {
        LogBadHeroIndex(previous);
        continue;
      }
      nearest->GetTransform()->SetLocalScale(kHeroItemSmall);
      view->OnItemSizeChanged(previous);
    }
    item->GetTransform()->SetLocalScale(engine::Vector3::One());
    nearest = item;
    nearestDistance = distance;
  }
  if (!nearest) return;
  const int index = nearest->ItemIndex();
  if (index < 0 || index >= count) {
    LogBadHeroIndex(index);
    return;
  }
  // lastIndex starts at 0, so item 0 is not reported until another index has been.
  if (index == lastIndex) return;
  view->OnItemSizeChanged(index);
  engine::Debug::Log("current index : " + std::to_string(index));
  lastIndex = index;
  if (onSelectionChanged) {
    // The copy keeps the function alive during the call, even if the callback replaces or clears
    // onSelectionChanged.
    const std::function<void(int32_t)> callback = onSelectionChanged;
    callback(index);
  }
}

void HeroUIController::SpinHeroModel() {
  engine::SceneObject* view = heroModelView.Get();
  engine::ui::Slider* spin = slider.Get();
  if (!view || !spin) return;
  auto* container = view->GetComponentInChildren<HeroShowContainer>();
  if (!container || container->GetTransform()->ChildCount() == 0) return;
  engine::Transform* model = container->GetTransform()->GetChild(0);
  // Only y is replaced; the model keeps its x and z angles.
  engine::Vector3 angles = model->LocalEulerAngles();
  angles.y = spin->GetValue();
  model->SetLocalEulerAngles(angles);
}

}  // namespace orvessa
