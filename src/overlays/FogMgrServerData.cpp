/*
 * Takes the unlock state from the server, as lists of cell indexes or as packed 64-bit words, and
 * writes it into fogUnlockData. Index lists gather in a static pending list that exists without a
 * manager, and a bit message that comes before IsReady is held in serverUnlockDataCache. After a
 * change the world objects on the affected cells may be told through their scripts, and listeners
 * through onStateChanged.
 */
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"
#include "world/World.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

namespace {

// A kind as the log lines write it: its enumerator name, or the number outside the kinds.
std::string KindText(int32_t kind) {
  // The name is copied into an owned string, as the number is in the other case.
  if (const auto name = FogInfoTypeName(kind)) return std::string(*name);
  return std::to_string(kind);
}

// The fog indexes of a script array, in order. An entry that is no whole number is named and
// skipped.
std::vector<int32_t> FogIndexesOf(const lua::LuaTable& lt, const char* function) {
  std::vector<int32_t> indexes;
  if (lt.IsEmpty()) return indexes;
  const int64_t length = lt.Length();
  indexes.reserve(static_cast<size_t>(length));
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value value = lt.Get(i);
    // The round trip through an integer rejects fractions: 3.5 does not equal its integer form,
    // while 3.0 does and is taken as 3.
    if (!value.IsNumber() || static_cast<double>(value.AsInteger()) != value.AsNumber()) {
      engine::Debug::LogWarning(Format("FogMgr.{0}: entry {1} is no fog index ({2}); skipped.",
                                       function, i, value.TypeName()));
      continue;
    }
    indexes.push_back(static_cast<int32_t>(value.AsInteger()));
  }
  return indexes;
}

}  // namespace

// The vector keeps the order of arrival and the set keeps out duplicates, so the two have to
// change together. Creating the list, even an empty one, is also what IsReady looks for.
void FogMgr::AddPendingCell(int32_t idx) {
  if (!affectFogsLineIdx) affectFogsLineIdx.emplace();
  if (affectFogsLineSet.insert(idx).second) affectFogsLineIdx->push_back(idx);
}

void FogMgr::RemovePendingCell(int32_t idx) {
  // The set answers first, so the vector is searched only for a cell it really holds.
  if (!affectFogsLineIdx || affectFogsLineSet.erase(idx) == 0) return;
  std::erase(*affectFogsLineIdx, idx);
}

void FogMgr::FogFromServer(int32_t flag, const lua::LuaTable& lt) {
  serverFogFlag = flag;
  if (!affectFogsLineIdx) affectFogsLineIdx.emplace();
  // Cells add up over messages: after 5, 9 and then 9, 12 the list passed on is 5, 9, 12. Without
  // a manager they stay pending.
  for (const int32_t idx : FogIndexesOf(lt, "FogFromServer")) AddPendingCell(idx);
  FogMgr* fog = Instance();
  engine::Debug::LogError(Format("Send EVT.Game.InitFinished {0} {1}, {2}\n", fog != nullptr, flag,
                                 affectFogsLineIdx->size()));
  if (!fog) return;
  // A copy is passed on, so the pending list may change while object scripts and listeners run.
  const std::vector<int32_t> pending = *affectFogsLineIdx;
  fog->UpdateFogUnlockData(flag, pending);
}

void FogMgr::UpdateFogUnlockData(int32_t flag, const std::vector<int32_t>& list) {
  switch (static_cast<FogInfoType>(flag)) {
    case FogInfoType::Locked:
      // Here the list names the cells still in fog, so the grid is opened first and these are
      // closed: on 100 cells, a list of 3 and 7 leaves 98 open.
      fogUnlockData.SetAll(true);
      for (const int32_t idx : list) fogUnlockData.Set(idx, false);
      break;
    case FogInfoType::Unlocked:
    case FogInfoType::KindAndMailunlocked:
      // The opposite reading: everything is fogged and only the listed cells are opened, so cells
      // opened earlier but not listed close again.
      fogUnlockData.SetAll(false);
      for (const int32_t idx : list) fogUnlockData.Set(idx, true);
      break;
    case FogInfoType::Addunlocked:
      for (const int32_t idx : list) fogUnlockData.Set(idx, false);
      break;
    case FogInfoType::Allunlocked:
      fogUnlockData.SetAll(false);
      break;
    case FogInfoType::BitFoxIdx:
      // The bits themselves come through FogFromServerBit; this case changes none of them but
      // still reaches the listeners below.
      break;
    default:
      engine::Debug::LogError(Format("-- DefaultFlag: {0}, {1}\n", KindText(flag), list.size()));
      // An unknown kind leaves the bits alone, so neither objects nor listeners are told.
      return;
  }
  if (SightManager::Instance()) {
    if (flag == static_cast<int32_t>(FogInfoType::Addunlocked)) {
      const std::unordered_set<int32_t> cells(list.begin(), list.end());
      UpdateWorldElement(&cells);
    } else if (flag == static_cast<int32_t>(FogInfoType::Allunlocked)) {
      UpdateWorldElement(nullptr);
    }
  }
  onStateChanged.Invoke();
}

// Builds a full new set of bits from the words; a flag of another kind is logged, and the words
// are read all the same.
void FogMgr::FogFromServerBit(int32_t flag, const lua::LuaTable& lt) {
  serverFogFlag = flag;
  const auto bitKind = static_cast<int32_t>(FogInfoType::BitFoxIdx);
  if (flag != bitKind) {
    engine::Debug::LogError(
        Format("FogFlag error, input {0}, need {1}\n", KindText(flag), KindText(bitKind)));
  }
  const int64_t side = CellCount();
  // Rounded up to whole words: a grid of 10 by 10 has 100 cells and needs 2 words.
  const int64_t words = (side * side + 63) / 64;
  FogBitSet bits(FogIndexMax());
  if (!lt.IsEmpty()) {
    lt.ForEach([&](const lua::Value& key, const lua::Value& value) {
      // Lua keys start at 1 and words at 0, so key 2 fills word 1. Keys are checked one by one
      // because ForEach also hands over keys that are not array positions.
      const bool wholeKey =
          key.IsNumber() && static_cast<double>(key.AsInteger()) == key.AsNumber();
      if (!wholeKey || key.AsInteger() < 1 || key.AsInteger() > words) {
        engine::Debug::LogError(Format(
            "Found out of range idx:{0}, len:{1}\n",
            wholeKey ? std::to_string(key.AsInteger() - 1) : std::string(key.TypeName()), words));
        return;
      }
      if (!value.IsNumber()) {
        engine::Debug::LogWarning(
            Format("FogMgr.FogFromServerBit: word {0} is a {1}, not a number; its cells stay "
                   "fogged.",
                   key.AsInteger(), value.TypeName()));
        return;
      }
      // The server's words are unsigned; Lua holds them as signed 64-bit integers.
      bits.SetWord(static_cast<size_t>(key.AsInteger() - 1),
                   static_cast<uint64_t>(value.AsInteger()));
    });
  }
  // Until the manager and the pending list exist, the bits are only stored, and a later message
  // replaces them.
  if (!IsReady()) {
    serverUnlockDataCache = std::move(bits);
    return;
  }
  FogMgr* fog = Instance();
  // The new bits replace the old ones entirely, and they have to be in place before UpdateAll,
  // which draws the mask from the fog state.
  fog->fogUnlockData = std::move(bits);
  serverUnlockDataCache.reset();
  fog->UpdateAll();
  fog->UpdateWorldElement(nullptr);
}

void FogMgr::Reset() {
  // Being ready also guarantees that Instance() below is not null.
  if (!IsReady()) return;
  FogMgr* fog = Instance();
  FogOn(-1);
  fog->fogUnlockData.SetAll(false);
  fog->ClearTempCounts();
}

void FogMgr::UnlockCellFog(const lua::LuaTable& lt, bool showEffect) {
  FogMgr* fog = Instance();
  if (!fog) return;
  std::unordered_set<int32_t> cells;
  for (const int32_t idx : FogIndexesOf(lt, "UnlockCellFog")) {
    // Indexes off the grid and repeats are skipped, so a cell listed twice is opened, with its
    // effect, only once.
    if (idx < 0 || idx >= FogIndexMax() || !cells.insert(idx).second) continue;
    fog->fogUnlockData.Set(idx, true);
    const engine::Vector2Int cell = FromFogIndex(idx);
    fog->OpenFogCell(idx, cell.x, cell.y, showEffect);
  }
  // The objects are refreshed once, after all the bits are set. An empty set touches no object,
  // unlike a null pointer, which means all of them.
  fog->UpdateWorldElement(&cells);
  fog->onStateChanged.Invoke();
}

// Makes the visible objects on the given cells run their zoom script again, so that they can react
// to the changed fog.
void FogMgr::UpdateWorldElement(const std::unordered_set<int32_t>* cells) {
  // The objects' scripts take the zoom level; without its manager there is none to give.
  SightManager* sight = SightManager::Instance();
  World* world = World::Instance();
  if (!sight || !world) return;
  const int level = sight->CurrentLod();
  world->ForeachVisables([&](const std::shared_ptr<ProceduralLua>& object) {
    if (!object) return;
    if (cells && !cells->contains(Coord2FogIndex(object->_x, object->_z))) return;
    // The old level is passed as an empty value, because the zoom itself has not changed.
    object->CallScriptFunc("OnLodChanged", {lua::Value(), lua::Value(level)});
  });
}

void FogMgr::ResetStatics() {
  scoutRange = 5;
  affectFogsLineIdx.reset();
  // Cleared along with the list above; a leftover index here would make AddPendingCell ignore that
  // cell later.
  affectFogsLineSet.clear();
  serverFogFlag = static_cast<int32_t>(FogInfoType::Locked);
  serverUnlockDataCache.reset();
  isFogOpen = false;
  FogDebug = 0;
  fogStateByScene = {true, false, false, false};
  currentSceneId = 0;
  obj = nullptr;
  OnMapSizeChanged();
}

}  // namespace orvessa
