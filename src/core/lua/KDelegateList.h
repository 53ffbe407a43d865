#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/lua/Delegate.h"

namespace orvessa {

// A list of callbacks (std::function or Delegate) that may hold empty entries. Other element
// types are refused when the list type is first named in code.
template <class T>
class KDelegateList : public std::vector<T> {
  static_assert(IsDelegateType<T>, "KDelegateList holds callbacks only: std::function or Delegate");

 public:
  using DelegateListAction = std::function<void(const T&)>;
  using std::vector<T>::vector;

  // Calls `action` with each non-empty element in index order. The count is read again before
  // each step, so elements appended by the action are visited too; each element is copied
  // before the call, so the action may change the list freely.
  void EachNotNull(const DelegateListAction& action) const {
    for (std::size_t i = 0; i < this->size(); ++i) {
      const T element = (*this)[i];
      if (element) action(element);
    }
  }
};

}  // namespace orvessa
