// The minimap's projection: fitting the minimap camera's picture of the map into the minimap
// rectangle, and the conversions between world points and points on that rectangle.

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "core/helper/TextFormat.h"
#include "overlays/MinMapTriggerListener.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "world/World.h"

namespace orvessa {

namespace {

// A factor the conversions can divide by.
bool IsUsableScale(float factor) {
  // Dividing by a picture of no width gives infinity, or NaN when the free width is zero too. A
  // factor of zero comes from a rectangle exactly as wide as its two margins, and MinMapToWorldPos
  // would later divide by it.
  return std::isfinite(factor) && factor != 0.0f;
}

}  // namespace

engine::Vector3 MinMapTriggerListener::ScreenPointOf(const engine::Vector3& worldPos) const {
  if (const engine::Camera* camera = dummyCamera.Get()) return camera->WorldToScreenPoint(worldPos);
  // World z becomes screen y and WorldPointAt swaps it back, so (30, 5, 70) goes to (30, 70, 0)
  // and returns as (30, 0, 70); the height is lost.
  return {worldPos.x, worldPos.z, 0.0f};
}

engine::Vector3 MinMapTriggerListener::WorldPointAt(const engine::Vector3& screenPoint) const {
  if (const engine::Camera* camera = dummyCamera.Get()) {
    return camera->ScreenToWorldPoint(screenPoint);
  }
  return {screenPoint.x, 0.0f, screenPoint.y};
}

// Projects the four map corners through the camera and derives the centre, the factors and the
// shift from the box around them. The factors are worked out in locals and stored only once they
// have passed the check.
void MinMapTriggerListener::InitCamreaProp(bool forceUpdate) {
  if (!dummyCamera) {
    if (const CameraManager* rig = CameraManager::Instance()) {
      dummyCamera = engine::Ref<engine::Camera>(rig->MiniMapCamera());
    }
  }
  // Without a camera the flag is not set, so a later call tries again, for example once the rig
  // exists.
  if ((cameraInited && !forceUpdate) || !dummyCamera) return;
  // Set before the fit is checked, so a set-up that ends in the warning is not repeated by each
  // conversion; ResetCameraProp or RefreshPointToGroup starts another attempt.
  cameraInited = true;

  const engine::Vector2 extent = World::MaxWorldPos();
  const std::array<engine::Vector3, 4> corners{
      engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(extent.x, 0.0f, 0.0f),
      engine::Vector3(extent.x, 0.0f, extent.y), engine::Vector3(0.0f, 0.0f, extent.y)};
  for (size_t i = 0; i < corners.size(); ++i) box[i] = dummyCamera->WorldToScreenPoint(corners[i]);
  // Starts from the first corner, since a box started at the origin would stretch to include
  // screen point (0, 0). This box keeps the depths, which CalcauteZ needs.
  fullBounds = engine::Bounds(box[0], engine::Vector3::Zero());
  for (const engine::Vector3& corner : box) fullBounds.Encapsulate(corner);
  // Flattened only after fullBounds has taken the depths. The centre of the second box therefore
  // has z 0.
  for (engine::Vector3& corner : box) corner.z = 0.0f;
  engine::Bounds picture(box[0], engine::Vector3::Zero());
  for (const engine::Vector3& corner : box) picture.Encapsulate(corner);
  const engine::Vector3 c = picture.center;
  const engine::Vector2 pictureSize(picture.Size().x, picture.Size().y);

  const auto* rect = GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvasOf(*this);
  const engine::Vector3 canvasScale =
      canvas ? canvas->GetTransform()->LocalScale() : engine::Vector3::One();
  // The margin counts on both sides: a 220 x 120 rectangle with a space of (10, 10) leaves 200 x
  // 100.
  const engine::Vector2 r = (rect ? rect->GetRectSize() : engine::Vector2::Zero()) - space * 2.0f;
  // With 200 units free, a canvas scale of 0.5 and a picture 400 pixels wide, the factor is 200 *
  // 0.5 / 400 = 0.25, and 0.5 without the canvas.
  const engine::Vector2 scale(r.x * canvasScale.x / pictureSize.x,
                              r.y * canvasScale.y / pictureSize.y);
  const engine::Vector3 scaleNoCanvas(r.x / pictureSize.x, r.y / pictureSize.y, 0.0f);
  if (!rect || !IsUsableScale(scale.x) || !IsUsableScale(scale.y) ||
      !IsUsableScale(scaleNoCanvas.x) || !IsUsableScale(scaleNoCanvas.y)) {
    engine::Debug::LogWarning(
        Format("MinMapTriggerListener: the map's picture ({0} x {1}) does not fit the minimap "
               "rectangle on '{2}'; the projection is kept as it was.",
               pictureSize.x, pictureSize.y, GetName()));
    return;
  }
  fullScale = scale;
  fullScaleNoCanvas = scaleNoCanvas;
  fullCenter = c;
  // Adding this to the centre gives the transform's world position, so the middle of the picture
  // lands there.
  fullOffset = GetTransform()->Position() - c;
  // The same mapping as in ToMinMap. With a centre x of 500, a transform x of 20 and a factor of
  // 0.25, the shift is -480 and a corner at 700 lands at 500 + 50 - 480 = 70.
  for (engine::Vector3& corner : box) {
    corner = c +
             engine::Vector3((corner.x - c.x) * fullScale.x, (corner.y - c.y) * fullScale.y,
                             corner.z - c.z) +
             fullOffset;
  }
  if (!updateEveryFrame) LogSetUp(canvas ? canvas->GetScaleFactor() : 1.0f, pictureSize);
}

void MinMapTriggerListener::LogSetUp(float canvasScaleFactor,
                                     const engine::Vector2& pictureSize) const {
  engine::Debug::Log(Format("-- canvas:{0}\n", canvasScaleFactor));
  engine::Debug::Log(
      Format(" center:{0},{1} wdsize:{2} scale:{3} box[2]:{4} br:{5},{6} tr:{7},{8} tl:{9}{10} \n",
             fullCenter.x, fullCenter.y, pictureSize, fullScale, box[2], box[1].x, box[1].y,
             box[2].x, box[2].y, box[3].x, box[3].y));
}

engine::Vector3 MinMapTriggerListener::World2UIPos(const engine::Vector3& worldPos,
                                                   bool scaleByCanvas) {
  InitCamreaProp(false);
  return scaleByCanvas ? WorldToMinMapPos(worldPos) : WorldToMinMapPosNoCanvas(worldPos);
}

void MinMapTriggerListener::ResetCameraProp() {
  cameraInited = false;
  // No force is needed as the flag was just cleared. Unlike RefreshPointToGroup, this leaves the
  // set-up pending when there is no camera yet, so the next World2UIPos or tap retries it.
  InitCamreaProp(false);
}

void MinMapTriggerListener::RefreshPointToGroup() {
  InitCamreaProp(true);
}

void MinMapTriggerListener::SwitchUpdateEveryFrame() {
  updateEveryFrame = !updateEveryFrame;
}

engine::Vector3 MinMapTriggerListener::ToMinMap(const engine::Vector3& worldPos, float scaleX,
                                                float scaleY) const {
  // Folding comes first, so a point in another block of the map is shown where its counterpart in
  // the home block would be.
  const engine::Vector3 s = ScreenPointOf(WorldPos2MapPos(worldPos));
  const engine::Vector3& c = fullCenter;
  // The -c.z cancels the centre's depth, which leaves fullOffset.z as the result's z; the depth in
  // s is not used.
  return c + engine::Vector3((s.x - c.x) * scaleX, (s.y - c.y) * scaleY, -c.z) + fullOffset;
}

engine::Vector3 MinMapTriggerListener::WorldToMinMapPos(const engine::Vector3& worldPos) const {
  return ToMinMap(worldPos, fullScale.x, fullScale.y);
}

engine::Vector3 MinMapTriggerListener::WorldToMinMapPosNoCanvas(
    const engine::Vector3& worldPos) const {
  return ToMinMap(worldPos, fullScaleNoCanvas.x, fullScaleNoCanvas.y);
}

// Reverses WorldToMinMapPos, not the variant without the canvas, because it divides by fullScale.
// With centre 500, shift -480 and factor 0.25, an x of 70 gives 70 + 480 - 500 = 50, then 50 /
// 0.25 + 500 = 700. The folding is not undone.
engine::Vector3 MinMapTriggerListener::MinMapToWorldPos(const engine::Vector3& uiPos) const {
  const engine::Vector3 v = uiPos - fullOffset - fullCenter;
  const engine::Vector3 screen =
      engine::Vector3(v.x / fullScale.x, v.y / fullScale.y, v.z) + fullCenter;
  return WorldPointAt({screen.x, screen.y, CalcauteZ(screen.y)});
}

float MinMapTriggerListener::CalcauteZ(float y) const {
  const engine::Vector3 min = fullBounds.Min();
  const engine::Vector3 max = fullBounds.Max();
  const float height = max.y - min.y;
  // The smallest depth belongs to the lowest screen height. With depth 100 at y 0 and 300 at y
  // 400, y 100 gives t = 0.25 and depth 150, while y 500 is held at 300.
  const float t = height > 0.0f ? std::clamp((y - min.y) / height, 0.0f, 1.0f) : 0.0f;
  return min.z + (max.z - min.z) * t;
}

engine::Vector3 MinMapTriggerListener::WorldPos2MapPos(const engine::Vector3& worldPos) {
  const engine::Vector2 block = World::MaxWorldPos();
  // The one count serves both axes, so the whole extent is this many blocks along x and as many
  // along z.
  const auto blocks = static_cast<float>(World::ServerCount());
  return {Dock2MapValue(worldPos.x, block.x, block.x * blocks), worldPos.y,
          Dock2MapValue(worldPos.z, block.y, block.y * blocks)};
}

// With tileV 100 and maxV 300, 250 becomes 50, 320 becomes 120 and -5 stays -5. Overshoot is kept
// at both ends, so a point off the map also lies off the home block.
float MinMapTriggerListener::Dock2MapValue(float v, float tileV, float maxV) {
  if (v >= maxV) return v + tileV - maxV;
  if (v >= 0.0f) return std::fmod(v, tileV);
  return v;
}

}  // namespace orvessa
