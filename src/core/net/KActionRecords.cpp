/*
 * Keeps a count per action key and runs the key's listeners whenever it is marked, counted or sent
 * an event. The static calls go through Instance, which creates the component and loads the stored
 * counts before anything can change them. AddCount updates the map, sets the changed mark and
 * starts TriggerRoutine, which runs the listeners one after another over as many frames as they
 * need. OnTick later writes a changed map back through Prefs, so marking an action costs no write
 * of its own.
 */
#include "core/net/KActionRecords.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/entry/AppEngine.h"
#include "core/helper/Log.h"
#include "core/net/ActionRecordsSettings.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// With these two, counts of 3 for "Login" and 12 for "Shop-Gems" are stored in the form
// Login:3|Shop-Gems:12.
constexpr char kEntrySeparator = '|';
constexpr char kCountSeparator = ':';

// Waits, one frame at a time, until `done` is set.
engine::Routine UntilSet(std::shared_ptr<bool> done) {
  // The flag is tested before the first yield, so a listener that calls next at once costs no
  // frame here.
  while (!*done) {
    engine::Yield next = engine::Yield::NextFrame();
    co_yield std::move(next);
  }
}

// Strings and listener are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first suspension.
engine::Routine RunWaitListener(std::string type, std::string subType, int32_t count,
                                KActionRecords::WaitListener listener) {
  // The flag is shared between the next callback and UntilSet, so a listener may keep next and
  // call it even after this routine is gone. Calling it twice does nothing more.
  auto done = std::make_shared<bool>(false);
  (*listener)(type, subType, count, [done] { *done = true; });
  engine::Yield wait = engine::Yield::Routine(UntilSet(done));
  co_yield std::move(wait);
}

// A key's listeners are a set: the same listener added again is kept once.
template <class Listener>
void AddOnce(std::vector<Listener>& listeners, Listener listener) {
  // Shared pointers compare by address, so two separate listeners with the same code both stay.
  if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
  listeners.push_back(std::move(listener));
}

template <class Listener>
void Remove(std::vector<Listener>& listeners, const Listener& listener) {
  listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

}  // namespace

const engine::TypeInfo& KActionRecords::StaticType() {
  static const engine::TypeInfo type("KActionRecords", &KBehaviour::StaticType(),
                                     [] { return std::make_unique<KActionRecords>(); });
  return type;
}

// The cipher key is read once, when the store is made. A key changed later has no effect until
// ResetStatics drops the store.
const std::shared_ptr<KPrefs>& KActionRecords::Prefs() {
  if (!prefs_) prefs_ = std::make_shared<KPrefs>(ActionRecordsSettings::Current().cipherKey);
  return prefs_;
}

KActionRecords* KActionRecords::Instance() {
  // Tested before the live instance is looked up, so even an existing one is not handed out in
  // these states. Callers must therefore be ready for null.
  if (KBehaviour::IsApplicationQuited() || !engine::Application::IsPlaying()) {
    Log::LogErrorWithStack("[错误埋点]Error Instance Action Recods!  请查看堆栈, 尽快修复！！！");
    return nullptr;
  }
  if (KActionRecords* live = _instance.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
  if (!object) return nullptr;  // no player runs: there is nowhere to keep the records
  engine::SceneManager::KeepAcrossSceneLoads(object);
  KActionRecords* records = object->AddComponent<KActionRecords>();
  _instance = engine::Ref<KActionRecords>(records);
  // The counts must be loaded before the caller gets the pointer: a mark made first would be wiped
  // by the clear in Init.
  records->Init();
  return records;
}

std::string KActionRecords::ActionKey(const std::string& type, const std::string& subType) {
  return subType.empty() ? type : type + "-" + subType;
}

// A key that holds a separator of the stored form would corrupt the other counts on the next
// load, so it never gets a count.
KActionRecords* KActionRecords::LiveOrRefuse(const std::string& key) {
  // Type and sub-type are both part of the key, so one search covers both. The test comes before
  // Instance, so a refused key does not create the component.
  if (key.find(kEntrySeparator) != std::string::npos ||
      key.find(kCountSeparator) != std::string::npos) {
    Log::Error("KActionRecords: the action key holds '|' or ':' and cannot be stored");
    return nullptr;
  }
  return Instance();
}

void KActionRecords::AddListener(const std::string& type, const std::string& subType,
                                 RoutineListener listener) {
  // Two things can be missing: the pointer itself, or the function inside it. Either would fail
  // only later, in the middle of a trigger.
  if (!listener || !*listener) {
    Log::Error("[AddListener]emGentor Cannnot null!");
    return;
  }
  if (KActionRecords* records = Instance()) {
    AddOnce(records->_listeners[ActionKey(type, subType)].routines, std::move(listener));
  }
}

void KActionRecords::AddListener(const std::string& type, RoutineListener listener) {
  AddListener(type, std::string(), std::move(listener));
}

void KActionRecords::AddListener(const std::string& type, const std::string& subType,
                                 WaitListener listener) {
  if (!listener || !*listener) {
    Log::Error("[AddListener]waitCallback Cannnot null!");
    return;
  }
  if (KActionRecords* records = Instance()) {
    AddOnce(records->_listeners[ActionKey(type, subType)].waits, std::move(listener));
  }
}

void KActionRecords::AddListener(const std::string& type, WaitListener listener) {
  AddListener(type, std::string(), std::move(listener));
}

void KActionRecords::UnBind(const std::string& type, const std::string& subType,
                            const RoutineListener& listener) {
  if (KActionRecords* records = Instance()) {
    // Removing an unknown listener changes no listener set. An unknown key gains an empty entry,
    // which GetDelegateCount still reports as 0.
    Remove(records->_listeners[ActionKey(type, subType)].routines, listener);
  }
}

void KActionRecords::UnBind(const std::string& type, const std::string& subType,
                            const WaitListener& listener) {
  if (KActionRecords* records = Instance()) {
    Remove(records->_listeners[ActionKey(type, subType)].waits, listener);
  }
}

engine::RoutineHandle KActionRecords::Mark(const std::string& type, const std::string& subType) {
  return AddCount(type, subType, 1);
}

engine::RoutineHandle KActionRecords::AddCount(const std::string& type, const std::string& subType,
                                               int32_t amount) {
  const std::string key = ActionKey(type, subType);
  KActionRecords* records = LiveOrRefuse(key);
  if (!records) return {};
  // A new key starts at 0, so adding 5 gives 5, and a following -2 gives 3.
  int32_t& count = records->_records[key];
  count += amount;
  records->_isDirty = true;
  // The count is passed by value: a listener reached some frames later still sees the total from
  // this call, even if the key was counted again meanwhile.
  return records->Trigger(type, subType, count);
}

engine::RoutineHandle KActionRecords::AddCount(const std::string& type, int32_t amount) {
  return AddCount(type, std::string(), amount);
}

engine::RoutineHandle KActionRecords::Event(const std::string& type, const std::string& subType,
                                            int32_t extra) {
  // Returning here first keeps events sent during shutdown quiet, since Instance would write an
  // error line.
  if (KBehaviour::IsApplicationQuited()) return {};
  KActionRecords* records = Instance();
  return records ? records->Trigger(type, subType, extra) : engine::RoutineHandle{};
}

engine::RoutineHandle KActionRecords::Event(const std::string& type, int32_t extra) {
  // Event("Level", 7) triggers the key "Level-7" with count 7, while Event("Level", -1) triggers
  // plain "Level" with count -1.
  return Event(type, extra == -1 ? std::string() : std::to_string(extra), extra);
}

int32_t KActionRecords::GetCount(const std::string& type, const std::string& subType) {
  KActionRecords* records = Instance();
  if (!records) return 0;
  // A lookup with find, because operator[] would insert a zero count that the next save would
  // store.
  const auto found = records->_records.find(ActionKey(type, subType));
  return found == records->_records.end() ? 0 : found->second;
}

int32_t KActionRecords::GetDelegateCount(const std::string& type, const std::string& subType) {
  KActionRecords* records = Instance();
  if (!records) return 0;
  const auto found = records->_listeners.find(ActionKey(type, subType));
  if (found == records->_listeners.end()) return 0;
  return static_cast<int32_t>(found->second.routines.size() + found->second.waits.size());
}

void KActionRecords::Reset() {
  Prefs()->SetKey(PrefsKey, std::string(), true);
  // Reads the reference directly rather than through Instance, so a reset neither creates the
  // component nor depends on the game playing.
  if (KActionRecords* records = _instance.Get()) {
    records->_records.clear();
    // With the mark cleared, OnTick has nothing to write until the next count.
    records->_isDirty = false;
  }
}

engine::RoutineHandle KActionRecords::WaitCallback(const std::string& type,
                                                   const std::string& subType, int32_t count,
                                                   WaitListener listener) {
  if (!listener || !*listener) {
    Log::Error("[AddListener]waitCallback Cannnot null!");
    return {};
  }
  engine::Behaviour* host = AppEngine::EngineInstance();
  // Instance is asked only when there is no engine host, so the usual path does not create the
  // records' component. The listener runs once and is not registered under the key.
  if (!host) host = Instance();
  if (!host) return {};
  return host->StartRoutine(RunWaitListener(type, subType, count, std::move(listener)));
}

void KActionRecords::Init() {
  _records.clear();
  const std::optional<std::string> stored = Prefs()->GetKey(PrefsKey, true);
  if (stored) {
    for (const auto& [key, count] :
         KTool::SplitToDict<std::string, int32_t>(*stored, kEntrySeparator, kCountSeparator)) {
      _records[key] = count;
    }
  }
  _isDirty = false;
}

void KActionRecords::Save() {
  Prefs()->SetKey(PrefsKey, KTool::DictToSplitStr(_records, kEntrySeparator, kCountSeparator),
                  true);
  _isDirty = false;
}

void KActionRecords::ResetStatics() {
  _instance = engine::Ref<KActionRecords>();
  prefs_.reset();
}

void KActionRecords::OnTick() {
  // A count changed in frame 1203 is written in frame 1500, together with the other changes made
  // in between. Code that cannot wait that long calls Save itself.
  if (_isDirty && engine::Time::FrameCount() % SaveEveryFrames == 0) Save();
}

engine::RoutineHandle KActionRecords::Trigger(const std::string& type, const std::string& subType,
                                              int32_t count) {
  return StartRoutine(TriggerRoutine(type, subType, count));
}

engine::Routine KActionRecords::TriggerRoutine(std::string type, std::string subType,
                                               int32_t count) {
  const std::string key = ActionKey(type, subType);
  // Copied because the routine suspends inside the loop, and a listener added or removed meanwhile
  // would invalidate the iteration.
  const std::vector<RoutineListener> routines = _listeners[key].routines;
  for (const RoutineListener& listener : routines) {
    engine::Routine routine = (*listener)(type, subType, count);
    // A routine that is already done is skipped without a yield, so the next listener is called
    // straight away.
    if (routine.Done()) continue;
    engine::Yield wait = engine::Yield::Routine(std::move(routine));
    co_yield std::move(wait);
  }
  // This copy is taken only after the routine listeners have ended, so it reflects wait listeners
  // added or removed while they ran.
  const std::vector<WaitListener> waits = _listeners[key].waits;
  for (const WaitListener& listener : waits) {
    engine::Yield wait = engine::Yield::Routine(RunWaitListener(type, subType, count, listener));
    co_yield std::move(wait);
  }
}

}  // namespace orvessa
