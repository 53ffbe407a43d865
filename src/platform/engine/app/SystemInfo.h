#pragma once

#include <string>

namespace engine {

// The device the client reports, set from the player's settings. The defaults describe a
// plain 64-bit desktop, matching the desktop player platform the client presents by default.
struct DeviceSettings {
  std::string deviceModel = "Desktop PC";
  std::string deviceName = "DESKTOP-ORVESSA";
  std::string deviceUniqueIdentifier = "5f3c9a1e7b2d4c8e9a0b1c2d3e4f5a6b";
  std::string graphicsDeviceName = "Headless Graphics Adapter";
  std::string operatingSystem = "Windows 10  (10.0.19045) 64bit";
  int systemMemorySize = 16384;   // MB
  int graphicsMemorySize = 4096;  // MB
  int processorCount = 8;
  std::string processorType = "x86-64 Processor";
};

// Read access to the configured device. Thread-safe.
class SystemInfo {
 public:
  SystemInfo() = delete;

  static void Configure(const DeviceSettings& settings);
  // Back to the default desktop.
  static void Reset();
  static DeviceSettings Settings();

  static std::string DeviceModel();
  static std::string DeviceName();
  static std::string DeviceUniqueIdentifier();
  static std::string GraphicsDeviceName();
  static std::string OperatingSystem();
  static int SystemMemorySize();
  static int GraphicsMemorySize();
  static int ProcessorCount();
  static std::string ProcessorType();
  // Of this build, in bytes.
  static int PointerSize() { return static_cast<int>(sizeof(void*)); }
  // Bytes of memory the process holds now (its resident set), 0 when it cannot be told.
  static long long UsedMemoryBytes();
};

}  // namespace engine
