#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

// Sequence operations for any range (vectors, sets, maps, ...). A sequence passed by pointer
// may be missing (null), which the operation answers as the comments say; one passed by
// reference must be present.
class CorvaneToolExtensions {
 public:
  CorvaneToolExtensions() = delete;

  // The predicates of KFilter: a test of one item, or of a key and a value.
  template <class... T>
  using KFilterAction = std::function<bool(const T&...)>;

  template <class R>
  using ItemOf = std::ranges::range_value_t<R>;

  // The items that pass the test, in order; empty for a missing sequence.
  template <std::ranges::input_range R, class Test>
  requires std::predicate < Test&, const ItemOf<R>
  & > static std::vector<ItemOf<R>> KFilter(const R* sequence, Test test) {
    std::vector<ItemOf<R>> kept;
    if (!sequence) return kept;
    for (const auto& item : *sequence) {
      if (test(item)) kept.push_back(item);
    }
    return kept;
  }

  // The key-value pairs that pass a test of key and value, as a new table; empty for a
  // missing sequence. A key met again keeps its first value.
  template <std::ranges::input_range R, class Test>
  requires std::predicate<Test&, const typename ItemOf<R>::first_type&,
                          const typename ItemOf<R>::second_type&> static std::
      map<std::remove_const_t<typename ItemOf<R>::first_type>, typename ItemOf<R>::second_type>
      KFilter(const R* sequence, Test test) {
    std::map<std::remove_const_t<typename ItemOf<R>::first_type>, typename ItemOf<R>::second_type>
        kept;
    if (!sequence) return kept;
    for (const auto& [key, value] : *sequence) {
      if (test(key, value)) kept.emplace(key, value);
    }
    return kept;
  }

  // The first n items (all when there are fewer; none for n <= 0); empty for a missing sequence.
  template <std::ranges::input_range R>
  static std::vector<ItemOf<R>> KFirst(const R* sequence, int n) {
    std::vector<ItemOf<R>> first;
    if (!sequence) return first;
    for (const auto& item : *sequence) {
      if (static_cast<int>(first.size()) >= n) break;
      first.push_back(item);
    }
    return first;
  }

  // The last n items in order (all when there are fewer; none for n <= 0); empty for a
  // missing sequence.
  template <std::ranges::input_range R>
  static std::vector<ItemOf<R>> KLast(const R* sequence, int n) {
    if (!sequence || n <= 0) return {};
    std::vector<ItemOf<R>> all = KToList(*sequence);
    if (static_cast<size_t>(n) < all.size()) all.erase(all.begin(), all.end() - n);
    return all;
  }

  template <std::ranges::input_range R>
  static std::vector<ItemOf<R>> KToList(const R& sequence) {
    return std::vector<ItemOf<R>>(std::ranges::begin(sequence), std::ranges::end(sequence));
  }

  template <std::ranges::input_range R>
  static std::vector<ItemOf<R>> KToArray(const R& sequence) {
    return KToList(sequence);
  }

  // The items of the first list, then those of the second, each only when no item already
  // taken is equal to it under `equal`; the first occurrence wins.
  template <class T, class Equal>
  requires std::predicate<Equal&, const T&, const T&>
  static std::vector<T> KUnion(const std::vector<T>& first, const std::vector<T>& second,
                               Equal equal) {
    std::vector<T> united;
    const auto take = [&](const T& item) {
      const bool seen = std::any_of(united.begin(), united.end(),
                                    [&](const T& kept) { return equal(kept, item); });
      if (!seen) united.push_back(item);
    };
    for (const T& item : first) take(item);
    for (const T& item : second) take(item);
    return united;
  }

  // The items' text forms (Format's "{0}"), with the separator before an item only when the
  // text built so far is not empty.
  template <std::ranges::input_range R>
  static std::string KJoin(const R& sequence, std::string_view separator) {
    std::string joined;
    for (const auto& item : sequence) {
      if (!joined.empty()) joined += separator;
      joined += Format("{0}", item);
    }
    return joined;
  }

  // An item equals the value (two empty handles count as equal).
  template <std::ranges::input_range R, class V>
  static bool KContains(const R& sequence, const V& value) {
    for (const auto& item : sequence) {
      if (item == value) return true;
    }
    return false;
  }

  // The first item, or the type's default (empty handle, 0) for an empty or missing sequence.
  template <std::ranges::input_range R>
  static ItemOf<R> KFirstOrDefault(const R* sequence) {
    if (!sequence || std::ranges::empty(*sequence)) return ItemOf<R>{};
    return *std::ranges::begin(*sequence);
  }

  // The last item, or the type's default for an empty sequence.
  template <std::ranges::input_range R>
  static ItemOf<R> KLastOrDefault(const R& sequence) {
    ItemOf<R> last{};
    for (const auto& item : sequence) last = item;
    return last;
  }

  // Shuffles in place: from the end down, each place swaps with a random one at or before
  // it, drawn from a generator seeded from the clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937_64 random(ShuffleSeed());
    for (size_t i = list.size(); i >= 2; --i) {
      std::uniform_int_distribution<size_t> pick(0, i - 1);
      using std::swap;
      swap(list[pick(random)], list[i - 1]);
    }
  }

  // Adds every item to the set; true when every item was new.
  template <class Set, std::ranges::input_range R>
  static bool AddRange(Set& set, const R& items) {
    bool allNew = true;
    for (const auto& item : items) {
      if (!set.insert(item).second) allNew = false;
    }
    return allNew;
  }

 private:
  // The wall clock, mixed with a count of calls so that two shuffles in the same clock tick
  // still differ.
  static uint64_t ShuffleSeed() {
    static std::atomic<uint64_t> calls{0};
    const uint64_t call = calls.fetch_add(1) + 1;
    return static_cast<uint64_t>(engine::Clock::UtcNowTicks()) ^ (call * 0x9E3779B97F4A7C15ull);
  }
};

}  // namespace orvessa
