#pragma once

#include <cstdint>
#include <string>

#include "core/settings/AppLogMask.h"

namespace orvessa {

// Process-wide switches read by code in every subsystem. They start with these defaults; the
// scripts change some of them through the game configuration table, and nothing resets them.
// Main thread only.
class AppDefine {
 public:
  AppDefine() = delete;

  // Level of flow and interface logs: most lines print above 0, details above 1, traces above 2.
  static inline int32_t UILog = 1;
  // Above 0 the engine host may show its on-screen warning panel for reported errors.
  static inline int32_t ErrorPanel = 1;
  // Profiling switches; the bit of value 2 turns off the per-window load profiling.
  static inline int32_t ProfilerLog = 0;
  // Level of atlas and sprite logs.
  static inline int32_t AtlasLog = 1;
  // Level of resource-loader logs; no key changes it.
  static inline int32_t LogRes = 0;
  // Extra log groups, bits of AppLogMask.
  static inline int32_t LogDev = 0;
  // The debugger object that writes the log file stays active.
  static inline bool LogToFile = false;
  // Log entries keep their full text and stack trace.
  static inline bool LogToFileFull = false;
  // The crash-reporting wrapper forwards log lines when it starts.
  static inline bool FireBaseLogOpen = false;
  // Atlas binding of the interface: 2 = each window holds the atlases its images use while it
  // lives, 1 = images bind lazily through per-container atlas references. Stays 2.
  static inline int32_t AtlasMode = 2;
  // Windows, template containers and interface atlases load through the game's asset cache.
  static inline bool UseUIRes = true;
  // Game-server messages sent and received are written to the net record.
  static inline bool LogRecordNet = false;
  // Shared counter of the script loader that limits one of its warnings.
  static inline int32_t DebugTick = 0;
  // Line and field separators of the system's small data files.
  static inline std::string DataSplitReturn = "\n";
  static inline std::string DataSplitVertical = "|";

  // The configuration key "LogToFile" carries a boolean or a level: file logging is on for
  // true or a level above 0, full entries for a level above 1.
  static void SetLogToFile(bool flag, int32_t level);

  // True when any bit of `mask` is set in LogDev.
  static bool LogHas(int32_t mask) { return (LogDev & mask) != 0; }
  static bool LogHas(AppLogMask mask) { return LogHas(static_cast<int32_t>(mask)); }
  static bool LogHasLuaImport() { return LogHas(AppLogMask::LuaImport); }
  static bool LogHasResLoad() { return LogHas(AppLogMask::LoadRes); }
  static bool LogHasLaunch() { return LogHas(AppLogMask::Launch); }

  // Call counts per profiling slot: the calls in the last whole second of real time and the
  // calls so far in the current one.
  struct PrefileCounter {
    int32_t lastSecond;
    int32_t current;
  };
  static constexpr int PrefileSlots = 3;
  static inline PrefileCounter PrefileCounters[PrefileSlots] = {};
  // The whole second of real time since start-up at the last roll-over, shared by the slots.
  static inline int64_t PrefileSecond = 0;

  // Counts one call in the slot (0 to 2; any other index does nothing). In a new second the
  // slot's count so far becomes its last-second count and counting starts again at 1.
  static void PrefileUpdateRefresh(int slot);
  // The counts are shown nowhere: always the empty text.
  static std::string PrefileUpdateGetCount() { return {}; }
};

}  // namespace orvessa
