#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"

namespace orvessa {

// A pool of working objects (lists, maps, records) made by a creation function and cleaned by
// an optional reset function whenever one comes back. It remembers what it handed out, so
// returning an item takes it off that list. Main thread only. T is a handle-like value (a
// shared pointer, a script value) compared with ==.
template <class T>
class GenericPool {
 public:
  using CreateFunction = std::function<T()>;
  using ResetFunction = std::function<void(const T&)>;

  GenericPool(int initialCapacity, CreateFunction create)
      : GenericPool(initialCapacity, std::move(create), nullptr, 0) {}

  // Makes `initialCapacity` items at once and returns each as Put does (so `reset` runs on
  // each). A `maxCount` of 0 or below keeps any number of free items.
  GenericPool(int initialCapacity, CreateFunction create, ResetFunction reset, int maxCount)
      : _createFunction(std::move(create)), _resetFunction(std::move(reset)), _maxCount(maxCount) {
    const size_t room = initialCapacity > 0 ? static_cast<size_t>(initialCapacity) : 0;
    _itemList.reserve(room);
    _usedList.reserve(room);
    for (int i = 0; i < initialCapacity && !destroyed_; ++i) InternalPut(_createFunction());
  }

  // The last free item, or a new one when none is free; either way listed as handed out.
  T Get() {
    if (destroyed_) {
      engine::Debug::LogError("GenericPool.Get: the pool was destroyed");
      return T{};
    }
    T item;
    if (!_itemList.empty()) {
      item = std::move(_itemList.back());
      _itemList.pop_back();
    } else {
      item = _createFunction();
    }
    _usedList.push_back(item);
    return item;
  }

  // Takes the item off the handed-out list (when it is there) and keeps it free. An item
  // that is free already is refused with an error line: keeping it twice would hand the
  // same object to two users.
  void Put(const T& item) {
    if (destroyed_) {
      engine::Debug::LogError("GenericPool.Put: the pool was destroyed");
      return;
    }
    if (std::find(_itemList.begin(), _itemList.end(), item) != _itemList.end()) {
      engine::Debug::LogError("GenericPool.Put: the item is in the pool already");
      return;
    }
    auto used = std::find(_usedList.begin(), _usedList.end(), item);
    if (used != _usedList.end()) _usedList.erase(used);
    InternalPut(item);
  }

  // Keeps the item free while there is room; the reset function runs on it either way.
  void InternalPut(const T& item) {
    if (destroyed_) return;
    if (_maxCount <= 0 || static_cast<int>(_itemList.size()) < _maxCount) _itemList.push_back(item);
    if (_resetFunction) _resetFunction(item);
  }

  // Drops both lists; the pool takes and gives nothing afterwards.
  void Destroy() {
    destroyed_ = true;
    std::vector<T>().swap(_itemList);
    std::vector<T>().swap(_usedList);
  }

  int FreeCount() const { return static_cast<int>(_itemList.size()); }
  int UsedCount() const { return static_cast<int>(_usedList.size()); }
  const std::vector<T>& UsedItems() const { return _usedList; }

 private:
  CreateFunction _createFunction;
  ResetFunction _resetFunction;
  std::vector<T> _itemList;  // free items; the last is handed out first
  std::vector<T> _usedList;  // items handed out
  int _maxCount;
  bool destroyed_ = false;
};

}  // namespace orvessa
