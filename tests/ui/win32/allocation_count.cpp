/*
 * Replaces the global operator new and delete, in their plain, array and sized forms, so that they
 * go through Allocate and Free, which share one running total of live bytes. Allocate stores the
 * requested size in front of the pointer it hands out, and Free steps back by the same distance to
 * learn how much to subtract.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace kestrune::win32::testing {
namespace {

std::atomic<std::size_t> live_bytes{0};

// Each block carries its size in front, as many bytes as malloc aligns to.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  // Only the requested size is counted: with a header of 16, a request for 100 bytes takes 116
  // from malloc but adds 100 here.
  live_bytes += size;
  return static_cast<char*>(block) + kHeader;
}

void Free(void* memory) noexcept {
  if (memory == nullptr) return;
  void* block = static_cast<char*>(memory) - kHeader;
  live_bytes -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

std::size_t LiveAllocatedBytes() {
  return live_bytes;
}

}  // namespace kestrune::win32::testing

void* operator new(std::size_t size) {
  return kestrune::win32::testing::Allocate(size);
}
void* operator new[](std::size_t size) {
  return kestrune::win32::testing::Allocate(size);
}
void operator delete(void* memory) noexcept {
  kestrune::win32::testing::Free(memory);
}
void operator delete[](void* memory) noexcept {
  kestrune::win32::testing::Free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  kestrune::win32::testing::Free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  kestrune::win32::testing::Free(memory);
}
