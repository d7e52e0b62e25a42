// The program's direct peer in the start-up benchmark: the same window and
// the same 11 controls (classes, styles, fonts, texts, places, colours, the
// chooser's 30 entries, the legend picture, the manifest), written out by
// hand as plainly as Win32 allows, at 96 dots per inch. What it costs to
// start is what those controls cost; the program is measured against it. It
// has none of the program's own work: no icons, no names for screen readers,
// no DPI or high-contrast handling, no name box rules, no error reports.
// Ends once painted.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "core/color_table.h"
#include "core/legend_image.h"
#include "core/name_limit.h"
#include "first_paint_probe.h"
#include "ui/readme_text.h"

namespace {

// The controls whose colours are not the window's grey, by their ids.
enum : int { kNameBox = 1, kChooser, kReadMe };

struct Brushes {
  HBRUSH grey = CreateSolidBrush(RGB(224, 224, 224));
  HBRUSH dark = CreateSolidBrush(RGB(64, 64, 64));
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
};

// The colours of a control, as the window is asked for them: the name box
// and the chooser (and its field) dark with white text, the read-me box
// white, the rest on the window's grey.
LRESULT ColorControl(const Brushes& brushes, UINT message, HDC dc, HWND control) {
  int id = GetDlgCtrlID(control);
  if (GetDlgCtrlID(GetParent(control)) == kChooser) id = kChooser;
  if (id == kNameBox || id == kChooser) {
    SetBkColor(dc, RGB(64, 64, 64));
    SetTextColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(brushes.dark);
  }
  if (id == kReadMe) {
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(brushes.white);
  }
  SetBkColor(dc, RGB(224, 224, 224));
  if (message != WM_CTLCOLORBTN) SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(brushes.grey);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return ColorControl(*reinterpret_cast<const Brushes*>(GetWindowLongPtrW(window, GWLP_USERDATA)),
                          message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

// A frame fills its own background (the window clips its children) and
// passes its controls' colour questions on to the window. Wine's group box
// leaves its font selected in a themed button's device context when it
// paints the button's background there: the context goes back as it came.
LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR grey) {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: return SendMessageW(GetParent(frame), message, wparam, lparam);
    case WM_ERASEBKGND: {
      RECT rect{};
      GetClientRect(frame, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, reinterpret_cast<HBRUSH>(grey));
      return 1;
    }
    case WM_PRINTCLIENT: {
      const int saved = SaveDC(reinterpret_cast<HDC>(wparam));
      const LRESULT result = DefSubclassProc(frame, message, wparam, lparam);
      RestoreDC(reinterpret_cast<HDC>(wparam), saved);
      return result;
    }
    default: return DefSubclassProc(frame, message, wparam, lparam);
  }
}

std::wstring Wide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

HFONT MakeFont(const wchar_t* face, int weight, bool italic) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW description{};
  description.lfHeight = -MulDiv(825, dpi, 7200);  // 8.25 points
  description.lfWeight = weight;
  description.lfItalic = italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpyW(description.lfFaceName, face);
  return CreateFontIndirectW(&description);
}

// The core's legend picture as a bitmap, one pixel for each of its pixels.
HBITMAP MakeLegend() {
  const kestrune::Image legend = kestrune::DrawColorLegend();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = legend.width;
  info.bmiHeader.biHeight = -legend.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const int stride = (legend.width * 3 + 3) & ~3;
  for (int y = 0; y < legend.height; ++y) {
    auto* out = static_cast<unsigned char*>(bits) + y * stride;
    for (int x = 0; x < legend.width; ++x) {
      const kestrune::Rgb pixel = legend.At(x, y);
      *out++ = pixel.b;
      *out++ = pixel.g;
      *out++ = pixel.r;
    }
  }
  return bitmap;
}

HWND Make(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style, int left, int top,
          int width, int height, HWND parent, HFONT font, int id = 0) {
  HWND control = CreateWindowExW(
      ex_style, class_name, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, left, top, width, height,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HWND MakeFrame(const wchar_t* text, int left, int top, int width, int height, HWND window, HFONT font,
               const Brushes& brushes) {
  HWND frame = Make(L"BUTTON", text, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, left, top, width,
                    height, window, font);
  SetWindowSubclass(frame, FrameProc, 0, reinterpret_cast<DWORD_PTR>(brushes.grey));
  return frame;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  INITCOMMONCONTROLSEX common_controls{sizeof common_controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  const Brushes brushes;
  window_class.hbrBackground = brushes.grey;
  window_class.lpszClassName = L"PeerWindow";
  RegisterClassExW(&window_class);
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame{0, 0, 465, 278};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  HWND window = CreateWindowExW(0, L"PeerWindow", L"Kestrune [~] Color Name Maker", kStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, instance, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&brushes));

  const HFONT verdana_bold_italic = MakeFont(L"Verdana", FW_BOLD, true);
  const HFONT arial = MakeFont(L"Arial", FW_NORMAL, false);
  const HFONT arial_bold = MakeFont(L"Arial", FW_BOLD, false);
  const auto system_font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

  // Made top first: each new child goes below its earlier siblings.
  HWND readme_frame = MakeFrame(L"ReadMe.txt", 8, 104, 321, 169, window, verdana_bold_italic, brushes);
  HWND readme = Make(L"EDIT", L"", ES_MULTILINE | ES_READONLY | WS_DISABLED, WS_EX_CLIENTEDGE, 8, 16, 305,
                     145, readme_frame, arial, kReadMe);
  SetWindowTextW(readme, Wide(kestrune::ui::ReadMeText()).c_str());

  HWND legend_frame = MakeFrame(L"Colors", 336, 8, 121, 265, window, verdana_bold_italic, brushes);
  HWND legend =
      Make(L"STATIC", L"", SS_BITMAP | SS_CENTERIMAGE, 0, 8, 16, 109, 243, legend_frame, system_font);
  SendMessageW(legend, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(MakeLegend()));

  HWND chooser_frame = MakeFrame(L"", 16, 48, 185, 49, window, system_font, brushes);
  Make(L"BUTTON", L"Add", BS_PUSHBUTTON | WS_TABSTOP, 0, 136, 16, 41, 21, chooser_frame, arial);
  // The height given is the box's with its open list of 10 rows. Its field's
  // height asked anew, as it is, makes the closed box 2 pixels taller under
  // Wine, 22 pixels, as the program makes it there.
  HWND chooser = Make(L"COMBOBOX", L"", WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP, 0, 8, 16,
                      121, 22 + 10 * 14 + 2, chooser_frame, arial_bold, kChooser);
  SendMessageW(chooser, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               SendMessageW(chooser, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (const auto& entry : kestrune::ColorTable())
    SendMessageW(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry.label).c_str()));
  SendMessageW(chooser, CB_SETCURSEL, 0, 0);

  HWND name_frame = MakeFrame(L"Enter Your Name", 8, 8, 321, 65, window, verdana_bold_italic, brushes);
  Make(L"BUTTON", L"Copy  Name", BS_PUSHBUTTON | WS_TABSTOP, 0, 200, 40, 113, 21, name_frame, system_font);
  HWND name_box = Make(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 8, 16, 305, 19,
                       name_frame, arial_bold, kNameBox);
  SendMessageW(name_box, EM_SETLIMITTEXT, kestrune::kNameMaxUnits, 0);

  Make(L"STATIC", L"Release: 11 - 06 - 2005", SS_LEFT | SS_NOPREFIX | WS_DISABLED, 0, 200, 80, 129, 17,
       window, arial_bold);

  kestrune::bench::FirstPaintProbe probe(window);
  ShowWindow(window, show_command);
  UpdateWindow(window);
  SetFocus(name_box);
  probe.DispatchUntilPainted([&](MSG& message) { return IsDialogMessageW(window, &message) != FALSE; });
  probe.ReportAndExit();
}
