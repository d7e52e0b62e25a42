// The failures the page reports: each in the words the desktop programs use
// for theirs, handed to the script as every export hands a failure.
#include "ui/web/error_report.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "core/platform_error.h"
#include "ui/error_text.h"
#include "ui/web/exports.h"

using namespace kestrune;

void web::WriteMessage(const std::string& text, MessageOut out) {
  std::memcpy(out.text, text.data(), text.size() < out.capacity ? text.size() : out.capacity);
  *out.length = text.size();
}

int web::Failed(std::string step, std::string why, std::string_view afterwards, MessageOut out) {
  WriteMessage(ui::ErrorText(PlatformError(std::move(step), std::move(why), 0), afterwards), out);
  return kFailed;
}

// The browser refused the clipboard after a Copy Name: `reason` (UTF-8,
// `reason_length` bytes) its own words for why, if it gave any. Always
// kFailed, with the message of a failed clipboard.
extern "C" EMSCRIPTEN_KEEPALIVE int ClipboardRefused(const char* reason, std::size_t reason_length,
                                                     char* message, std::size_t message_capacity,
                                                     std::size_t* message_length) {
  const std::string why = reason_length == 0 ? "The browser did not let the page use the clipboard."
                                             : std::string(reason, reason_length);
  return web::Failed("Could not put the name on the clipboard", why, ui::kAfterFailedOperation,
                     {message, message_capacity, message_length});
}
