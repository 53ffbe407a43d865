// The march formation builder: one march of 5 professions (two soldier ids each, 24,000 soldiers
// a profession, 120,000 in all), a main hero and a deputy, heading 30 degrees, laid out by
// FormationTroops.Instance.Embattle with a soldier-matrix table of one row per profession (6
// matrices on one row). The layout is 67 records: the two heroes, then five rows of six
// matrices (five pairs and a triangle), each record with its turned and laid-out place and its
// own soldier table.
//
// BM_EmbattleRatio: batches of builds alternate between the builder and a plain loop that makes
// the same records from the same march data: it walks the professions in the order the layout
// shows them, draws each row's soldiers from the last soldier id back, each matrix's and unit's
// from small arrays, places and turns each unit and allocates the same records with the same
// soldier tables. Before timing, both lists are compared field by field; a difference stops the
// bench. "ratio" is the builder's time over the plain loop's (goal: at most 2).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "formations/FormationTroops.h"
#include "formations/FormationTroopsParams.h"
#include "formations/TroopMatrixCfg.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Vector3.h"
#include "support/SideBySide.h"

namespace {

using orvessa::TroopsUnitData;
using Records = std::vector<std::shared_ptr<TroopsUnitData>>;
using SoldierMap = TroopsUnitData::SoldierMap;

constexpr int kBatch = 50;
constexpr int32_t kProfessions = 5;
constexpr int32_t kFirstCount = 10000;
constexpr int32_t kSecondCount = 14000;
constexpr int32_t kMatricesPerRow = 6;
constexpr std::array<int32_t, 2> kHeroes = {501, 502};
constexpr float kHeading = 30.0f;
// The order the layout shows the professions in: Cavalry before Infantry, then by number.
constexpr std::array<int32_t, kProfessions> kShownOrder = {2, 1, 3, 4, 5};

// Profession p lists soldier p * 100 + 1 (10,000) and then p * 100 + 2 (14,000).
std::shared_ptr<orvessa::TroopsItem> MakeMarch() {
  auto data = std::make_shared<orvessa::TroopsData>();
  data->id = 1;
  data->direction = kHeading;
  auto army = std::make_shared<orvessa::TroopsData::ArmyDict>();
  for (int32_t p = 1; p <= kProfessions; ++p) {
    auto soldiers = std::make_shared<SoldierMap>();
    soldiers->Add(p * 100 + 1, kFirstCount);
    soldiers->Add(p * 100 + 2, kSecondCount);
    army->Add(p, soldiers);
  }
  data->armyDict = army;
  data->bossList = std::make_shared<orvessa::TroopsData::BossList>(kHeroes.begin(), kHeroes.end());
  auto march = std::make_shared<orvessa::TroopsItem>();
  march->SetTroopsData(data);
  return march;
}

void LoadTable() {
  orvessa::FormationTroops::ResetStatics();
  auto& rows = orvessa::FormationTroopsParams::Current().m_troopMatrixCfg;
  for (int32_t p = 1; p <= kProfessions; ++p) {
    rows.push_back(std::make_shared<orvessa::TroopMatrixCfg>(p, 1, -1, kMatricesPerRow,
                                                             kMatricesPerRow, 1, 0));
  }
}

// The plain loop's soldier table: (id, count) in order, at most two ids.
struct Pairs {
  std::array<std::pair<int32_t, int32_t>, 2> entries{};
  int size = 0;
};

// Takes `need` soldiers from `from`, its ids in order, into `to`.
void Take(int32_t need, Pairs& from, Pairs& to) {
  for (int i = 0; i < from.size && need > 0; ++i) {
    auto& [id, left] = from.entries[static_cast<std::size_t>(i)];
    const int32_t taken = std::min(left, need);
    to.entries[static_cast<std::size_t>(to.size++)] = {id, taken};
    left -= taken;
    need -= taken;
  }
}

std::shared_ptr<SoldierMap> MapOf(const Pairs& pairs) {
  auto map = std::make_shared<SoldierMap>();
  map->Reserve(static_cast<std::size_t>(pairs.size));
  for (int i = 0; i < pairs.size; ++i) {
    map->Add(pairs.entries[static_cast<std::size_t>(i)].first,
             pairs.entries[static_cast<std::size_t>(i)].second);
  }
  return map;
}

// The same records, made directly: the layout's decisions for this march written out, its
// arithmetic done over small arrays.
Records PlainLayout(const orvessa::TroopsData& data) {
  Records records;
  records.reserve(67);
  const float theta = data.direction * 3.1415927f / 180.0f;
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  const auto turn = [c, s](const engine::Vector3& p) {
    return engine::Vector3(p.x * c + p.z * s, 0.0f, p.z * c - p.x * s);
  };
  const float startRowY = static_cast<float>(kProfessions + 1 - 1) / 2.0f;

  const orvessa::TroopsData::BossList& heroes = *data.bossList;
  for (std::size_t k = 0; k < heroes.size(); ++k) {
    auto table = std::make_shared<SoldierMap>();
    for (const int32_t hero : heroes) table->Add(hero, 1);
    const engine::Vector3 place =
        k == 0 ? engine::Vector3(0.0f, 0.0f, startRowY + 0.5f)
               : engine::Vector3(-0.5f - 0.5f, 0.0f, startRowY + 0.5f - 0.5f);
    auto record =
        std::make_shared<TroopsUnitData>(0, 0, heroes[k], 0, 1, turn(place), data.direction, place,
                                         k != 0, std::move(table), static_cast<int32_t>(k));
    record->SetMatrixIndex(0);
    records.push_back(std::move(record));
  }

  for (int32_t n = 1; n <= kProfessions; ++n) {
    const SoldierMap& own = **data.armyDict->Find(kShownOrder[static_cast<std::size_t>(n - 1)]);
    int32_t total = 0;
    for (const auto& entry : own) total += entry.second;
    const int32_t perMatrix = total / kMatricesPerRow;
    // The row's soldiers, drawn from the last soldier id back.
    Pairs row;
    int32_t wanted = perMatrix * kMatricesPerRow;
    for (std::size_t i = own.size(); i-- > 0;) {
      const int32_t taken = std::min(own.At(i).second, wanted);
      row.entries[static_cast<std::size_t>(row.size++)] = {own.At(i).first, taken};
      wanted -= taken;
    }
    const float rowZ = startRowY - static_cast<float>(n);
    const float startX = -(static_cast<float>(kMatricesPerRow - 1) / 2.0f);
    for (int32_t m = 0; m < kMatricesPerRow; ++m) {
      Pairs matrix;
      Take(perMatrix, row, matrix);
      // Descending soldier ids (a matrix holds at most two).
      if (matrix.size == 2 && matrix.entries[0].first < matrix.entries[1].first) {
        std::swap(matrix.entries[0], matrix.entries[1]);
      }
      const int32_t units = m == kMatricesPerRow - 1 ? 3 : 2;
      const int32_t share = std::max(1, perMatrix / units);
      const float cx = static_cast<float>(m) + startX;
      for (int32_t k = 0; k < units; ++k) {
        Pairs unit;
        Take(share, matrix, unit);
        int32_t shown = -1;
        for (int i = 0; i < unit.size; ++i) {
          shown = std::max(shown, unit.entries[static_cast<std::size_t>(i)].first);
        }
        const engine::Vector3 place = k == 0   ? engine::Vector3(cx, 0.0f, rowZ - 0.25f)
                                      : k == 1 ? engine::Vector3(cx - 0.5f, 0.0f, rowZ + 0.25f)
                                               : engine::Vector3(cx + 0.5f, 0.0f, rowZ + 0.25f);
        auto record = std::make_shared<TroopsUnitData>(
            n, m, shown, 0, share, turn(place), data.direction, place, k != 0, MapOf(unit), k);
        record->SetMatrixIndex(m + 1);
        records.push_back(std::move(record));
      }
    }
  }
  return records;
}

std::string Describe(const TroopsUnitData& r) {
  std::string text = std::to_string(r.row) + "," + std::to_string(r.column) + "," +
                     std::to_string(r.index) + "," + std::to_string(r.matrixIndex) + "," +
                     std::to_string(r.viewSoldierID) + "," + std::to_string(r.soldierNum) + "," +
                     std::to_string(r.profession) + "," + std::to_string(r.isSub) + "," +
                     std::to_string(r.dire) + "," + std::to_string(r.position.x) + "," +
                     std::to_string(r.position.z) + "," + std::to_string(r.initPosition.x) + "," +
                     std::to_string(r.initPosition.z) + " {";
  for (const auto& [id, count] : *r.soldiers) {
    text += std::to_string(id) + ":" + std::to_string(count) + " ";
  }
  return text + "}";
}

bool SameRecords(const Records& a, const Records& b, std::string& difference) {
  if (a.size() != b.size()) {
    difference = std::to_string(a.size()) + " records against " + std::to_string(b.size());
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Describe(*a[i]) != Describe(*b[i])) {
      difference =
          "record " + std::to_string(i) + ": " + Describe(*a[i]) + " against " + Describe(*b[i]);
      return false;
    }
  }
  return true;
}

void BM_EmbattleRatio(benchmark::State& state) {
  LoadTable();
  const std::shared_ptr<orvessa::TroopsItem> march = MakeMarch();
  const orvessa::TroopsData& data = *march->troopsData();
  orvessa::FormationTroops& builder = orvessa::FormationTroops::Instance();
  std::string difference;
  const Records built = builder.Embattle(*march, true, orvessa::UnitType::Troop);
  if (!SameRecords(built, PlainLayout(data), difference)) {
    state.SkipWithError(("the plain loop makes other records: " + difference).c_str());
    return;
  }
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(PlainLayout(data));
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(builder.Embattle(*march, true, orvessa::UnitType::Troop));
          }
        });
  }
  timing.Report(state);
  state.counters["records"] = static_cast<double>(built.size());
  orvessa::FormationTroops::ResetStatics();
}
BENCHMARK(BM_EmbattleRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
