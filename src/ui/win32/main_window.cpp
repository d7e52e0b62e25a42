#include "ui/win32/main_window.h"

#include <commctrl.h>

#include <utility>

#include "ui/click_actions.h"
#include "ui/failure_report.h"
#include "ui/shell_rules.h"
#include "ui/spoken_text.h"
#include "ui/twips.h"
#include "ui/win32/accessibility.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/legend.h"
#include "ui/win32/name_controls.h"
#include "ui/win32/painting.h"
#include "ui/win32/system_error.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

using ui::ControlId;

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = 0;

// The timer that names the controls once the window is on the screen.
constexpr UINT_PTR kNamingTimer = 1;

// A key or a mouse button: what can move the focus to another control.
bool CanMoveFocus(const MSG& message) {
  return (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
         (message.message > WM_MOUSEMOVE && message.message <= WM_MOUSELAST);
}

// What the user is told a failure leaves behind, besides the name operations'.
constexpr std::string_view kAfterFailedDpiChange =
    "The window keeps the size, the fonts and the picture it had.";
constexpr std::string_view kAfterFailedDrawing =
    "Parts of the window may be drawn in the system's colours. The name in the box is not affected.";

SIZE WindowSizeFor(int dpi) {
  const auto& form = ui::MainForm();
  RECT rect{0, 0, ui::TwipsToPixels(form.client_width, dpi), ui::TwipsToPixels(form.client_height, dpi)};
  AdjustWindowRectForDpi(rect, kWindowStyle, kWindowExStyle, dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const GdiObjects& gdi) : gdi_(gdi), instance_(instance) {
  RegisterWindowClass(instance, kClassName, &WindowProc);
  const auto& form = ui::MainForm();
  // Made hidden at its size for the system's resolution, which is the
  // screen's wherever there is one screen or one resolution; resized only
  // when the screen it opens on has another.
  const int expected_dpi = DpiOfSystem();
  const SIZE size = WindowSizeFor(expected_dpi);
  // WM_NCCREATE ties the window to this object and sets window_.
  if (CreateWindowExW(kWindowExStyle, kClassName, ToWide(form.title).c_str(), kWindowStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this) == nullptr)
    ThrowLastError("Could not create the main window");
  try {
    const int dpi = DpiOfWindow(window_);
    if (dpi != expected_dpi) {
      const SIZE scaled = WindowSizeFor(dpi);
      SetWindowPos(window_, nullptr, 0, 0, scaled.cx, scaled.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
    // Everything for that resolution first, so that each control is made
    // once, in place and in its font, before its content.
    DpiResources resources = MakeDpiResources(dpi, instance_, gdi_);
    CreateControls(window_, instance, {dpi, *resources.fonts, resources.legend.get()}, controls_,
                   &MainWindow::FrameProc, reinterpret_cast<DWORD_PTR>(this));
    KeepDpiResources(std::move(resources));
  } catch (...) {
    // No destructor runs for an object that was never made: the window,
    // which calls on this object, must not outlive it.
    closing_from_destructor_ = true;
    DestroyWindow(window_);
    throw;
  }
}

MainWindow::~MainWindow() {
  if (window_ == nullptr) return;
  closing_from_destructor_ = true;
  DestroyWindow(window_);
}

void MainWindow::Show(int show_command) {
  // Showing the window activates it, which puts the focus on the first tab
  // stop: that control is named first, so that a screen reader says its
  // name as the focus lands.
  const ControlId first = ui::TabStops().front();
  if (naming_ == Naming::NotStarted) {
    naming_ = Naming::Pending;
    Guarded(kAfterFailedNaming, [&] { AddNamingLabel(controls_, first, instance_); });
  }
  ShowWindow(window_, show_command);
  // Paints the window and its controls now, as UpdateWindow does.
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The other names take longer (starting COM takes Wine milliseconds) and
  // wait until the window is on the screen: a timer comes only once the
  // thread has nothing else to do, and the first key or click comes first
  // (PreTranslateMessage), before the focus can move.
  if (naming_ == Naming::Pending) SetTimer(window_, kNamingTimer, USER_TIMER_MINIMUM, nullptr);
  SetFocus(Control(first));
}

void MainWindow::FinishNaming() {
  if (naming_ != Naming::Pending) return;
  naming_ = Naming::Done;
  KillTimer(window_, kNamingTimer);
  accessible_names_ = NameControlsForScreenReaders(controls_, instance_, window_, ui::TabStops().front());
}

void MainWindow::ApplyDpi(DpiResources resources) {
  LayOutControls(controls_, {resources.dpi, *resources.fonts, resources.legend.get()});
  KeepDpiResources(std::move(resources));
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::KeepDpiResources(DpiResources resources) {
  ShowWindowIcons(window_, icons_, std::move(resources.icons));
  // The old fonts and picture go only now that nothing uses them.
  fonts_ = std::move(resources.fonts);
  brushes_ = std::move(resources.brushes);
  legend_ = std::move(resources.legend);
  later_report_.NewLayout();
}

void MainWindow::RunClick(ui::ClickAction action) {
  // A failed step leaves the name as it was; the user is told and goes on.
  // One that ran through tells its outcome.
  std::u16string status;
  ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        ColorChooser chooser(Control(ControlId::ColorChooser));
        NameBox name_box(Control(ControlId::NameBox));
        Clipboard clipboard(window_);
        const std::u16string chooser_text = chooser.ReadChooserText();
        const std::u16string before = name_box.ReadName();
        ui::RunClickAction(action, {chooser, name_box, clipboard});
        status = ui::StatusAfterClick(action, chooser_text, before, name_box.ReadName());
      },
      [this](const std::string& text) { ShowError(window_, text); });
  TellStatus(status);
}

void MainWindow::OnNameBoxNotice(int code) {
  if (code != EN_CHANGE && code != EN_MAXTEXT) return;
  try {
    const std::u16string name = ReadWindowText(Control(ControlId::NameBox));
    if (code == EN_MAXTEXT)
      TellStatus(ui::NameFullStatus(name));
    else if (accessible_names_)
      accessible_names_->DescribeName(Control(ControlId::NameBox), name);
  } catch (...) {
    // Nothing for screen readers this time; the name box is as it was.
  }
}

void MainWindow::TellStatus(const std::u16string& status) noexcept {
  if (status.empty()) return;
  if (!status_) status_.emplace(window_, instance_);
  status_->Tell(status);
}

void MainWindow::FollowSystemColors() {
  const ui::SystemPalette now = ReadSystemPalette(high_contrast_query_());
  if (now == system_colors_) return;
  system_colors_ = now;
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void MainWindow::SetHighContrastQuery(std::function<bool()> query) {
  high_contrast_query_ = std::move(query);
  FollowSystemColors();
}

template <typename Work>
bool MainWindow::Guarded(std::string_view afterwards, Work&& work) noexcept {
  return ui::RunReportingFailure(afterwards, std::forward<Work>(work), [this](std::string text) {
    later_report_.Keep(window_, std::move(text), false);
  });
}

template <typename Work>
bool MainWindow::GuardedDrawing(Work&& work) noexcept {
  return ui::RunReportingFailure(kAfterFailedDrawing, std::forward<Work>(work), [this](std::string text) {
    later_report_.Keep(window_, std::move(text), true);
  });
}

void MainWindow::OnCommand(int id, int code) {
  // Enter and Escape arrive as IDOK and IDCANCEL; no control uses those ids,
  // so they fall through here and click nothing.
  if (id == CommandId(ControlId::NameBox)) OnNameBoxNotice(code);
  if (code != BN_CLICKED) return;
  for (const auto& c : ui::MainForm().controls)
    if (id == CommandId(c.id)) RunClick(c.click);
}

void MainWindow::OnActivate(WPARAM wparam) {
  // As a dialog does: the focus leaves with the window and comes back with
  // it, to the control that had it, so that typing goes on where it was.
  if (LOWORD(wparam) == WA_INACTIVE)
    focus_.Remember(window_);
  else if (HIWORD(wparam) == 0)
    focus_.Restore(window_, nullptr);
}

std::optional<LRESULT> MainWindow::OnControlColor(UINT message, WPARAM wparam, LPARAM lparam) {
  // Without a brush of its own the control takes the system's colours.
  if (!brushes_) return std::nullopt;
  const auto id = ControlOf(reinterpret_cast<HWND>(lparam));
  if (!id) return std::nullopt;
  LRESULT brush = 0;
  GuardedDrawing([&] {
    brush = AnswerControlColor(*id, reinterpret_cast<HDC>(wparam), system_colors_, *brushes_,
                               [&] { return DefWindowProcW(window_, message, wparam, lparam); });
  });
  if (brush == 0) return std::nullopt;
  return brush;
}

bool MainWindow::OnEraseBackground(HDC dc) {
  if (!brushes_) return false;
  return GuardedDrawing([&] { PaintBackground(dc, window_, ui::FormBackground(system_colors_), *brushes_); });
}

void MainWindow::OnSystemColorChange() {
  // The common controls learn of new colours only from their parent.
  for (const HWND control : controls_) SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
  FollowSystemColors();
}

void MainWindow::OnDpiChanged(WPARAM wparam, LPARAM lparam) {
  // Any program can send this message. A resolution no screen can be set
  // to, or no rectangle to take, is no change: the window stays as it is.
  const int dpi = HIWORD(wparam);
  const auto* suggested = reinterpret_cast<const RECT*>(lparam);
  if (!ui::IsSettableDpi(dpi) || suggested == nullptr) return;
  const RECT place = *suggested;
  // Nothing changes until everything for the new resolution exists; if some
  // of it cannot be made, the window stays as it was, size included.
  std::optional<DpiResources> resources;
  if (!Guarded(kAfterFailedDpiChange, [&] { resources.emplace(MakeDpiResources(dpi, instance_, gdi_)); }))
    return;
  ApplyDpi(std::move(*resources));
  SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MainWindow::OnGetDpiScaledSize(WPARAM wparam, LPARAM lparam) const {
  // Before a move to a screen of another resolution Windows asks what size
  // the window will take there: the size its layout in twips gives, which a
  // scaling of the present size can miss by a pixel. Asked about a
  // resolution no screen has, or with nowhere to put the answer, it leaves
  // the size to Windows.
  auto* size = reinterpret_cast<SIZE*>(lparam);
  if (!ui::IsSettableDpi(static_cast<long long>(wparam)) || size == nullptr) return false;
  *size = WindowSizeFor(static_cast<int>(wparam));
  return true;
}

bool MainWindow::OnClose() {
  // A failure is told before the window goes. While one is being told (its
  // box disables the window) a close asked for by another program or the
  // taskbar waits for the user's answer; one waiting to be told is told now.
  if (!IsWindowEnabled(window_)) {
    close_when_enabled_ = true;
    return false;
  }
  later_report_.Show(window_);
  return true;
}

void MainWindow::OnEnable(bool enabled) {
  if (!enabled || !close_when_enabled_) return;
  close_when_enabled_ = false;
  PostMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindow::OnDestroy() {
  // The controls still stand: their annotations go before they do.
  accessible_names_.reset();
  status_.reset();
  // Closing the window ends the program.
  if (!closing_from_destructor_) PostQuitMessage(0);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: OnCommand(LOWORD(wparam), HIWORD(wparam)); return 0;
    case WM_ACTIVATE: OnActivate(wparam); return 0;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED) focus_.Remember(window_);
      break;
    // The window itself takes no typing: its focus goes on to a control,
    // first to the one that has just lost it.
    case WM_SETFOCUS: focus_.Restore(window_, reinterpret_cast<HWND>(wparam)); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (const auto brush = OnControlColor(message, wparam, lparam)) return *brush;
      break;
    case WM_ERASEBKGND:
      if (OnEraseBackground(reinterpret_cast<HDC>(wparam))) return 1;
      break;
    case LaterReport::kShowMessage: later_report_.Show(window_); return 0;
    case WM_TIMER:
      if (wparam != kNamingTimer) break;
      FinishNaming();
      return 0;
    case WM_SYSCOLORCHANGE: OnSystemColorChange(); return 0;
    // High contrast turned on or off comes as a change of setting.
    case WM_SETTINGCHANGE: FollowSystemColors(); break;
    case WM_DPICHANGED: OnDpiChanged(wparam, lparam); return 0;
    case kGetDpiScaledSize: return OnGetDpiScaledSize(wparam, lparam) ? TRUE : FALSE;
    case WM_CLOSE:
      if (!OnClose()) return 0;
      break;
    case WM_ENABLE: OnEnable(wparam != FALSE); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_NCDESTROY: {
      const LRESULT result = DefWindowProcW(window_, message, wparam, lparam);
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      return result;
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // The handlers that can fail meet their failures themselves; this is the
  // last stop before USER32's frames, which no exception can pass.
  LRESULT result = 0;
  if (!self->Guarded(ui::kAfterFailedOperation,
                     [&] { result = self->HandleMessage(message, wparam, lparam); }))
    return DefWindowProcW(window, message, wparam, lparam);
  return result;
}

LRESULT CALLBACK MainWindow::FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                       DWORD_PTR main_window) {
  // A frame holds controls, so their notifications and colour questions come
  // to it: pass them on to the window. It also fills its own background, as
  // it may stand over another frame.
  auto* self = reinterpret_cast<MainWindow*>(main_window);
  switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: return SendMessageW(self->window_, message, wparam, lparam);
    case WM_ERASEBKGND:
      if (const auto id = self->ControlOf(frame); id && self->brushes_) {
        const auto paint = [&] {
          PaintBackground(reinterpret_cast<HDC>(wparam), frame,
                          ui::ColorsOf(ui::Describe(*id), self->system_colors_).background, *self->brushes_);
        };
        if (self->GuardedDrawing(paint)) return 1;
      }
      break;
    case WM_PRINTCLIENT: {
      // A themed push button has its frame paint the background behind it
      // into the button's own device context (DrawThemeParentBackground).
      // Wine's group box leaves its font selected there, and the button then
      // draws its caption in it; the context goes back as it came, which
      // changes nothing where the button selects its font again (Windows).
      const auto dc = reinterpret_cast<HDC>(wparam);
      const int saved = SaveDC(dc);
      const LRESULT result = DefSubclassProc(frame, message, wparam, lparam);
      if (saved != 0) RestoreDC(dc, saved);
      return result;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(frame, &MainWindow::FrameProc, 0); break;
    default: break;
  }
  return DefSubclassProc(frame, message, wparam, lparam);
}

bool MainWindow::PreTranslateMessage(MSG& message) {
  if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  if (naming_ == Naming::Pending && CanMoveFocus(message)) FinishNaming();
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
    focus_.MoveByTabIndex(window_, GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  return IsDialogMessageW(window_, &message) != FALSE;
}

// GetMessage fails when a message sent from another program cannot be
// handed to the window: Wine copies the message's data (a WM_SETTEXT's
// text) onto this thread's stack, and a text larger than the stack fails
// there, before any window procedure. Such a message is answered as
// refused and the loop goes on with the name untouched; any other failure
// ends the loop.
int RunMessageLoop(MainWindow& window) {
  MSG message{};
  for (BOOL got; (got = GetMessageW(&message, nullptr, 0, 0)) != 0;) {
    if (got < 0) {
      if (!InSendMessage()) return 1;
      ReplyMessage(FALSE);
      continue;
    }
    if (window.PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace kestrune::win32
