#include "com.h"

#include <cstdio>

#include "platform_error.h"
#include "win32_error.h"

namespace kestrune::win32 {
namespace {

// The system's words for a COM result, with the number as COM's are read:
// in hexadecimal.
std::string ComMessage(HRESULT result) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring words = length != 0 ? std::wstring(buffer, length) : std::wstring();
  LocalFree(buffer);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' '))
    words.pop_back();
  char number[24];
  std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(result));
  return words.empty() ? "error " + std::string(number) : Narrow(words) + " (" + number + ")";
}

}  // namespace

void ThrowComError(std::string step, HRESULT result) {
  throw PlatformError(std::move(step), ComMessage(result), static_cast<long>(result));
}

ComApartment::ComApartment() {
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // A thread already in the multithreaded apartment can use COM as it is.
  if (result == RPC_E_CHANGED_MODE) return;
  if (FAILED(result)) ThrowComError("Could not start COM on the window's thread", result);
  initialised_ = true;
}

ComApartment::~ComApartment() {
  if (initialised_) CoUninitialize();
}

}  // namespace kestrune::win32
