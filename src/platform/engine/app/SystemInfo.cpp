#include "platform/engine/app/SystemInfo.h"

#include <unistd.h>

#include <fstream>

#include <mutex>

namespace engine {

namespace {

struct DeviceState {
  std::mutex mutex;
  DeviceSettings settings;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

template <typename Field>
Field Read(Field DeviceSettings::*field) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  return state.settings.*field;
}

}  // namespace

void SystemInfo::Configure(const DeviceSettings& settings) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  state.settings = settings;
}

void SystemInfo::Reset() {
  Configure(DeviceSettings{});
}

DeviceSettings SystemInfo::Settings() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  return state.settings;
}

std::string SystemInfo::DeviceModel() {
  return Read(&DeviceSettings::deviceModel);
}
std::string SystemInfo::DeviceName() {
  return Read(&DeviceSettings::deviceName);
}
std::string SystemInfo::DeviceUniqueIdentifier() {
  return Read(&DeviceSettings::deviceUniqueIdentifier);
}
std::string SystemInfo::GraphicsDeviceName() {
  return Read(&DeviceSettings::graphicsDeviceName);
}
std::string SystemInfo::OperatingSystem() {
  return Read(&DeviceSettings::operatingSystem);
}
int SystemInfo::SystemMemorySize() {
  return Read(&DeviceSettings::systemMemorySize);
}
int SystemInfo::GraphicsMemorySize() {
  return Read(&DeviceSettings::graphicsMemorySize);
}
int SystemInfo::ProcessorCount() {
  return Read(&DeviceSettings::processorCount);
}
std::string SystemInfo::ProcessorType() {
  return Read(&DeviceSettings::processorType);
}

long long SystemInfo::UsedMemoryBytes() {
  std::ifstream statm("/proc/self/statm");
  long long totalPages = 0;
  long long residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return 0;
  return residentPages * static_cast<long long>(::sysconf(_SC_PAGESIZE));
}

}  // namespace engine
