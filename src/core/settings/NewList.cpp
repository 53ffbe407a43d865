/*
 * Puts a lock around ValueList's operations and adds typed reads and paging on top. A typed getter
 * fetches its element through GetObject and At, then converts it with ValueConvert or picks out
 * the container it holds. The getters hold the lock while At takes it again, so the mutex has to
 * be re-entrant.
 */
#include "core/settings/NewList.h"

#include <algorithm>

#include "core/helper/Log.h"

namespace orvessa {

std::shared_ptr<NewList> NewList::Create() {
  return std::make_shared<NewList>();
}

std::shared_ptr<NewList> NewList::Create(std::vector<MixedValue> values) {
  return std::make_shared<NewList>(std::move(values));
}

std::shared_ptr<NewList> NewList::Create(const std::shared_ptr<ValueList>& list) {
  if (!list) {
    Log::Error("NewList.Create: no list given");
    return Create();
  }
  // Here the caller shares the list, and changes show on both sides; the line below copies the
  // elements instead, though nested containers stay shared.
  if (auto existing = std::dynamic_pointer_cast<NewList>(list)) return existing;
  return Create(list->Items());
}

NewList& NewList::Insert(MixedValue value) {
  Guard guard(lock_);
  items_.push_back(std::move(value));
  return *this;
}

NewList& NewList::Insert(const std::vector<MixedValue>& values) {
  Guard guard(lock_);
  // The batch goes in under one lock, so another thread sees none of it or all of it.
  items_.insert(items_.end(), values.begin(), values.end());
  return *this;
}

bool NewList::Contains(const MixedValue& value) const {
  Guard guard(lock_);
  return std::find(items_.begin(), items_.end(), value) != items_.end();
}

MixedValue NewList::GetObject(int index) const {
  // Takes no lock of its own because At does.
  return At(index);
}

MixedValue NewList::GetObject(const ValueList& list, int index) {
  return list.At(index);
}

bool NewList::GetBool(int index) const {
  Guard guard(lock_);
  return ValueConvert::ToBool(GetObject(index));
}

uint8_t NewList::GetByte(int index) const {
  Guard guard(lock_);
  return ValueConvert::ToByte(GetObject(index));
}

int32_t NewList::GetInt(int index) const {
  Guard guard(lock_);
  return ValueConvert::ToInt32(GetObject(index));
}

double NewList::GetLong(int index) const {
  Guard guard(lock_);
  const MixedValue value = GetObject(index);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  // The way back to double can cost low digits above 2^53: the integer 9007199254740993 comes out
  // as 9007199254740992.
  return static_cast<double>(ValueConvert::ToInt64(value));
}

double NewList::GetDouble(int index) const {
  Guard guard(lock_);
  return ValueConvert::ToDouble(GetObject(index));
}

std::string NewList::GetString(int index) const {
  Guard guard(lock_);
  return ValueConvert::ToText(GetObject(index));
}

std::shared_ptr<ValueList> NewList::GetList(int index) const {
  Guard guard(lock_);
  const MixedValue value = GetObject(index);
  // The new list is not stored in the element, so what a caller adds to it does not reach this
  // list.
  if (IsNone(value)) return std::make_shared<ValueList>();
  if (const auto* list = std::get_if<std::shared_ptr<ValueList>>(&value)) return *list;
  return nullptr;
}

std::shared_ptr<NewList> NewList::GetNewList(int index) const {
  Guard guard(lock_);
  const MixedValue value = GetObject(index);
  if (IsNone(value)) return Create();
  if (const auto* list = std::get_if<std::shared_ptr<ValueList>>(&value)) {
    // A plain ValueList element gives null here, although GetList returns it.
    return std::dynamic_pointer_cast<NewList>(*list);
  }
  return nullptr;
}

std::shared_ptr<ValueMap> NewList::GetMap(int index) const {
  Guard guard(lock_);
  const MixedValue value = GetObject(index);
  if (IsNone(value)) return std::make_shared<ValueMap>();
  if (const auto* map = std::get_if<std::shared_ptr<ValueMap>>(&value)) return *map;
  return nullptr;
}

int NewList::PageCount(int pageSize) const {
  if (pageSize < 1) {
    Log::Error("NewList.PageCount: the page size must be positive, not {0}", pageSize);
    return 0;
  }
  const int count = Count();
  // Ten elements in pages of 4 give 2 full pages plus 1 for the remainder, so 3; an empty list has
  // 0 pages.
  return count / pageSize + (count % pageSize == 0 ? 0 : 1);
}

std::shared_ptr<ValueList> NewList::GetPage(int page, int pageSize) const {
  Guard guard(lock_);
  if (pageSize < 1) {
    Log::Error("NewList.GetPage: the page size must be positive, not {0}", pageSize);
    return std::make_shared<ValueList>();
  }
  // Pages count from 0, and the product is 64-bit because page times size can exceed an int. With
  // ten elements and size 4, page 2 starts at 8 and ends at min(10, 12), giving two elements.
  const int64_t start = static_cast<int64_t>(page) * pageSize;
  const int64_t count = static_cast<int64_t>(items_.size());
  if (start < 0 || start >= count) return std::make_shared<ValueList>();
  const int64_t end = std::min(count, start + pageSize);
  return std::make_shared<ValueList>(
      std::vector<MixedValue>(items_.begin() + start, items_.begin() + end));
}

int NewList::Count() const {
  Guard guard(lock_);
  // The qualified name calls the base version directly; an unqualified call would come back to
  // this override without end. The overrides below do the same.
  return ValueList::Count();
}

MixedValue NewList::At(int index) const {
  Guard guard(lock_);
  return ValueList::At(index);
}

void NewList::Set(int index, MixedValue value) {
  Guard guard(lock_);
  ValueList::Set(index, std::move(value));
}

void NewList::Add(MixedValue value) {
  Guard guard(lock_);
  ValueList::Add(std::move(value));
}

void NewList::RemoveAt(int index) {
  Guard guard(lock_);
  ValueList::RemoveAt(index);
}

void NewList::Clear() {
  Guard guard(lock_);
  ValueList::Clear();
}

std::vector<MixedValue> NewList::Items() const {
  Guard guard(lock_);
  return ValueList::Items();
}

}  // namespace orvessa
