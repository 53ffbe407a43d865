/*
 * Builds a square puzzle grid from a set of bits, using pooled cells and pieces. RefreshPiceState
 * first clears the old grid, then clones a cell per position and lets AddPiece choose a template
 * by the cell's place, and finally scales the layout to the view size. The clones and icons lists
 * record what was borrowed, and Clear gives it back. Refresh feeds the same path with random bits.
 */
#include "ui/components/UIGridPuzzle.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Clock.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/ClonePoolHelper.h"

namespace orvessa {

const engine::TypeInfo& UIGridPuzzle::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIGridPuzzle", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIGridPuzzle>(); });
    info.AddField(engine::MakeField("clonePool", &UIGridPuzzle::clonePool))
        .AddField(engine::MakeField("grid", &UIGridPuzzle::grid))
        .AddField(engine::MakeField("cell", &UIGridPuzzle::cell))
        .AddField(engine::MakeField("prefabTopLeft", &UIGridPuzzle::prefabTopLeft))
        .AddField(engine::MakeField("prefabBottomLeft", &UIGridPuzzle::prefabBottomLeft))
        .AddField(engine::MakeField("perfabLeft", &UIGridPuzzle::perfabLeft))
        .AddField(engine::MakeField("prefab", &UIGridPuzzle::prefab))
        .AddField(engine::MakeField("prefabTop", &UIGridPuzzle::prefabTop))
        .AddField(engine::MakeField("prefabBottom", &UIGridPuzzle::prefabBottom))
        .AddField(engine::MakeField("colCount", &UIGridPuzzle::colCount))
        .AddField(engine::MakeField("cellSize", &UIGridPuzzle::cellSize))
        .AddField(engine::MakeField("viewSize", &UIGridPuzzle::viewSize));
    return info;
  }();
  return type;
}

void UIGridPuzzle::OnStart() {
  if (!clonePool) clonePool = GetSceneObject()->GetComponent<ClonePoolHelper>();
  // The template serves only as a source for copies, so it is hidden; each copy is activated
  // separately.
  if (cell) cell->SetActive(false);
}

int32_t UIGridPuzzle::ConvertGridIdex(int32_t idx, int32_t col) {
  if (col <= 0) return idx;
  // Keeps the column and flips the row: with 5 columns, cell 0 reads bit 20, cell 7 reads 2 + 5 ×
  // 3 = 17, and cell 24 reads bit 4. Applying it twice to a cell of the grid returns the same
  // index.
  return (idx % col) + col * (col - 1 - idx / col);
}

// Needs a positive colCount, which RefreshPiceState checks before any piece is added. With 5
// columns, index 9 is row 1, column 4, hence Right. In a grid of one cell the top row and first
// column win, giving TopLeft.
UIGridPuzzle::GridEdgeState UIGridPuzzle::EdgeOf(int32_t index) const {
  const int32_t n = colCount;
  const int32_t row = index / n;
  const int32_t column = index % n;
  const bool first = column == 0;
  const bool last = column == n - 1;
  if (row == 0) {
    return first ? GridEdgeState::TopLeft : last ? GridEdgeState::TopRight : GridEdgeState::Top;
  }
  if (row == n - 1) {
    return first  ? GridEdgeState::BottomLeft
           : last ? GridEdgeState::BottomRight
                  : GridEdgeState::Bottom;
  }
  return first ? GridEdgeState::Left : last ? GridEdgeState::Right : GridEdgeState::Default;
}

void UIGridPuzzle::AddPiece(engine::SceneObject* owner, int32_t index) {
  engine::SceneObject* source = nullptr;
  bool mirrored = false;
  // Right-hand cases set the mirror flag and fall through to their left-hand partner, so both
  // sides share one template.
  switch (EdgeOf(index)) {
    case GridEdgeState::TopRight:
      mirrored = true;
      [[fallthrough]];
    case GridEdgeState::TopLeft:
      source = prefabTopLeft.Get();
      break;
    case GridEdgeState::Right:
      mirrored = true;
      [[fallthrough]];
    case GridEdgeState::Left:
      source = perfabLeft.Get();
      break;
    case GridEdgeState::BottomRight:
      mirrored = true;
      [[fallthrough]];
    case GridEdgeState::BottomLeft:
      source = prefabBottomLeft.Get();
      break;
    case GridEdgeState::Top:
      source = prefabTop.Get();
      break;
    case GridEdgeState::Bottom:
      source = prefabBottom.Get();
      break;
    case GridEdgeState::Default:
      source = prefab.Get();
      break;
  }
  // Without a template for this position the cell simply stays without a piece.
  if (!source) return;
  engine::SceneObject* piece = clonePool->CloneElement(source, owner->GetTransform());
  if (!piece) return;
  // Recorded as soon as it exists, so Clear can return it whatever the remaining steps find.
  icons.emplace_back(piece);
  // Writes both signs of the scale, so a reused piece cannot keep a mirror from an earlier
  // position.
  piece->GetTransform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
  auto* rect = piece->GetComponent<engine::ui::RectTransform>();
  auto* inner = prefab ? prefab->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect && inner) {
    // A mirrored piece turns about its left edge: the inner piece's width puts it back in place.
    engine::Vector2 place = inner->GetAnchoredPosition();
    if (mirrored) place.x += inner->GetRectSize().x;
    rect->SetAnchoredPosition(place);
  }
  piece->SetName(source->GetName());
}

void UIGridPuzzle::RefreshPiceState(const std::vector<bool>& piceState) {
  // Runs before the checks, so each early return below leaves an empty grid rather than the
  // previous one.
  Clear();
  if (piceState.empty()) return;
  if (colCount <= 0) {
    engine::Debug::LogWarning(Format("UIGridPuzzle on {0}: {1} columns cannot lay out {2} bits",
                                     GetSceneObject()->GetName(), colCount, piceState.size()));
    return;
  }
  if (!clonePool || !cell) {
    engine::Debug::LogWarning(Format("UIGridPuzzle on {0} lacks its {1}",
                                     GetSceneObject()->GetName(),
                                     clonePool ? "cell template" : "clone pool"));
    return;
  }
  const int32_t n = colCount;
  const int32_t count = n * n;
  for (int32_t i = 0; i < count; ++i) {
    const auto bit = static_cast<size_t>(ConvertGridIdex(i, n));
    // Missing bits count as set: with 5 columns and 20 bits, the top row reads bits 20 to 24 and
    // gets a piece on each cell.
    const bool set = bit >= piceState.size() || piceState[bit];
    engine::SceneObject* copy =
        clonePool->CloneElement(cell.Get(), cell->GetTransform()->GetParent());
    if (!copy) continue;
    clones.emplace_back(copy);
    copy->SetActive(true);
    // The bit was looked up by the flipped index, but the piece's shape follows the cell's own
    // index.
    if (set) AddPiece(copy, i);
  }
  if (grid) {
    grid->SetCellSize(cellSize);
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(n);
    // With the default sizes and 5 columns the scale is 277.4 / 190 = 1.46 across and 276 / 230 =
    // 1.2 down.
    grid->GetTransform()->SetLocalScale({viewSize.x / (cellSize.x * static_cast<float>(n)),
                                         viewSize.y / (cellSize.y * static_cast<float>(n)), 1.0f});
  }
}

void UIGridPuzzle::Clear() {
  const auto giveBack = [this](std::vector<engine::Ref<engine::SceneObject>>& stack) {
    while (!stack.empty()) {
      engine::Ref<engine::SceneObject> top = stack.back();
      stack.pop_back();
      if (top && clonePool) clonePool->RetrunElement(top.Get());
    }
  };
  // Pieces go first because they are children of the cells.
  giveBack(icons);
  giveBack(clones);
}

void UIGridPuzzle::Refresh() {
  engine::Random::InitState(static_cast<int32_t>(engine::Clock::UtcNowTicks()));
  // One draw decides the whole grid: below 0.2 every bit is set; otherwise each bit gets its own
  // draw and is set when that is below 0.5.
  const float v = engine::Random::Value();
  const auto count = static_cast<size_t>(colCount > 0 ? colCount * colCount : 0);
  std::vector<bool> bits(count);
  for (size_t i = 0; i < count; ++i) bits[i] = v < 0.2f || engine::Random::Value() < 0.5f;
  // With no columns the bit set is empty, so this only clears the grid and gives no warning.
  RefreshPiceState(bits);
}

}  // namespace orvessa
