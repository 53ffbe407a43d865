#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"

namespace engine {

// The publisher's SDK bridge of the Android side, as the headless player offers it: the one
// object that the static "getInstance" of its class gives. It records every call (see
// AndroidJavaObject) and keeps the names the client hands it: the scene object that receives
// its answers ("setSceneObjectName") and the method of each of its three SDKs that an answer
// goes to ("setPublishSdkCallbackName", "setCsSdkCallbackName", "setChatSdkCallbackName").
//
// It never answers by itself: a test (or a tool that plays a device) injects each answer, a
// JSON text, with Answer. Answers may be injected from any thread; they are delivered on the
// main thread at the input phase of the next frame, in the order they came, as the string
// message of the answer's method to the named scene object (SceneObject::SendMessage), with
// the names the bridge held when the answer came.
class SdkBridge : public AndroidJavaObject {
 public:
  static constexpr const char* ClassName = "com.zendrik.orvessa.SdkBridge";

  // Which SDK an answer comes from, so which callback method it goes to.
  enum class Channel { Publish, CustomerService, Chat };

  // The one bridge; its state lasts until Reset.
  static SdkBridge& Instance();

  SdkBridge() : AndroidJavaObject(ClassName) {}

  // Queues `message` for delivery. Without a scene object name or a method for the channel
  // (the client has not handed them yet) the bridge cannot answer: a warning and nothing.
  void Answer(Channel channel, std::string message);
  // Answers waiting for delivery.
  size_t PendingAnswers() const;

  std::string SceneObjectName() const;
  std::string CallbackName(Channel channel) const;

  // Forgets the calls, names, failures and waiting answers.
  void Reset();

 protected:
  void OnCalled(const AndroidCall& call) override;

 private:
  struct Delivery {
    std::string objectName;
    std::string method;
    std::string message;
  };

  void EnsureDeliveryHook();
  void Deliver();

  // The names and the waiting answers, shared with the threads that inject answers.
  mutable std::mutex lock_;
  std::string objectName_;
  std::string callbackNames_[3];
  std::vector<Delivery> waiting_;
  // Expires with the player whose input phase delivers the answers.
  std::weak_ptr<int> hookToken_;
};

}  // namespace engine
