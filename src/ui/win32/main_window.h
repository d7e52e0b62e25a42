// Form1 on Windows: the top-level window and its controls, built from the
// window's description, with the two buttons wired to the name operations.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/form_description.h"
#include "ui/win32/accessibility.h"
#include "ui/win32/colors.h"
#include "ui/win32/controls.h"
#include "ui/win32/dpi_resources.h"
#include "ui/win32/error_report.h"
#include "ui/win32/focus.h"
#include "ui/win32/gdi_objects.h"
#include "ui/win32/system_functions.h"

namespace kestrune::win32 {

class AccessibleNames;

class MainWindow {
 public:
  static constexpr wchar_t kClassName[] = L"KestruneColorNameMaker";

  // Creates the window and all its controls, hidden, drawn with `gdi`'s
  // objects (which must outlive the window). Throws PlatformError, after
  // destroying a window made only half way.
  explicit MainWindow(HINSTANCE instance, const GdiObjects& gdi = SystemGdi());
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  void Show(int show_command);
  HWND handle() const { return window_; }
  HWND Control(ui::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

  // Keyboard handling for the message loop: Tab moves by tab index, Enter
  // and Escape click nothing. True when the message was consumed.
  bool PreTranslateMessage(MSG& message);

  // Where the window learns whether high contrast is on: the system's
  // setting, unless a test stands in for it where the system cannot switch
  // it (Wine). The window follows the answer at once.
  void SetHighContrastQuery(std::function<bool()> query);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                    DWORD_PTR main_window);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // The handlers of the window's messages.
  void OnCommand(int id, int code);
  void OnActivate(WPARAM wparam);
  std::optional<LRESULT> OnControlColor(UINT message, WPARAM wparam, LPARAM lparam);
  bool OnEraseBackground(HDC dc);
  void OnSystemColorChange();
  void OnDpiChanged(WPARAM wparam, LPARAM lparam);
  bool OnGetDpiScaledSize(WPARAM wparam, LPARAM lparam) const;
  // False when the window is not to close yet.
  bool OnClose();
  // A close asked for while the window was disabled comes once it is
  // enabled again.
  void OnEnable(bool enabled);
  void OnDestroy();

  void RunClick(ui::ClickAction action);
  // What the name box tells: the name as it is said, once it changed; the
  // name full, when typing stopped at the limit.
  void OnNameBoxNotice(int code);
  // Tells screen readers `status`, through the live region made at the first.
  void TellStatus(const std::u16string& status) noexcept;
  // Names the controls for screen readers, but for the one the focus lands
  // on first, which is named before the window is shown. Done once, when
  // the shown window has been painted and nothing else waits, or before the
  // first key or click, whichever comes first.
  void FinishNaming();
  // Lays the made controls out anew with `resources` and keeps them; cannot
  // fail.
  void ApplyDpi(DpiResources resources);
  // Gives the window its icons from `resources` and keeps them all, letting
  // the ones they replace go.
  void KeepDpiResources(DpiResources resources);
  // Reads the system's colours again and repaints if they changed.
  void FollowSystemColors();

  // Runs a message handler's work; a failure is reported once the message
  // is done, with `afterwards`, and false returned. Nothing leaves it.
  template <typename Work>
  bool Guarded(std::string_view afterwards, Work&& work) noexcept;
  // The same for drawing, whose failures are told once, not at every paint.
  template <typename Work>
  bool GuardedDrawing(Work&& work) noexcept;

  std::optional<ui::ControlId> ControlOf(HWND window) const {
    return win32::ControlOf(controls_, window_, window);
  }

  const GdiObjects& gdi_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  std::array<HWND, ui::kControlCount> controls_{};
  FocusKeeper focus_{controls_};
  // Set while the destructor closes the window, which then ends no loop.
  bool closing_from_destructor_ = false;
  // Set when a close was asked for while a failure was being told.
  bool close_when_enabled_ = false;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Brushes> brushes_;
  UniqueBitmap legend_;
  WindowIcons icons_;
  std::function<bool()> high_contrast_query_ = &SystemHighContrastOn;
  ui::SystemPalette system_colors_ = ReadSystemPalette(SystemHighContrastOn());
  // The controls' names for screen readers, given when the window is first
  // shown (FinishNaming); none when they could not be given.
  enum class Naming { NotStarted, Pending, Done };
  Naming naming_ = Naming::NotStarted;
  std::unique_ptr<AccessibleNames> accessible_names_;
  std::optional<StatusTeller> status_;
  LaterReport later_report_;
};

// Runs the window's message loop until it is closed; the exit code.
int RunMessageLoop(MainWindow& window);

}  // namespace kestrune::win32
