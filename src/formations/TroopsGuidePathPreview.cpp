// The preview lines of the touch control: the routes the scripts show while the player decides
// (on the guide line, or one extra line per path), the dungeon tutorial's coloured drag line,
// and a two-point line whose end follows a march or monster.

#include <any>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/ObjectArrayValues.h"
#include "core/lua/bindings/ScriptLists.h"
#include "formations/TroopsGuidePath.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

namespace {

bool IsFinite(const engine::Vector3& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// The first argument of an array event, when there is one.
const std::any* FirstArgument(const GEventArgs& args) {
  return args.args && !args.args->empty() ? &args.args->front() : nullptr;
}

// The first argument as a script table: the relays hand the table itself, a script raising
// the event hands a Lua value. Anything else (the start-and-end-point forms) is no table.
std::optional<lua::LuaTable> TableArgument(const GEventArgs& args) {
  const std::any* first = FirstArgument(args);
  if (!first) return std::nullopt;
  const std::optional<lua::Value> value = ToLuaValue(*first);
  if (!value || value->GetKind() != lua::Value::Kind::Table) return std::nullopt;
  return value->AsTable();
}

void WritePath(engine::LineRenderer& line, const std::vector<engine::Vector3>& path) {
  const int count = static_cast<int>(path.size());
  if (line.GetPositionCount() != count) line.SetPositionCount(count);
  for (int i = 0; i < count; ++i) line.SetPosition(i, path[static_cast<size_t>(i)]);
}

}  // namespace

// ---- the guide line ----

void TroopsGuidePath::CreateWithPath(const std::vector<engine::Vector3>& path) {
  if (!lineRenderer || path.size() < 2) return;
  WritePath(*lineRenderer, path);
  m_endPoint = path.back();
  lineRenderer->GetSceneObject()->SetActive(true);
}

void TroopsGuidePath::UpdateWithPath(const std::vector<engine::Vector3>& path) {
  if (!lineRenderer || path.empty()) return;
  if (static_cast<int>(path.size()) != lineRenderer->GetPositionCount()) return;
  WritePath(*lineRenderer, path);
  m_endPoint = path.back();
}

void TroopsGuidePath::Create(const engine::Vector3& startPos, const engine::Vector3& endPos,
                             int64_t targetID) {
  if (!lineRenderer) return;
  engine::Vector3 end = endPos;
  if (targetID > 0) {
    previewPathEndID = targetID;
    const TroopsMgr* manager = TroopsMgr::Instance();
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    tempPreviewPathPos = manager ? manager->GetTroopsAndMonsterWorldPosition(targetID)
                                 : engine::Vector3(kNowhere, kNowhere, kNowhere);
    if (IsFinite(tempPreviewPathPos)) {
      end = tempPreviewPathPos;
    } else {
      previewPathEndID = 0;
    }
  }
  lineRenderer->SetPositionCount(2);
  lineRenderer->SetPosition(0, startPos);
  lineRenderer->SetPosition(1, end);
  m_endPoint = hit.point;
  lineRenderer->GetSceneObject()->SetActive(true);
}

void TroopsGuidePath::PreviewFollowUpdate() {
  if (previewPathEndID <= 0) return;
  const TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager) return;
  const engine::Vector3 position = manager->GetTroopsAndMonsterWorldPosition(previewPathEndID);
  // A march or monster that is gone leaves the line's end where it was.
  if (!IsFinite(position)) return;
  tempPreviewPathPos = position;
  if (lineRenderer && lineRenderer->GetPositionCount() >= 2) {
    lineRenderer->SetPosition(1, position);
  }
  m_endPoint = hit.point;
}

// ---- single preview ----

void TroopsGuidePath::OnPreviewPathCreateForGuide(const GEventArgs& args) {
  const std::any* first = FirstArgument(args);
  const auto* path = first ? std::any_cast<std::vector<engine::Vector3>>(first) : nullptr;
  if (path && path->size() > 1) CreateWithPath(*path);
}

void TroopsGuidePath::SetLineRendererColor(const GEventArgs& args) {
  const std::any* first = FirstArgument(args);
  const auto* color = first ? std::any_cast<engine::Color>(first) : nullptr;
  if (!color || !lineRenderer) return;
  if (engine::Material* material = lineRenderer->GetMaterial()) {
    material->SetColor("_Color", *color);
  }
}

void TroopsGuidePath::OnPreviewPathCreate(const GEventArgs& args) {
  const std::optional<lua::LuaTable> table = TableArgument(args);
  if (!table || table->Length() < 2) return;
  try {
    CreateWithPath(Vector3sOf(*table, 1, "TroopsGuidePath.OnPreviewPathCreate"));
  } catch (const std::invalid_argument& error) {
    engine::Debug::LogError(std::string("preview path not shown: ") + error.what());
  }
}

void TroopsGuidePath::OnPreviewPathRemove(const GEventArgs& /*args*/) {
  FreezeCamera(false);
  HideGuidePath();
  Clear();
}

// ---- several previews ----

void TroopsGuidePath::OnPreviewPathsCreate(const GEventArgs& args) {
  const std::optional<lua::LuaTable> table = TableArgument(args);
  // The start-points form carries an end point and a target beside its list; it shows nothing.
  if (!table || args.args->size() > 1) return;
  std::vector<std::vector<engine::Vector3>> paths;
  const int64_t count = table->Length();
  try {
    for (int64_t i = 1; i <= count; ++i) {
      const lua::Value entry = table->Get(i);
      if (entry.GetKind() != lua::Value::Kind::Table) {
        throw std::invalid_argument("entry " + std::to_string(i) + " is not a list of points");
      }
      paths.push_back(Vector3sOf(entry.AsTable(), 1, "TroopsGuidePath.OnPreviewPathsCreate"));
    }
  } catch (const std::invalid_argument& error) {
    engine::Debug::LogError(std::string("preview paths not shown: ") + error.what());
    return;
  }
  if (!paths.empty()) CreatePreviewPathsLineRenderers(paths);
}

void TroopsGuidePath::CreatePreviewPathsLineRenderers(
    const std::vector<std::vector<engine::Vector3>>& paths) {
  if (!lineRenderer) return;  // nothing to copy the extra lines from
  while (_double_LineRenderers.size() < paths.size()) {
    _double_LineRenderers.emplace_back(NewMSLineRenderer());
  }
  // Extra lines beyond the paths keep their state.
  for (size_t i = 0; i < paths.size(); ++i) {
    engine::LineRenderer* line = _double_LineRenderers[i].Get();
    if (!line) continue;
    WritePath(*line, paths[i]);
    if (!paths[i].empty()) m_endPoint = paths[i].back();
    line->GetSceneObject()->SetActive(true);
  }
}

void TroopsGuidePath::OnPreviewPathsRemove(const GEventArgs& /*args*/) {
  FreezeCamera(false);
  HideGuidePath();
  Clear();
  DeactivateExtraLines();
}

}  // namespace orvessa
