#include "platform/engine/thread/ThreadName.h"

#include <pthread.h>

namespace engine {

namespace {

thread_local std::string currentName;

}  // namespace

void SetCurrentThreadName(std::string_view name) {
  currentName.assign(name);
  // The system refuses a longer name outright, so it is given the part it can hold.
  const std::string systemName(name.substr(0, SystemThreadNameBytes));
  pthread_setname_np(pthread_self(), systemName.c_str());
}

const std::string& CurrentThreadName() {
  return currentName;
}

}  // namespace engine
