#include "ui/win32/system_error.h"

#include <memory>

#include "core/platform_error.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

struct LocalFreer {
  void operator()(wchar_t* memory) const noexcept { LocalFree(memory); }
};

}  // namespace

std::string SystemWords(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // FormatMessageW allocates this buffer itself, so LocalFree must release it, even when Narrow
  // throws; after a failure it is still null.
  const std::unique_ptr<wchar_t, LocalFreer> owned(buffer);
  std::wstring_view words = length != 0 ? std::wstring_view(buffer, length) : std::wstring_view();
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' '))
    words.remove_suffix(1);
  return Narrow(words);
}

std::string SystemMessage(DWORD code) {
  const std::string words = SystemWords(code);
  const std::string number = "error " + Decimal(code);
  return words.empty() ? number : words + " (" + number + ")";
}

void ThrowLastError(std::string step) {
  // Read before SystemMessage runs, whose own Windows calls may overwrite the thread's last error.
  const DWORD code = GetLastError();
  throw PlatformError(std::move(step), SystemMessage(code), static_cast<long>(code));
}

}  // namespace kestrune::win32
