#include "device/window/SelfSafeAreaMgr.h"

#include <memory>
#include <string>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/settings/AppDefine.h"
#include "core/settings/QualityManager.h"
#include "device/window/SelfSafeArea.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Vector2.h"

namespace orvessa {

namespace {

using engine::ScreenOrientation;

const char* OrientationName(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait:
      return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
      return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
      return "AutoRotation";
    case ScreenOrientation::Unknown:
      break;
  }
  return "Unknown";
}

// The manual offsets for an orientation: the notch side of the landscape orientation takes the
// offset, a negative offset pads the other side; any other orientation pads nothing.
engine::Vector2Int ManualOffsets(ScreenOrientation orientation, int32_t offset) {
  engine::Vector2Int offsets;
  if (orientation == ScreenOrientation::LandscapeLeft) {
    if (offset > 0) {
      offsets.x = offset;
    } else {
      offsets.y = offset;
    }
  } else if (orientation == ScreenOrientation::LandscapeRight) {
    if (offset > 0) {
      offsets.y = -offset;
    } else {
      offsets.x = -offset;
    }
  }
  return offsets;
}

bool UiLogOn() {
  return AppDefine::UILog > 0;
}

}  // namespace

const engine::TypeInfo& SelfSafeAreaMgr::StaticType() {
  static const engine::TypeInfo type("SelfSafeAreaMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SelfSafeAreaMgr>(); });
  return type;
}

void SelfSafeAreaMgr::Refresh() {
  CWaitCo::NextFrameCallback(
      [] {
        if (SelfSafeAreaMgr* manager = Instance()) manager->lastOriOffset = -1;
      },
      1);
}

std::vector<SelfSafeArea*> SelfSafeAreaMgr::hash() const {
  return {hash_.begin(), hash_.end()};
}

void SelfSafeAreaMgr::Regsiter(SelfSafeArea* comp) {
  if (comp) hash_.insert(comp);
}

void SelfSafeAreaMgr::UnRegsiter(SelfSafeArea* comp) {
  hash_.erase(comp);
}

void SelfSafeAreaMgr::UpdateComp(SelfSafeArea* comp) const {
  if (comp) {
    comp->ApplySafeArea(static_cast<float>(optOffset.x), static_cast<float>(optOffset.y));
  }
}

void SelfSafeAreaMgr::OnTick() {
  if (CheckChange()) ApplyAll();
}

bool SelfSafeAreaMgr::CheckChange() {
  return SafeAreaOffset == 0 ? CheckAutomatic() : CheckManual();
}

bool SelfSafeAreaMgr::CheckAutomatic() {
  const engine::Rect safeArea = engine::Screen::SafeArea();
  if (safeArea == lastSafeArea) return false;
  lastSafeArea = safeArea;
  const auto screenWidth = static_cast<float>(engine::Screen::Width());
  const auto initWidth = static_cast<float>(QualityManager::GetInitScreen().first);
  optOffset.x = static_cast<int32_t>(safeArea.XMin() * initWidth / screenWidth);
  optOffset.y = static_cast<int32_t>(-((screenWidth - safeArea.XMax()) * initWidth) / screenWidth);
  return true;
}

bool SelfSafeAreaMgr::CheckManual() {
  bool changed = false;
  if (SafeAreaOffset != lastOriOffset) {
    lastOriOffset = SafeAreaOffset;
    changed = true;
  }
  const ScreenOrientation orientation = engine::Screen::Orientation();
  if (orientation != lastOrientation) {
    if (UiLogOn()) {
      engine::Debug::LogWarning(Format("--- ApplySafeArea ori: {0}->{1}\n",
                                       OrientationName(lastOrientation),
                                       OrientationName(orientation)));
    }
    lastOrientation = orientation;
  } else if (!changed) {
    return false;
  }
  optOffset = ManualOffsets(orientation, SafeAreaOffset);
  if (UiLogOn()) {
    const int screenWidth = engine::Screen::Width();
    const int screenHeight = engine::Screen::Height();
    // The screen narrowed by the padding on each side.
    const int32_t leftPad = optOffset.x;
    const int32_t rightPad = -optOffset.y;
    const engine::Vector2 position(static_cast<float>(leftPad), 0.0f);
    const engine::Vector2 size(static_cast<float>(screenWidth - leftPad - rightPad),
                               static_cast<float>(screenHeight));
    const std::string change =
        Format("{0}--- SafeArea change! sa:{1}->s:{2}, full:{3}  offset:{4}/{5}", Helper::Tick1(),
               static_cast<int32_t>(engine::Screen::SafeArea().width), screenWidth,
               QualityManager::GetInitScreen().first, SafeAreaOffset, SafeAreaOffset);
    engine::Debug::LogWarning(Format("{0}, r:{1} {2}\n", change, position, size));
  }
  return true;
}

void SelfSafeAreaMgr::ApplyAll() {
  if (UiLogOn()) {
    engine::Debug::LogWarning(
        Format("{0}--- ApplySafeArea leftOffset:{1} rightOffset:{2} {3}, {4}\n", Helper::Tick1(),
               optOffset.x, optOffset.y, engine::Screen::Width(), engine::Screen::Height()));
  }
  // Over a copy, each still registered: an element's move must not invalidate the walk.
  const std::vector<SelfSafeArea*> elements = hash();
  for (SelfSafeArea* element : elements) {
    if (hash_.count(element) != 0) UpdateComp(element);
  }
}

}  // namespace orvessa
