#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/settings/NewListValue.h"

namespace orvessa {

// A growable list of mixed values (numbers, texts, lists, tables, other objects) with typed
// getters and paging, guarded by its own re-entrant lock: one thread may fill it while
// another reads it. Every operation, the plain list ones included, is atomic with respect to
// the others; a sequence of operations is not. Animation and role-action code pass their
// call data in it.
class NewList : public ValueList {
 public:
  static std::shared_ptr<NewList> Create();
  static std::shared_ptr<NewList> Create(std::vector<MixedValue> values);
  // The same object when the list already is a NewList, otherwise a new one holding its
  // elements. No list gives a new empty one, with an error line.
  static std::shared_ptr<NewList> Create(const std::shared_ptr<ValueList>& list);

  // Append, and return the list itself.
  NewList& Insert(MixedValue value);
  NewList& Insert(const std::vector<MixedValue>& values);

  // An element of the same kind and value is present (lists, tables, objects: the same one).
  bool Contains(const MixedValue& value) const;

  // The element; an index outside the list throws std::out_of_range.
  MixedValue GetObject(int index) const;
  // The same on any untyped list.
  static MixedValue GetObject(const ValueList& list, int index);

  // Typed getters: a none element gives false, 0 or the empty text; an element of the
  // requested kind comes back unchanged; any other is converted by ValueConvert (which
  // throws ValueConversionError when it cannot).
  bool GetBool(int index) const;
  uint8_t GetByte(int index) const;
  int32_t GetInt(int index) const;
  // A double: a double element unchanged, any other converted to a 64-bit integer first.
  double GetLong(int index) const;
  double GetDouble(int index) const;
  std::string GetString(int index) const;

  // The element as that kind of container; a new empty one for a none element, null for an
  // element of another kind.
  std::shared_ptr<ValueList> GetList(int index) const;
  std::shared_ptr<NewList> GetNewList(int index) const;
  std::shared_ptr<ValueMap> GetMap(int index) const;

  // Pages of pageSize elements (the last may be shorter); a size below 1 gives 0 pages and
  // an error line.
  int PageCount(int pageSize) const;
  // The elements of one page; an empty list for a page outside the list or a size below 1.
  std::shared_ptr<ValueList> GetPage(int page, int pageSize) const;

  int Count() const override;
  MixedValue At(int index) const override;
  void Set(int index, MixedValue value) override;
  void Add(MixedValue value) override;
  void RemoveAt(int index) override;
  void Clear() override;
  std::vector<MixedValue> Items() const override;
  const char* KindName() const override { return "NewList"; }

  NewList() = default;
  explicit NewList(std::vector<MixedValue> values) : ValueList(std::move(values)) {}

 private:
  using Guard = std::lock_guard<std::recursive_mutex>;
  mutable std::recursive_mutex lock_;
};

}  // namespace orvessa
