#include "main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "click_actions.h"
#include "clipboard.h"
#include "color_table.h"
#include "control_classes.h"
#include "control_colors.h"
#include "error_report.h"
#include "failure_report.h"
#include "legend_bitmap.h"
#include "name_box.h"
#include "name_controls.h"
#include "readme_text.h"
#include "resource_ids.h"
#include "shell_rules.h"
#include "system_functions.h"
#include "twips.h"
#include "win32_error.h"

namespace kestrune::win32 {
namespace {

using ui::ControlId;
using ui::ControlKind;

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = 0;

// WM_GETDPISCALEDSIZE (Windows 10 1703), which the headers hide when they
// are set for older systems.
constexpr UINT kGetDpiScaledSize = 0x02E4;

// Posted to the window to show a failure once the message that met it is done.
constexpr UINT kShowReportMessage = WM_APP + 1;

// What the user is told a failure leaves behind, besides the name operations'.
constexpr std::string_view kAfterFailedDpiChange =
    "The window keeps the size, the fonts and the picture it had.";
constexpr std::string_view kAfterFailedDrawing =
    "Parts of the window may be drawn in the system's colours. The name in the box is not affected.";

// The program icon in the size Windows shows it at `dpi`: the system's
// size for icons (`metric`), scaled from the system's resolution.
UniqueIcon LoadProgramIcon(HINSTANCE instance, int metric, int dpi) {
  const int size = MulDiv(GetSystemMetrics(metric), dpi, DpiOfSystem());
  UniqueIcon icon(
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, size, size, 0)));
  if (!icon) ThrowLastError("Could not load the program icon in " + std::to_string(size) + " pixels");
  return icon;
}

SIZE WindowSizeFor(int dpi) {
  const auto& form = ui::MainForm();
  RECT rect{0, 0, ui::TwipsToPixels(form.client_width, dpi), ui::TwipsToPixels(form.client_height, dpi)};
  AdjustWindowRectForDpi(rect, kWindowStyle, kWindowExStyle, dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC window_proc) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = MainWindow::kClassName;
  window_class.hIcon =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  window_class.hIconSm =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    ThrowLastError("Could not register the main window's class");
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const GdiObjects& gdi) : gdi_(gdi), instance_(instance) {
  RegisterWindowClass(instance, &WindowProc);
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
    DpiResources resources = MakeDpiResources(dpi);
    CreateControls(instance, resources);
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
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
  // Named once the window is on the screen (starting COM takes Wine tens of
  // milliseconds), and before the focus lands, when a screen reader asks.
  if (!named_for_screen_readers_) {
    named_for_screen_readers_ = true;
    accessible_names_ = NameControlsForScreenReaders(controls_, instance_, window_);
  }
  SetFocus(Control(ui::TabStops().front()));
}

void MainWindow::CreateControls(HINSTANCE instance, const DpiResources& resources) {
  // Each new child goes below its earlier siblings, so creating the controls
  // in their stacking order stacks them as described.
  for (const auto& c : ui::MainForm().controls) {
    const ControlClass kind = ClassFor(c);
    const HWND parent = c.parent ? Control(*c.parent) : window_;
    const ui::PixelRect place = ui::ToPixels(c.twips, resources.dpi);
    const HFONT font = resources.styles->FontFor(c.font);
    // Content that is laid out (the read-me text, the chooser's) comes once
    // the control has its font; a caption is only kept until it is drawn.
    const bool text_later = c.content != ui::Content::None;
    const HWND control =
        CreateWindowExW(kind.ex_style, kind.name, text_later ? L"" : ToWide(c.text).c_str(), kind.style,
                        place.left, place.top, place.width, place.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandId(c.id))), instance, nullptr);
    if (control == nullptr) ThrowLastError("Could not create the control " + std::string(c.name));
    controls_[static_cast<std::size_t>(c.id)] = control;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    if (c.kind == ControlKind::Frame)
      SetWindowSubclass(control, &MainWindow::FrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
    if (c.kind == ControlKind::ComboBox) FitComboBox(control, place.height);
    if (c.max_length != 0) {
      // The box for the name: the edit control's limit stops plain typing,
      // the name box's own behaviour keeps every other way in whole.
      SendMessageW(control, EM_SETLIMITTEXT, c.max_length, 0);
      AttachNameBoxBehaviour(control);
    }
    switch (c.content) {
      case ui::Content::ReadMeText: SetWindowTextW(control, ToWide(ui::ReadMeText()).c_str()); break;
      case ui::Content::ColorLabels:
        for (const auto& entry : ColorTable())
          SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(entry.label).c_str()));
        // The initial text shown as the picked entry, so that the arrow keys
        // and the list start from there.
        if (const auto initial = ui::InitialChoice(c)) SendMessageW(control, CB_SETCURSEL, *initial, 0);
        SetWindowTextW(control, ToWide(c.text).c_str());
        break;
      case ui::Content::ColorLegend: ShowLegend(control, resources.legend.get(), place); break;
      case ui::Content::None: break;
    }
  }
}

MainWindow::DpiResources MainWindow::MakeDpiResources(int dpi) const {
  DpiResources resources{
      dpi, std::make_unique<ControlStyles>(dpi, gdi_), MakeLegendBitmap(dpi, gdi_), {}, {}};
  // At the system's resolution the window class's icons are the ones the
  // window needs: none of its own is loaded or set.
  if (dpi != DpiOfSystem()) {
    resources.big_icon = LoadProgramIcon(instance_, SM_CXICON, dpi);
    resources.small_icon = LoadProgramIcon(instance_, SM_CXSMICON, dpi);
  }
  return resources;
}

void MainWindow::ApplyDpi(DpiResources resources) {
  const int dpi = resources.dpi;
  for (const auto& c : ui::MainForm().controls) {
    const HWND control = Control(c.id);
    const ui::PixelRect place = ui::ToPixels(c.twips, dpi);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(resources.styles->FontFor(c.font)), FALSE);
    SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.kind == ControlKind::ComboBox) FitComboBox(control, place.height);
    if (c.content == ui::Content::ColorLegend) ShowLegend(control, resources.legend.get(), place);
  }
  KeepDpiResources(std::move(resources));
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::KeepDpiResources(DpiResources resources) {
  // Without icons of its own (none given, or none any more) the window
  // shows its class's.
  if (resources.big_icon || big_icon_)
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(resources.big_icon.get()));
  if (resources.small_icon || small_icon_)
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(resources.small_icon.get()));
  // The old fonts, picture and icons go only now that nothing uses them.
  styles_ = std::move(resources.styles);
  legend_ = std::move(resources.legend);
  big_icon_ = std::move(resources.big_icon);
  small_icon_ = std::move(resources.small_icon);
  dpi_ = resources.dpi;
  drawing_failure_told_ = false;
}

void MainWindow::ShowLegend(HWND picture, HBITMAP legend, const ui::PixelRect& place) {
  SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(legend));
  // Some systems size a picture control to its new picture; it keeps the
  // described size, with the picture centred in it.
  RECT rect{};
  GetWindowRect(picture, &rect);
  if (rect.right - rect.left != place.width || rect.bottom - rect.top != place.height)
    SetWindowPos(picture, nullptr, 0, 0, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void MainWindow::FitComboBox(HWND combo, int height) {
  // The closed combo box's height follows its selection field: one request
  // for the field, measured from the box as it is, fits it where the system
  // makes the field as tall as it reports it. Wine makes it 2 pixels taller
  // than asked, so there a second request, measured again, follows. Nothing
  // more is asked once the box has its height.
  auto request = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int round = 0; round < 4; ++round) {
    RECT rect{};
    GetWindowRect(combo, &rect);
    const int difference = height - (rect.bottom - rect.top);
    if (difference == 0 || request + difference <= 0) break;
    request += difference;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
  }
  // The open list shows so many rows: Common Controls 6 counts them
  // (CB_SETMINVISIBLE); older ones take the window's height, which for a
  // drop-down combo box includes its list (the box keeps its own height).
  SendMessageW(combo, CB_SETMINVISIBLE, ui::kChooserVisibleRows, 0);
  const auto row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  RECT closed{};
  GetWindowRect(combo, &closed);
  const int list = ui::kChooserVisibleRows * row + 2 * GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left, closed.bottom - closed.top + list,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void MainWindow::RememberFocus() {
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(window_, focus)) focus_to_restore_ = focus;
}

void MainWindow::RestoreFocus(HWND preferred) {
  const auto usable = [this](HWND w) {
    return w != nullptr && IsChild(window_, w) && IsWindowVisible(w) && IsWindowEnabled(w);
  };
  const HWND target = usable(preferred)           ? preferred
                      : usable(focus_to_restore_) ? focus_to_restore_
                                                  : Control(ui::TabStops().front());
  SetFocus(target);
}

void MainWindow::OnCommand(int id, int code) {
  // Enter and Escape arrive as IDOK and IDCANCEL; no control uses those ids,
  // so they fall through here and click nothing.
  if (code != BN_CLICKED) return;
  for (const auto& c : ui::MainForm().controls)
    if (id == CommandId(c.id)) RunClick(c.click);
}

void MainWindow::RunClick(ui::ClickAction action) {
  // A failed step leaves the name as it was; the user is told and goes on.
  ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        ColorChooser chooser(Control(ControlId::ColorChooser));
        NameBox name_box(Control(ControlId::NameBox));
        Clipboard clipboard(window_);
        ui::RunClickAction(action, {chooser, name_box, clipboard});
      },
      [this](const std::string& text) { ShowError(window_, text); });
}

std::optional<ControlId> MainWindow::ControlOf(HWND window) const {
  // Climb from a control's inner window (a combo box's edit field or list)
  // to the described control that holds it.
  for (HWND w = window; w != nullptr && w != window_; w = GetAncestor(w, GA_PARENT)) {
    const auto found = std::ranges::find(controls_, w);
    if (found != controls_.end()) return static_cast<ControlId>(found - controls_.begin());
  }
  const HWND combo = Control(ControlId::ColorChooser);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(combo, &info) && info.hwndList == window) return ControlId::ColorChooser;
  return std::nullopt;
}

LRESULT MainWindow::OnControlColor(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto id = ControlOf(reinterpret_cast<HWND>(lparam));
  if (!id) return 0;
  const ui::ControlColors colors = ui::ColorsOf(ui::Describe(*id), system_colors_);
  if (!colors.background && !colors.text) return 0;  // the system's own colours
  const auto dc = reinterpret_cast<HDC>(wparam);
  // Where only the text is set, the system's colouring gives the rest.
  const LRESULT brush = colors.background ? reinterpret_cast<LRESULT>(styles_->BrushFor(*colors.background))
                                          : DefWindowProcW(window_, message, wparam, lparam);
  if (colors.background) SetBkColor(dc, ToColorRef(*colors.background));
  if (colors.text) SetTextColor(dc, ToColorRef(*colors.text));
  return brush;
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  // Nothing changes until everything for the new resolution exists; if some
  // of it cannot be made, the window stays as it was, size included.
  std::optional<DpiResources> resources;
  if (!Guarded(kAfterFailedDpiChange, [&] { resources.emplace(MakeDpiResources(dpi)); })) return;
  ApplyDpi(std::move(*resources));
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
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
  return ui::RunReportingFailure(afterwards, std::forward<Work>(work),
                                 [this](std::string text) { ReportLater(std::move(text), false); });
}

template <typename Work>
bool MainWindow::GuardedDrawing(Work&& work) noexcept {
  return ui::RunReportingFailure(kAfterFailedDrawing, std::forward<Work>(work),
                                 [this](std::string text) { ReportLater(std::move(text), true); });
}

void MainWindow::ReportLater(std::string text, bool drawing) noexcept {
  if (drawing && drawing_failure_told_) return;
  if (pending_report_) return;  // the first failure is the one to tell
  try {
    pending_report_ = std::move(text);
  } catch (...) {
    return;
  }
  if (drawing) drawing_failure_told_ = true;
  PostMessageW(window_, kShowReportMessage, 0, 0);
}

void MainWindow::ShowPendingReport() {
  if (!pending_report_) return;
  const std::string text = std::move(*pending_report_);
  pending_report_.reset();
  ShowError(window_, text);
}

void MainWindow::PaintBackground(HDC dc, HWND window, std::optional<Rgb> color) {
  RECT rect{};
  GetClientRect(window, &rect);
  const HBRUSH brush = !color    ? GetSysColorBrush(COLOR_BTNFACE)
                       : styles_ ? styles_->BrushFor(*color)
                                 : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(dc, &rect, brush);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: OnCommand(LOWORD(wparam), HIWORD(wparam)); return 0;
    // As a dialog does: the focus leaves with the window (deactivated or
    // minimised) and comes back with it, to the control that had it, so that
    // typing goes on where it was.
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE)
        RememberFocus();
      else if (HIWORD(wparam) == 0)
        RestoreFocus(nullptr);
      return 0;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED) RememberFocus();
      break;
    // The window itself takes no typing: its focus goes on to a control,
    // first to the one that has just lost it.
    case WM_SETFOCUS: RestoreFocus(reinterpret_cast<HWND>(wparam)); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      // Without a brush of its own the control takes the system's colours.
      if (!styles_) break;
      LRESULT brush = 0;
      GuardedDrawing([&] { brush = OnControlColor(message, wparam, lparam); });
      if (brush != 0) return brush;
      break;
    }
    case WM_ERASEBKGND:
      if (GuardedDrawing([&] {
            PaintBackground(reinterpret_cast<HDC>(wparam), window_, ui::FormBackground(system_colors_));
          }))
        return 1;
      break;
    case kShowReportMessage: ShowPendingReport(); return 0;
    case WM_SYSCOLORCHANGE:
      // The common controls learn of new colours only from their parent.
      for (const HWND control : controls_) SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
      FollowSystemColors();
      return 0;
    case WM_SETTINGCHANGE:
      // High contrast turned on or off comes as a change of setting.
      FollowSystemColors();
      break;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam)); return 0;
    case kGetDpiScaledSize:
      // Before a move to a screen of another resolution Windows asks what
      // size the window will take there: the size its layout in twips
      // gives, which a scaling of the present size can miss by a pixel.
      *reinterpret_cast<SIZE*>(lparam) = WindowSizeFor(static_cast<int>(wparam));
      return TRUE;
    case WM_DESTROY:
      // The controls still stand: their annotations go before they do.
      accessible_names_.reset();
      // Closing the window ends the program.
      if (!closing_from_destructor_) PostQuitMessage(0);
      return 0;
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
      if (const auto id = self->ControlOf(frame)) {
        const auto paint = [&] {
          self->PaintBackground(reinterpret_cast<HDC>(wparam), frame,
                                ui::ColorsOf(ui::Describe(*id), self->system_colors_).background);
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
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
    MoveFocusByTabIndex(GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  return IsDialogMessageW(window_, &message) != FALSE;
}

void MainWindow::MoveFocusByTabIndex(bool backwards) {
  const ControlId next = ui::NextTabStop(ControlOf(GetFocus()), backwards);
  const HWND target = Control(next);
  SetFocus(target);
  // As in a dialog, a text field reached by Tab has its text selected.
  const auto kind = ui::Describe(next).kind;
  if (kind == ControlKind::TextBox) SendMessageW(target, EM_SETSEL, 0, -1);
  if (kind == ControlKind::ComboBox) SendMessageW(target, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

int RunMessageLoop(MainWindow& window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace kestrune::win32
