#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/CacheBenchWorld.h"
#include "support/ScaleFrameLog.h"
#include "support/ScaleMapFiles.h"
#include "support/ScalePhaseRecord.h"

namespace engine {
class SceneObject;
}

namespace bench_support {

class PlainScaleParts;

// The plain reference of the world scale bench: a world of its own player on a manual clock,
// with an asset cache over the same bundles, in which plain components run the frames the real
// world ran (ScaleFrame) through the same frame loop. A frame moves real time as the real one
// did and steps the player once; the plain components then do the engine work the frame asks
// for with plain records and arithmetic over arrays:
//  - a streamer keeps the tiles of the streaming square around the view centre (key
//    arithmetic): a tile coming in gets its root, its terrain for the zoom level from the asset
//    cache (cloned once loaded) and, once that arrived, the define objects (nearest levels,
//    through the paced clone queue) and extra objects (all but the farthest, through the paced
//    request queue and then the clone queue) of its tile, each placed under the terrain; a tile
//    going out, or one whose level wants another terrain, gives everything back to the asset
//    cache, and what it asked for before it went out is counted and turned away on arrival;
//  - it tests every registered member against the camera rectangle when the view changed (and
//    a new member once), queues the members coming into view and gives back those going out;
//  - a generation routine takes up to 30 queued objects a frame as the streaming manager's
//    does: a probe's routine stepped 3 steps a frame, a member's model asked from the asset
//    cache and placed when it arrives;
//  - marches: a root from the parked ones or the root template and one unit template per drawn
//    unit from the asset cache, placed as they arrive; each root with a walker component (the
//    mover's walk: arrival test, walker step in map coordinates, world point, chase, written to
//    its transform) and each unit with a component stepping it toward its place (its UnitMove)
//    and one testing its animation state (its animator), the templates' own components
//    switched off; the camera rectangle test of every march when the view changed, a march out
//    of view switched off; thinning to the hero, destruction, parking and the scripts' pool
//    cycles as the real frame did them; the zoom switch's walk of every moving march's points.
// The walkers take the real march's state when it got ready (and again when it came back into
// view or the zoom switch recomputed it), so they stand where the real marches stand; Replay
// reports how far apart the sampled ones got.
class PlainScaleWorld : public CacheBenchWorld {
 public:
  explicit PlainScaleWorld(int32_t seed);
  ~PlainScaleWorld();

  // Runs `frames` one after the other, adding each frame's time to `record` as its plain side;
  // the largest distance between a sampled real march and its walker, in world units.
  double Replay(const std::vector<ScaleFrame>& frames, ScalePhaseRecord& record);

  bool packed = false;
  ScaleMapFiles map;

 private:
  std::unique_ptr<PlainScaleParts> parts_;
};

}  // namespace bench_support
