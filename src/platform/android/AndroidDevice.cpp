#include "platform/android/AndroidDevice.h"

#include <utility>

#include "platform/android/AndroidJavaClass.h"
#include "platform/engine/app/Application.h"

namespace engine {
namespace {

struct DeviceState {
  std::string storageState = "mounted";
  std::string storageDirectory = "/storage/emulated/0";
  AndroidActivityInfo activity;
  std::string startFailure;
  std::vector<AndroidIntent> started;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

bool OnAndroid() {
  return Application::Platform() == PlatformKind::Android;
}

}  // namespace

std::optional<std::string> AndroidDevice::ExternalStorageState() {
  if (!OnAndroid()) return std::nullopt;
  return State().storageState;
}

std::optional<std::string> AndroidDevice::ExternalStorageDirectory() {
  if (!OnAndroid()) return std::nullopt;
  return State().storageDirectory;
}

std::optional<AndroidActivityInfo> AndroidDevice::CurrentActivity() {
  if (!OnAndroid()) return std::nullopt;
  return State().activity;
}

bool AndroidDevice::StartActivity(const AndroidIntent& intent, std::string& failure) {
  failure.clear();
  if (!OnAndroid()) {
    failure = "no Android side on this platform";
    return false;
  }
  if (!State().startFailure.empty()) {
    failure = State().startFailure;
    return false;
  }
  if (!AndroidJavaClass::Find(intent.targetClass)) {
    failure = "no activity " + intent.targetClass + " on the Android side";
    return false;
  }
  State().started.push_back(intent);
  return true;
}

void AndroidDevice::SetExternalStorage(std::string state, std::string directory) {
  State().storageState = std::move(state);
  State().storageDirectory = std::move(directory);
}

void AndroidDevice::SetCurrentActivity(AndroidActivityInfo activity) {
  State().activity = std::move(activity);
}

void AndroidDevice::FailActivityStarts(std::string message) {
  State().startFailure = std::move(message);
}

const std::vector<AndroidIntent>& AndroidDevice::StartedActivities() {
  return State().started;
}

void AndroidDevice::Reset() {
  State() = DeviceState();
  AndroidJavaClass::ResetAll();
}

}  // namespace engine
