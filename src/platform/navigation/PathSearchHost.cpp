/*
 * Queues path searches as closures and answers them from a later tick, so that a completion never
 * runs inside the call that asked. Ask stamps each request with the frame it is due in, using the
 * flag that the player's frame hooks switch, and OnTick runs those that are due. Graphs arrive
 * through SetGraph, which gives them the snapping distance and then tells the modifiers. Obstacle
 * changes come back through UpdateGraphs, which marks the graphs again from the modifiers' current
 * boxes.
 */
#include "platform/navigation/PathSearchHost.h"

#include <utility>

#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Time.h"
#include "platform/navigation/DetourPathGraph.h"
#include "platform/navigation/GraphModifier.h"

namespace navigation {

namespace {

engine::Ref<PathSearchHost>& ActiveRef() {
  static engine::Ref<PathSearchHost> active;
  return active;
}

}  // namespace

const engine::TypeInfo& PathSearchHost::StaticType() {
  static const engine::TypeInfo type("PathSearchHost", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathSearchHost>(); });
  return type;
}

PathSearchHost* PathSearchHost::Active() {
  return ActiveRef().Get();
}

void PathSearchHost::OnWake() {
  // A live active host is left in place; a later one takes over only if it wakes once that
  // reference reads as none.
  if (!ActiveRef()) ActiveRef() = engine::Ref<PathSearchHost>(this);
  if (engine::Player* player = engine::Player::Current()) {
    // The hooks capture this, so OnDestroy has to remove them before the host goes away.
    beginHook_ = player->AddPhaseHook(engine::FramePhase::BeginFrame, [this] { inFrame_ = true; });
    endHook_ = player->AddPhaseHook(engine::FramePhase::EndFrame, [this] { inFrame_ = false; });
  }
}

void PathSearchHost::OnDestroy() {
  if (engine::Player* player = engine::Player::Current()) {
    if (beginHook_ >= 0) player->RemovePhaseHook(beginHook_);
    if (endHook_ >= 0) player->RemovePhaseHook(endHook_);
  }
  beginHook_ = endHook_ = -1;
}

bool PathSearchHost::LoadGraphs(std::span<const uint8_t> bytes, const std::string& origin) {
  // Cleared before loading, so a failed load leaves no graph rather than the old one.
  graphs_.clear();
  firstIsNavmesh_ = false;
  std::unique_ptr<DetourPathGraph> graph = DetourPathGraph::Load(bytes, origin);
  if (!graph) return false;
  SetGraph(std::move(graph), true);
  return true;
}

void PathSearchHost::SetGraph(std::unique_ptr<PathGraph> graph, bool isNavmesh) {
  graphs_.clear();
  firstIsNavmesh_ = false;
  if (!graph) return;
  graph->SetMaxNearestDistance(settings_.maxNearestNodeDistance);
  graphs_.push_back(std::move(graph));
  firstIsNavmesh_ = isNavmesh;
  // Comes last, so a modifier that looks at this host from OnPostScan finds the new graph in place
  // with its settings.
  GraphModifier::NotifyGraphsBuilt();
}

PathGraph* PathSearchHost::Graph(int index) const {
  if (index < 0 || index >= GraphCount()) return nullptr;
  return graphs_[static_cast<size_t>(index)].get();
}

void PathSearchHost::SetSettings(const HostSettings& settings) {
  settings_ = settings;
  for (const auto& graph : graphs_) graph->SetMaxNearestDistance(settings_.maxNearestNodeDistance);
}

void PathSearchHost::StartPath(const engine::Vector3& start, const engine::Vector3& end,
                               Completion done) {
  // The points are captured by value, since the search runs after the caller's references may have
  // ended.
  Ask(
      [this, start, end] {
        if (graphs_.empty()) return PathResult::Failed("no graph is loaded");
        PathResult result;
        for (const auto& graph : graphs_) {
          // When every graph fails, the caller gets the error of the last one tried.
          result = graph->FindPath(start, end);
          if (!result.error) break;
        }
        return result;
      },
      std::move(done));
}

void PathSearchHost::StartRandomPath(const engine::Vector3& start, float length, float spread,
                                     Completion done) {
  Ask(
      [this, start, length, spread] {
        if (graphs_.empty()) return PathResult::Failed("no graph is loaded");
        return graphs_.front()->FindRandomPath(start, length, spread);
      },
      std::move(done));
}

void PathSearchHost::Ask(std::function<PathResult()> search, Completion done) {
  const int frame = engine::Time::FrameCount();
  // Asked inside frame 7 this stores 8; with inFrame_ false and the count at 7 it stores 7.
  pending_.push_back(Request{inFrame_ ? frame + 1 : frame, std::move(search), std::move(done)});
}

void PathSearchHost::OnTick() {
  // Only the searches due by now; those asked from a completion below are due next frame.
  const int frame = engine::Time::FrameCount();
  std::vector<Request> due;
  std::vector<Request> later;
  for (Request& request : pending_) {
    (request.dueFrame <= frame ? due : later).push_back(std::move(request));
  }
  // Put back before any completion runs, so a new Ask appends to pending_ and not to the list
  // being walked below.
  pending_ = std::move(later);
  // A completion may destroy the host at once; the searches after it are then dropped.
  const engine::Ref<PathSearchHost> self(this);
  for (Request& request : due) {
    // Must come before search(), whose closure uses the host through its captured this.
    if (!self) return;
    const PathResult result = request.search();
    if (request.done) request.done(result);
  }
}

void PathSearchHost::UpdateGraphs(const engine::Bounds& box) {
  // Gathered once, so each graph is marked from the same set of boxes.
  const std::vector<engine::Bounds> obstacles = GraphModifier::ObstacleBoxesNow();
  for (const auto& graph : graphs_) graph->UpdateBox(box, obstacles);
}

}  // namespace navigation
