#include "platform/engine/camera/CameraList.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"

namespace engine {

namespace {

// Enable order; dead entries (a camera torn down without its disable reaching us) are skipped.
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

Camera* g_current = nullptr;

// The player the render hook was installed on. The token lives inside the hook, so it expires
// with that player's hooks: a later player built at the same address is not mistaken for it.
struct InstalledHook {
  Player* player = nullptr;
  std::weak_ptr<int> token;
};

InstalledHook& Installed() {
  static InstalledHook installed;
  return installed;
}

}  // namespace

void CameraList::Add(Camera& camera) {
  Remove(camera);
  Enabled().emplace_back(&camera);
}

void CameraList::Remove(Camera& camera) {
  auto& cameras = Enabled();
  cameras.erase(
      std::remove_if(cameras.begin(), cameras.end(),
                     [&camera](const Ref<Camera>& ref) { return !ref || ref.Get() == &camera; }),
      cameras.end());
}

std::vector<Camera*> CameraList::Ordered() {
  std::vector<Camera*> ordered;
  for (const Ref<Camera>& ref : Enabled()) {
    if (ref) ordered.push_back(ref.Get());
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return ordered;
}

Camera* CameraList::FirstTagged(const std::string& tag) {
  // The lowest depth wins; at equal depths the one enabled first, as in Ordered().
  Camera* first = nullptr;
  for (const Ref<Camera>& ref : Enabled()) {
    Camera* camera = ref.Get();
    if (!camera || !camera->CompareTag(tag)) continue;
    if (!first || camera->Depth() < first->Depth()) first = camera;
  }
  return first;
}

int CameraList::Count() {
  return static_cast<int>(std::count_if(Enabled().begin(), Enabled().end(),
                                        [](const Ref<Camera>& ref) { return bool(ref); }));
}

Camera* CameraList::Current() {
  return g_current;
}

void CameraList::EnsureRenderHook() {
  Player* player = Player::Current();
  if (!player) return;
  InstalledHook& installed = Installed();
  if (installed.player == player && !installed.token.expired()) return;
  auto token = std::make_shared<int>(0);
  player->AddPhaseHook(FramePhase::Render, [token] { RenderAll(); });
  installed = {player, token};
}

void CameraList::RenderAll() {
  // The frame's order lives in a kept list, so rendering allocates nothing once it has grown
  // to the number of cameras; a render started from inside a render listener gets its own.
  static std::vector<Ref<Camera>> kept;
  static bool rendering = false;
  std::vector<Ref<Camera>> own;
  std::vector<Ref<Camera>>& order = rendering ? own : kept;
  const bool outermost = !rendering;
  rendering = true;
  order.clear();
  for (const Ref<Camera>& ref : Enabled()) {
    if (ref) order.push_back(ref);
  }
  // A stable insertion sort by depth: the lists are short and it needs no buffer.
  for (size_t i = 1; i < order.size(); ++i) {
    for (size_t j = i; j > 0 && order[j]->Depth() < order[j - 1]->Depth(); --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
  for (const Ref<Camera>& ref : order) {
    // A listener may switch off or destroy a camera later in the order.
    if (!ref || !ref->IsActiveAndEnabled()) continue;
    g_current = ref.Get();
    Camera::PreRender().Fire(*ref);
    if (ref) Camera::PostRender().Fire(*ref);
    g_current = nullptr;
  }
  order.clear();
  if (outermost) rendering = false;
}

}  // namespace engine
