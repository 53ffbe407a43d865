#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/navigation/GraphSettings.h"
#include "platform/navigation/PathGraph.h"

namespace navigation {

// The scene's path-finding host: the loaded graphs, their settings and the searches asked of
// them. A search is answered on the main thread from the host's tick of a LATER frame than the
// one it was asked in, never inside the call that asks for it; searches asked while results are
// handed out wait for the next frame. The host that woke first while no live one existed is
// the active one.
class PathSearchHost : public engine::Behaviour {
  ENGINE_COMPONENT(PathSearchHost)

 public:
  using Completion = std::function<void(const PathResult&)>;

  // The active host, or nullptr.
  static PathSearchHost* Active();

  // Replaces the graphs with the one in the graph bytes; false, with the graph's error line and
  // no graph left, when they do not load. The graph modifiers hear that the graphs were built.
  bool LoadGraphs(std::span<const uint8_t> bytes, const std::string& origin);
  // Replaces the graphs with one given directly (a graph made elsewhere, or a scripted one).
  void SetGraph(std::unique_ptr<PathGraph> graph, bool isNavmesh);
  int GraphCount() const { return static_cast<int>(graphs_.size()); }
  // The graph at index, or nullptr.
  PathGraph* Graph(int index) const;
  // Graph 0 exists and is a navigation mesh.
  bool FirstGraphIsNavmesh() const { return !graphs_.empty() && firstIsNavmesh_; }
  // The hosts here never build graphs at run time.
  bool IsScanning() const { return false; }

  NavmeshSettings& Navmesh() { return navmesh_; }
  const NavmeshSettings& Navmesh() const { return navmesh_; }
  const HostSettings& Settings() const { return settings_; }
  // Stores the settings; the graphs take the snapping distance at once.
  void SetSettings(const HostSettings& settings);

  // The shortest path over the graphs (the first that finds one), answered later.
  void StartPath(const engine::Vector3& start, const engine::Vector3& end, Completion done);
  // A random path on graph 0, answered later.
  void StartRandomPath(const engine::Vector3& start, float length, float spread, Completion done);
  // Searches asked and not answered yet.
  int PendingCount() const { return static_cast<int>(pending_.size()); }

  // Marks every graph again under the box from the boxes of the obstacles present now.
  void UpdateGraphs(const engine::Bounds& box);

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  struct Request {
    // The first frame whose tick may answer it.
    int dueFrame = 0;
    std::function<PathResult()> search;
    Completion done;
  };

  void Ask(std::function<PathResult()> search, Completion done);

  std::vector<std::unique_ptr<PathGraph>> graphs_;
  bool firstIsNavmesh_ = false;
  NavmeshSettings navmesh_;
  HostSettings settings_;
  std::vector<Request> pending_;
  // Whether a frame is running: a search asked inside frame N is due in frame N + 1, one asked
  // between frames in the frame about to run. Kept by hooks on the player's frame phases.
  bool inFrame_ = false;
  int beginHook_ = -1;
  int endHook_ = -1;
};

}  // namespace navigation
