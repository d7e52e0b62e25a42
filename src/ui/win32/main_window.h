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

#include "control_styles.h"
#include "form_description.h"
#include "gdi_object.h"
#include "system_functions.h"
#include "gdi_objects.h"
#include "unique_icon.h"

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
  // The command id a control's notifications carry; never IDOK or IDCANCEL.
  static int CommandId(ui::ControlId id) { return kFirstCommandId + static_cast<int>(id); }

  // Keyboard handling for the message loop: Tab moves by tab index, Enter
  // and Escape click nothing. True when the message was consumed.
  bool PreTranslateMessage(MSG& message);

  // Where the window learns whether high contrast is on: the system's
  // setting, unless a test stands in for it where the system cannot switch
  // it (Wine). The window follows the answer at once.
  void SetHighContrastQuery(std::function<bool()> query);

 private:
  static constexpr int kFirstCommandId = 100;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                    DWORD_PTR main_window);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // What the window draws with at one resolution. All of it is made before
  // any is used, so that a change of resolution happens whole or not at all.
  struct DpiResources {
    int dpi;
    std::unique_ptr<ControlStyles> styles;
    UniqueBitmap legend;
    // None at the system's resolution, where the window class's serve.
    UniqueIcon big_icon;    // title bar and Alt+Tab
    UniqueIcon small_icon;  // title bar and taskbar
  };

  // Makes each control at its place at `resources`' resolution, gives it
  // its font and then its content, once each.
  void CreateControls(HINSTANCE instance, const DpiResources& resources);
  // Throws PlatformError naming what could not be made.
  DpiResources MakeDpiResources(int dpi) const;
  // Lays the made controls out anew with `resources` and keeps them; cannot
  // fail.
  void ApplyDpi(DpiResources resources);
  // Gives the window its icons from `resources` and keeps them all, letting
  // the ones they replace go.
  void KeepDpiResources(DpiResources resources);
  // Makes the closed combo box `height` tall and its open list show
  // ui::kChooserVisibleRows rows, changing only what differs.
  void FitComboBox(HWND combo, int height);
  // Shows the legend in the picture control, which keeps its place's size.
  static void ShowLegend(HWND picture, HBITMAP legend, const ui::PixelRect& place);
  void RememberFocus();
  // Gives the focus to `preferred` if it is a control that can take it, else
  // to the one remembered, else to the first tab stop.
  void RestoreFocus(HWND preferred);
  void OnCommand(int id, int code);
  void RunClick(ui::ClickAction action);
  LRESULT OnControlColor(UINT message, WPARAM wparam, LPARAM lparam);
  void OnDpiChanged(int dpi, const RECT& suggested);
  // Reads the system's colours again and repaints if they changed.
  void FollowSystemColors();
  // Fills with `color`, or with the system's face colour when none.
  void PaintBackground(HDC dc, HWND window, std::optional<Rgb> color);

  // Runs a message handler's work; a failure is reported once the message
  // is done, with `afterwards`, and false returned. Nothing leaves it.
  template <typename Work>
  bool Guarded(std::string_view afterwards, Work&& work) noexcept;
  // The same for drawing, whose failures are told once, not at every paint.
  template <typename Work>
  bool GuardedDrawing(Work&& work) noexcept;
  // Shows `text` in a message box after the message being handled (never
  // from inside painting or a change of resolution). A failure of drawing is
  // told once until the window is laid out anew.
  void ReportLater(std::string text, bool drawing) noexcept;
  void ShowPendingReport();

  std::optional<ui::ControlId> ControlOf(HWND window) const;
  void MoveFocusByTabIndex(bool backwards);

  const GdiObjects& gdi_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  std::array<HWND, ui::kControlCount> controls_{};
  // The control that had the focus when the window was last deactivated or
  // minimised.
  HWND focus_to_restore_ = nullptr;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;
  // Set while the destructor closes the window, which then ends no loop.
  bool closing_from_destructor_ = false;
  std::unique_ptr<ControlStyles> styles_;
  UniqueBitmap legend_;
  UniqueIcon big_icon_;
  UniqueIcon small_icon_;
  std::function<bool()> high_contrast_query_ = &SystemHighContrastOn;
  ui::SystemPalette system_colors_ = ReadSystemPalette(SystemHighContrastOn());
  // The controls' names for screen readers, given when the window is first
  // shown; none when they could not be given.
  bool named_for_screen_readers_ = false;
  std::unique_ptr<AccessibleNames> accessible_names_;
  std::optional<std::string> pending_report_;
  bool drawing_failure_told_ = false;
};

// Runs the window's message loop until it is closed; the exit code.
int RunMessageLoop(MainWindow& window);

}  // namespace kestrune::win32
