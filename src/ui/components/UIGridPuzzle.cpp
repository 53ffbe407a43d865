#include "ui/components/UIGridPuzzle.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& UIGridPuzzle::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIGridPuzzle", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIGridPuzzle>(); });
    info.AddField(engine::MakeField("colCount", &UIGridPuzzle::colCount))
        .AddField(engine::MakeField("cellItem", &UIGridPuzzle::cellItem))
        .AddField(engine::MakeField("pieceItem", &UIGridPuzzle::pieceItem))
        .AddField(engine::MakeField("cellSize", &UIGridPuzzle::cellSize));
    return info;
  }();
  return type;
}

void UIGridPuzzle::RefreshPiceState(const std::vector<bool>& state) {
  if (colCount <= 0) {
    engine::Debug::LogWarning(Format("UIGridPuzzle on {0}: {1} columns cannot lay out {2} bits",
                                     GetSceneObject()->GetName(), colCount, state.size()));
    return;
  }
  Clear();
  if (!cellItem || !pieceItem) {
    engine::Debug::LogWarning(Format("UIGridPuzzle on {0} lacks its {1} template",
                                     GetSceneObject()->GetName(), cellItem ? "piece" : "cell"));
  }
  for (size_t i = 0; i < state.size(); ++i) {
    const auto column = static_cast<int32_t>(i % static_cast<size_t>(colCount));
    const auto row = static_cast<int32_t>(i / static_cast<size_t>(colCount));
    Show(cellItem, cellPool_, cellsShown_, column, row);
    if (state[i]) Show(pieceItem, piecePool_, piecesShown_, column, row);
  }
}

void UIGridPuzzle::Clear() {
  const auto hide = [](std::vector<engine::Ref<engine::SceneObject>>& shown,
                       std::vector<engine::Ref<engine::SceneObject>>& pool) {
    for (const engine::Ref<engine::SceneObject>& item : shown) {
      if (!item) continue;
      item->SetActive(false);
      pool.push_back(item);
    }
    shown.clear();
  };
  hide(cellsShown_, cellPool_);
  hide(piecesShown_, piecePool_);
}

void UIGridPuzzle::Show(const engine::Ref<engine::SceneObject>& item,
                        std::vector<engine::Ref<engine::SceneObject>>& pool,
                        std::vector<engine::Ref<engine::SceneObject>>& shown, int32_t column,
                        int32_t row) {
  if (!item) return;
  engine::SceneObject* copy = nullptr;
  while (!copy && !pool.empty()) {
    copy = pool.back().Get();
    pool.pop_back();
  }
  if (!copy) {
    // The template itself stays hidden; it only serves as the original of its copies.
    item->SetActive(false);
    copy = engine::Instantiate(item.Get(), GetTransform());
    if (!copy) return;
  }
  const engine::Vector2 place(static_cast<float>(column) * cellSize.x,
                              static_cast<float>(row) * cellSize.y);
  if (auto* rect = copy->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition(place);
  } else {
    copy->GetTransform()->SetLocalPosition(engine::Vector3(place.x, place.y, 0.0f));
  }
  copy->SetActive(true);
  shown.emplace_back(copy);
}

}  // namespace orvessa
