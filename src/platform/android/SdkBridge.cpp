/*
 * Turns recorded naming calls into a receiver for injected answers, queues each answer, and hands
 * the queue to scene objects from a hook on the player's Input phase. The names and the queue are
 * shared between threads under lock_; the call record and the hook token are not covered by it. An
 * answer queued off the main thread does not install the hook, so it waits until a call or an
 * answer on the main thread has done so.
 */
#include "platform/android/SdkBridge.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {

// The call that names the callback method of each channel, in Channel's order.
constexpr const char* kCallbackNameSetters[] = {"setPublishSdkCallbackName", "setCsSdkCallbackName",
                                                "setChatSdkCallbackName"};

// The text argument of a naming call; empty when it has none.
std::string FirstText(const AndroidCall& call) {
  if (call.arguments.empty()) return {};
  const std::string* text = std::get_if<std::string>(&call.arguments.front());
  return text ? *text : std::string();
}

}  // namespace

SdkBridge& SdkBridge::Instance() {
  // Never destroyed: a delivery hook may still name it while static objects go at exit.
  static SdkBridge* bridge = new SdkBridge();
  return *bridge;
}

std::string SdkBridge::SceneObjectName() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return objectName_;
}

std::string SdkBridge::CallbackName(Channel channel) const {
  const std::lock_guard<std::mutex> guard(lock_);
  return callbackNames_[static_cast<int>(channel)];
}

void SdkBridge::OnCalled(const AndroidCall& call) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    // A naming call without a text argument stores an empty name, after which Answer drops
    // messages again.
    if (call.method == "setSceneObjectName") objectName_ = FirstText(call);
    for (int channel = 0; channel < 3; ++channel) {
      if (call.method == kCallbackNameSetters[channel]) callbackNames_[channel] = FirstText(call);
    }
  }
  // Calls come on the main thread: answers injected later from other threads find the hook.
  EnsureDeliveryHook();
}

void SdkBridge::Answer(Channel channel, std::string message) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    const std::string& method = callbackNames_[static_cast<int>(channel)];
    if (objectName_.empty() || method.empty()) {
      Debug::LogWarning(
          "SdkBridge: an answer came before the client named its receiver; it is dropped");
      return;
    }
    // The names are copied now, so a later naming call does not redirect an answer already queued.
    waiting_.push_back({objectName_, method, std::move(message)});
  }
  if (Application::IsMainThread()) EnsureDeliveryHook();
}

size_t SdkBridge::PendingAnswers() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return waiting_.size();
}

void SdkBridge::EnsureDeliveryHook() {
  Player* player = Player::Current();
  // The hook's lambda holds the lasting reference to the token, so an unexpired token means a hook
  // is already installed and a second one is not added.
  if (!player || !hookToken_.expired()) return;
  auto token = std::make_shared<int>(0);
  hookToken_ = token;
  player->AddPhaseHook(FramePhase::Input, [token] { SdkBridge::Instance().Deliver(); });
}

void SdkBridge::Deliver() {
  std::vector<Delivery> due;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    // Swapping empties the queue and lets the lock go before any receiver runs; a receiver that
    // causes another Answer can then take the lock, and that answer waits for a later delivery.
    due.swap(waiting_);
  }
  for (Delivery& delivery : due) {
    SceneObject* receiver = SceneObject::Find(delivery.objectName);
    if (!receiver) {
      Debug::LogError("SendMessage: object " + delivery.objectName + " not found!");
      // A missing receiver loses its own message; the rest are still delivered.
      continue;
    }
    receiver->SendMessage(delivery.method, MessageArg(std::move(delivery.message)));
  }
}

void SdkBridge::Reset() {
  ClearCalls();
  ClearFailures();
  // The hook token is left alone: an installed hook stays on its player and finds an empty queue.
  const std::lock_guard<std::mutex> guard(lock_);
  objectName_.clear();
  for (std::string& name : callbackNames_) name.clear();
  waiting_.clear();
}

}  // namespace engine
