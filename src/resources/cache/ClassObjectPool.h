#pragma once

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

// How a ClassObjectPool makes, tells apart and names its objects. By default the objects are
// plain C++ objects held by shared pointer and made by their parameterless constructor; the
// script form pools Lua tables through a policy of its own.
template <class T>
struct SharedObjectPoolPolicy {
  using Item = std::shared_ptr<T>;
  using Hash = std::hash<Item>;
  using Equal = std::equal_to<Item>;

  Item Make() const { return std::make_shared<T>(); }
  static bool IsNull(const Item& item) { return !item; }
  // The class name without its namespaces ("ScoutItem").
  static std::string TypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }
};

// A capped stack of reusable objects. The owner sizes it once: it is filled to its capacity at
// construction so the first frames that need objects construct none. Spawn takes the object on
// top; Recycle puts one back unless the pool is full or already holds it. Main thread only.
template <class T, class Policy = SharedObjectPoolPolicy<T>>
class ClassObjectPool {
 public:
  using Item = typename Policy::Item;

  // A capacity of 0 or below keeps any number of objects and makes none up front.
  explicit ClassObjectPool(int maxCount, Policy policy = {})
      : ClassObjectPool(maxCount, maxCount, std::move(policy)) {}
  // Keeps at most `maxCount` returned objects (any number for 0 or below) but makes
  // `madeUpFront` objects at once, which may be more than it keeps: the world's pools start
  // with one object above their capacity.
  ClassObjectPool(int maxCount, int madeUpFront, Policy policy = {}) : policy_(std::move(policy)) {
    m_maxCount = maxCount > 0 ? maxCount : 0;
    m_pool.reserve(static_cast<size_t>(madeUpFront > 0 ? madeUpFront : 0));
    for (int i = 0; i < madeUpFront; ++i) {
      Item item = policy_.Make();
      m_hash.insert(item);
      m_pool.push_back(std::move(item));
    }
  }

  // The object on top; with none pooled a new object when `createWhenEmpty`, else a null item
  // and nothing changes.
  Item Spawn(bool createWhenEmpty) {
    if (!m_pool.empty()) {
      Item item = std::move(m_pool.back());
      m_pool.pop_back();
      m_hash.erase(item);
      ++m_noRecycleCount;
      return item;
    }
    if (!createWhenEmpty) return Item{};
    ++m_noRecycleCount;
    return policy_.Make();
  }

  // True when the object is kept. A null item, an object pooled already (one error line) and
  // an object that finds the capped pool full are refused; the full pool still counts the
  // object as returned, and its caller keeps it.
  bool Recycle(const Item& obj) {
    if (Policy::IsNull(obj)) return false;
    if (m_hash.contains(obj)) {
      engine::Debug::LogError(" InvalidOperationException You are trying to pool a object twice\n");
      return false;
    }
    --m_noRecycleCount;
    if (m_maxCount > 0 && static_cast<int>(m_pool.size()) >= m_maxCount) return false;
    m_hash.insert(obj);
    m_pool.push_back(obj);
    return true;
  }

  int GetPoolCurrCount() const { return static_cast<int>(m_pool.size()); }

  // "<type> U:<handed out> P:<pooled>".
  std::string GetInfo() const {
    return Format("{0} U:{1} P:{2}", Policy::TypeName(), m_noRecycleCount, GetPoolCurrCount());
  }

  // Forgets every pooled object and the counts; the pool has no limit afterwards.
  void Clear() {
    m_maxCount = 0;
    m_noRecycleCount = 0;
    m_pool.clear();
    m_hash.clear();
  }

  // Enumerating pops the pooled objects one by one, top first: a full walk empties the pool,
  // and an object the walk has reached is no longer pooled.
  class Draining {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    Draining() = default;
    explicit Draining(ClassObjectPool* pool) : pool_(pool) { Pop(); }
    const Item& operator*() const { return current_; }
    Draining& operator++() {
      Pop();
      return *this;
    }
    void operator++(int) { Pop(); }
    bool operator==(std::default_sentinel_t) const { return pool_ == nullptr; }

   private:
    void Pop() {
      if (!pool_ || pool_->m_pool.empty()) {
        pool_ = nullptr;
        current_ = Item{};
        return;
      }
      current_ = std::move(pool_->m_pool.back());
      pool_->m_pool.pop_back();
      pool_->m_hash.erase(current_);
    }

    ClassObjectPool* pool_ = nullptr;
    Item current_{};
  };
  Draining begin() { return Draining(this); }
  std::default_sentinel_t end() { return {}; }

  int MaxCount() const { return m_maxCount; }
  int NoRecycleCount() const { return m_noRecycleCount; }

 private:
  Policy policy_;
  std::vector<Item> m_pool;  // a stack: the last recycled on top
  std::unordered_set<Item, typename Policy::Hash, typename Policy::Equal> m_hash;
  int m_maxCount = 0;
  int m_noRecycleCount = 0;
};

}  // namespace orvessa
