/*
 * Keeps one shared list of enabled modifiers, from which obstacle boxes are gathered and through
 * which news of built graphs is spread. Enabling appends to the list; disabling or destroying
 * removes from it. Update requests go the other way, from a modifier to the active PathSearchHost,
 * which then asks here for the boxes.
 */
#include "platform/navigation/GraphModifier.h"

#include <algorithm>
#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/navigation/PathSearchHost.h"

namespace navigation {

namespace {

// The enabled modifiers; destroyed ones read as none and are skipped.
std::vector<engine::Ref<GraphModifier>>& Enabled() {
  static std::vector<engine::Ref<GraphModifier>> modifiers;
  return modifiers;
}

// Also sweeps out entries whose modifier is gone, so dead references do not pile up.
void Forget(const GraphModifier* modifier) {
  auto& modifiers = Enabled();
  std::erase_if(modifiers, [modifier](const engine::Ref<GraphModifier>& entry) {
    return !entry || entry.Get() == modifier;
  });
}

}  // namespace

const engine::TypeInfo& GraphModifier::StaticType() {
  static const engine::TypeInfo type("GraphModifier", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<GraphModifier>(); });
  return type;
}

std::vector<engine::Bounds> GraphModifier::ObstacleBoxesNow() {
  std::vector<engine::Bounds> boxes;
  for (const auto& modifier : Enabled()) {
    if (!modifier) continue;
    if (const std::optional<engine::Bounds> box = modifier->ObstacleBox()) boxes.push_back(*box);
  }
  return boxes;
}

void GraphModifier::NotifyGraphsBuilt() {
  // A copy: a modifier may switch itself off while it hears.
  const std::vector<engine::Ref<GraphModifier>> modifiers = Enabled();
  for (const auto& modifier : modifiers) {
    // Tested at each turn, because an earlier OnPostScan may have destroyed this modifier.
    if (modifier) modifier->OnPostScan();
  }
}

void GraphModifier::OnEnable() {
  // Forgetting first keeps a modifier from being listed twice; one enabled again moves to the end.
  Forget(this);
  Enabled().emplace_back(this);
}

void GraphModifier::OnDisable() {
  Forget(this);
}

void GraphModifier::OnDestroy() {
  Forget(this);
}

void GraphModifier::RequestGraphUpdate(const engine::Bounds& box) {
  if (PathSearchHost* host = PathSearchHost::Active()) host->UpdateGraphs(box);
}

}  // namespace navigation
