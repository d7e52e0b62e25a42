#include "ui/win32/com.h"

#include "core/platform_error.h"
#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

// "0x80004001": eight hexadecimal digits, as COM's results are read. Made
// here, as the C library's formatting would add its whole printf to the
// program file.
std::string Hexadecimal(HRESULT result) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x00000000";
  auto bits = static_cast<unsigned long>(result);
  for (std::size_t i = text.size(); i > 2; --i, bits >>= 4) text[i - 1] = kDigits[bits & 0xF];
  return text;
}

// The system's words for a COM result, with its number.
std::string ComMessage(HRESULT result) {
  const std::string words = SystemWords(static_cast<DWORD>(result));
  const std::string number = Hexadecimal(result);
  return words.empty() ? "error " + number : words + " (" + number + ")";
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
