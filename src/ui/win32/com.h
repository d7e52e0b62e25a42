// COM's two lifetimes, each held by an object: a thread's membership of an
// apartment, and one reference to an interface.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <string>
#include <utility>

namespace kestrune::win32 {

// Throws PlatformError naming `step`, with the system's words for `result`.
[[noreturn]] void ThrowComError(std::string step, HRESULT result);

// The calling thread in a single-threaded apartment, as a thread with
// windows must be, until the object goes. A thread already in COM stays as
// it was.
class ComApartment {
 public:
  // Throws PlatformError when COM cannot start on this thread.
  ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment();

 private:
  // Each successful CoInitializeEx, even one that found COM started, needs
  // its CoUninitialize.
  bool initialised_ = false;
};

// One reference to a COM interface, released when the holder goes.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller already holds.
  explicit ComPtr(Interface* adopted) noexcept : pointer_(adopted) {}
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* get() const noexcept { return pointer_; }
  Interface* operator->() const noexcept { return pointer_; }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }

  // For a function that hands out a new reference: releases the one held.
  Interface** Receive() noexcept {
    Reset();
    return &pointer_;
  }
  void** ReceiveVoid() noexcept { return reinterpret_cast<void**>(Receive()); }

  void Reset() noexcept {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace kestrune::win32
