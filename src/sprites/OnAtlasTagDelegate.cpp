/*
 * Keeps an ordered callback list in which equal callbacks may repeat.
 */
#include "sprites/OnAtlasTagDelegate.h"

namespace orvessa {

void OnAtlasTagDelegate::Add(const Callback& callback) {
  if (callback) callbacks_.push_back(callback);
}

bool OnAtlasTagDelegate::Remove(const Callback& callback) {
  for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
    if (*it == callback) {
      // A reverse iterator's base() is one element further on, so stepping first makes it point at
      // the match itself.
      callbacks_.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

void OnAtlasTagDelegate::Invoke() const {
  const std::vector<Callback> current = callbacks_;
  for (const Callback& callback : current) callback();
}

}  // namespace orvessa
