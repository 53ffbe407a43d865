#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "core/settings/KPrefs.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "resources/cache/KBehaviour.h"

namespace orvessa {

// Counts named player actions across runs of the game and lets engine-side code wait on them.
// An action is named by its type (an enumeration value's name) and an optional sub-type; its
// key is the type, or "<type>-<sub-type>" when the sub-type is not empty. Each key has a
// stored count, and the listeners registered for a key run in turn, as one routine on the
// records' component, whenever the key is marked, counted or sent an event: first the routine
// listeners (each one's routine is run to its end before the next is called), then the wait
// listeners (each is handed a "next" callback and holds the trigger until it calls it).
// Listeners run over a copy of the key's set, so one added during a trigger runs from the
// next trigger on.
//
// The counts live in the stored preference "ActionRecords" as "<key>:<count>|...", enciphered
// with the deployment's cipher key (ActionRecordsSettings); a changed count is saved on the
// next frame whose number is a multiple of 500. A key holding '|' or ':' cannot be stored and
// is refused with an error line. Main thread only.
class KActionRecords : public KBehaviour {
  ENGINE_COMPONENT(KActionRecords)

 public:
  static constexpr const char* PrefsKey = "ActionRecords";
  static constexpr const char* ObjectName = "__ActionRecorder__";
  static constexpr int SaveEveryFrames = 500;

  // Declared for listeners' use.
  struct ActionRecordArg {
    std::string Type;
    std::string SubType;
    int32_t RecordCount = 0;
  };

  // Called with (type, sub-type, count); the routine it gives (an empty one for none) is run
  // to its end before the next listener.
  using GenCoroutineDelegate =
      std::function<engine::Routine(const std::string&, const std::string&, int32_t)>;
  // Called with (type, sub-type, count, next); holds the trigger until it calls next.
  using WaitCallbackDelegate =
      std::function<void(const std::string&, const std::string&, int32_t, std::function<void()>)>;
  // Listeners are kept, and removed, by identity.
  using RoutineListener = std::shared_ptr<const GenCoroutineDelegate>;
  using WaitListener = std::shared_ptr<const WaitCallbackDelegate>;

  // The store, made on first use with the deployment's cipher key.
  ORVESSA_PROPERTY static const std::shared_ptr<KPrefs>& Prefs();

  // The one instance: made on first use as a scene object "__ActionRecorder__" kept across
  // scene loads, with its counts loaded. While the application quits or is not playing: an
  // error line with the stack, and null.
  static KActionRecords* Instance();

  static void AddListener(const std::string& type, const std::string& subType,
                          RoutineListener listener);
  static void AddListener(const std::string& type, RoutineListener listener);
  static void AddListener(const std::string& type, const std::string& subType,
                          WaitListener listener);
  static void AddListener(const std::string& type, WaitListener listener);
  static void UnBind(const std::string& type, const std::string& subType,
                     const RoutineListener& listener);
  static void UnBind(const std::string& type, const std::string& subType,
                     const WaitListener& listener);

  // Count + 1 (1 for a new key), then the trigger with the new count; its routine.
  static engine::RoutineHandle Mark(const std::string& type, const std::string& subType = {});
  // Count + amount (amount for a new key), then the trigger with the new count.
  static engine::RoutineHandle AddCount(const std::string& type, const std::string& subType,
                                        int32_t amount);
  static engine::RoutineHandle AddCount(const std::string& type, int32_t amount);
  // The trigger without a change, with `extra` as the count; none while quitting.
  static engine::RoutineHandle Event(const std::string& type, const std::string& subType,
                                     int32_t extra);
  // extra -1: no sub-type; otherwise the sub-type is extra in decimal.
  static engine::RoutineHandle Event(const std::string& type, int32_t extra);

  static int32_t GetCount(const std::string& type, const std::string& subType = {});
  // Listeners of both kinds registered for the key.
  static int32_t GetDelegateCount(const std::string& type, const std::string& subType = {});

  // Removes the stored counts, and the counts in memory with them, so a later save cannot
  // bring them back.
  static void Reset();

  // Runs one wait listener as a routine on the engine host (on the records' component when
  // there is none): calls it with next, then waits until next is called.
  static engine::RoutineHandle WaitCallback(const std::string& type, const std::string& subType,
                                            int32_t count, WaitListener listener);

  // The key of an action.
  static std::string ActionKey(const std::string& type, const std::string& subType);

  // Loads the stored counts, replacing those in memory.
  void Init();
  // Writes the counts now and clears the changed mark.
  void Save();
  ORVESSA_PROPERTY bool IsDirty() const { return _isDirty; }

  // Forgets the instance and the store (tests: a new run of the game).
  static void ResetStatics();

 protected:
  void OnTick() override;

 private:
  struct Listeners {
    std::vector<RoutineListener> routines;
    std::vector<WaitListener> waits;
  };

  static KActionRecords* LiveOrRefuse(const std::string& key);
  engine::RoutineHandle Trigger(const std::string& type, const std::string& subType, int32_t count);
  engine::Routine TriggerRoutine(std::string type, std::string subType, int32_t count);

  bool _isDirty = false;
  std::map<std::string, int32_t> _records;
  std::map<std::string, Listeners> _listeners;

  static inline engine::Ref<KActionRecords> _instance;
  static inline std::shared_ptr<KPrefs> prefs_;
};

}  // namespace orvessa
