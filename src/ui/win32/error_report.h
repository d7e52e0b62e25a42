// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on; and a failure met where no box
// may open (inside painting or a change of resolution), told once the
// message being handled is done.
#pragma once

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::win32 {

// Where a window keeps the report open over it: the first of its window
// bytes, which the main window's class reserves (kOpenReportBytes).
inline constexpr int kOpenReportSlot = 0;
inline constexpr int kOpenReportBytes = sizeof(LONG_PTR);

// `afterwards` tells the user what state the program is left in.
void ReportError(HWND owner, const std::exception& error, std::string_view afterwards);
// Shows a failure's text (UTF-8) in an error box over `owner`, the main
// window or none. Keys pressed before the box appears do not answer it; an
// Alt+F4 among them closes `owner` once the box has been answered. One box
// at a time over a window: a failure met while one is open is told once it
// has been answered, and not at all when it says the same.
void ShowError(HWND owner, std::string_view text);

// The failure waiting to be told to the user, at most one at a time.
class LaterReport {
 public:
  // Posted to the window to show the report once the message that met the
  // failure is done.
  static constexpr UINT kShowMessage = WM_APP + 1;

  // Keeps `text` to show over `window` after the message being handled. A
  // failure of drawing is told once until NewLayout(); the first failure
  // waiting is the one told.
  void Keep(HWND window, std::string text, bool drawing) noexcept;
  // Shows the waiting report, if any, over `owner`.
  void Show(HWND owner);
  bool waiting() const { return text_.has_value(); }
  // The window is laid out anew: a failure of drawing may be told again.
  void NewLayout() { drawing_failure_told_ = false; }

 private:
  std::optional<std::string> text_;
  bool drawing_failure_told_ = false;
};

}  // namespace kestrune::win32
