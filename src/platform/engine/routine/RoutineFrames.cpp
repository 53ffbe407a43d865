// The store of freed routine frames: per thread, by size class of 64 bytes up to 1 KiB, each
// class keeping a bounded number of frames for reuse. Larger frames, frames beyond a class's
// bound and frames freed once the thread's store has closed go straight to the heap. Under
// AddressSanitizer nothing is kept, so that a use of a freed frame is still caught.

#include <cstddef>
#include <new>

#include "platform/engine/routine/Routine.h"

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 16;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVESSA_FRAMES_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ORVESSA_FRAMES_UNDER_ASAN)
constexpr int kKeptPerClass = 0;
#else
constexpr int kKeptPerClass = 512;
#endif

// A freed frame holds the link to the next freed frame of its class.
struct FreeFrame {
  FreeFrame* next;
};

// Plain thread-locals without destructors, so that frames freed during the thread's (or the
// process's) teardown, after the closer below has run, still find them.
thread_local FreeFrame* freeHeads[kClasses] = {};
thread_local int freeCounts[kClasses] = {};
thread_local bool storeClosed = false;

// Gives the kept frames back to the heap when the thread ends; from then on frames are not
// kept.
struct StoreCloser {
  bool open = false;
  ~StoreCloser() {
    storeClosed = true;
    for (std::size_t i = 0; i < kClasses; ++i) {
      while (FreeFrame* frame = freeHeads[i]) {
        freeHeads[i] = frame->next;
        ::operator delete(frame);
      }
      freeCounts[i] = 0;
    }
  }
};
thread_local StoreCloser storeCloser;

// The class of a frame size, 1 to kClasses; 0 for a frame too large to keep.
std::size_t ClassOf(std::size_t size) {
  const std::size_t sizeClass = (size + kClassBytes - 1) / kClassBytes;
  return sizeClass <= kClasses ? sizeClass : 0;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass == 0) return ::operator new(size);
  FreeFrame*& head = freeHeads[sizeClass - 1];
  if (FreeFrame* frame = head) {
    head = frame->next;
    --freeCounts[sizeClass - 1];
    return frame;
  }
  // The first frame of the thread registers the closer, so that its kept frames are freed.
  storeCloser.open = true;
  return ::operator new(sizeClass* kClassBytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass == 0 || storeClosed || freeCounts[sizeClass - 1] >= kKeptPerClass) {
    ::operator delete(frame);
    return;
  }
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = freeHeads[sizeClass - 1];
  freeHeads[sizeClass - 1] = free;
  ++freeCounts[sizeClass - 1];
}

}  // namespace engine
