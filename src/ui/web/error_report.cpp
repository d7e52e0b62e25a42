// The words the page shows when the browser refuses the clipboard: the same
// as the desktop programs' for a failed clipboard, with the browser's reason.
#include "ui/web/exports.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/platform_error.h"
#include "ui/error_text.h"

using namespace kestrune;

// Writes the message (UTF-8) to `out`, as much as `capacity` bytes hold;
// `reason` (UTF-8, `reason_length` bytes) is the browser's own word for why,
// if it gave one. Returns the message's whole length.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t ClipboardErrorText(const char* reason, std::size_t reason_length,
                                                               char* out, std::size_t capacity) {
  const std::string why = reason_length == 0 ? "The browser did not let the page use the clipboard."
                                             : std::string(reason, reason_length);
  const PlatformError error("Could not put the name on the clipboard", why, 0);
  const std::string text = ui::ErrorText(error, ui::kAfterFailedOperation);
  std::memcpy(out, text.data(), text.size() < capacity ? text.size() : capacity);
  return text.size();
}
