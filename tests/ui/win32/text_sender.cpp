// Another program writing into the program's window: it sends WM_SETTEXT of
// UNITS letters "x" to the name box (or, with "readme", to the read-me box)
// of the program's main window, and prints the send's outcome and
// what the name box holds afterwards:
//   sent UNITS: answered RESULT | unanswered ERROR
//   name: TEXT (as UTF-16 units in hexadecimal)
// Exits 0 when the window still answers after the send, else 1.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Boxes {
  HWND name = nullptr;
  HWND readme = nullptr;
};

// The window's two edit controls that are not the chooser's: the read-me
// box is the one of many lines.
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t kind[16] = {};
  wchar_t parent_kind[16] = {};
  GetClassNameW(window, kind, 16);
  GetClassNameW(GetParent(window), parent_kind, 16);
  if (lstrcmpiW(kind, L"Edit") != 0 || lstrcmpiW(parent_kind, L"ComboBox") == 0) return TRUE;
  Boxes& boxes = *reinterpret_cast<Boxes*>(found);
  ((GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0 ? boxes.readme : boxes.name) = window;
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const HWND main = FindWindowW(L"KestruneColorNameMaker", nullptr);
  if (main == nullptr) {
    std::printf("no window\n");
    return 1;
  }
  Boxes boxes;
  EnumChildWindows(main, FindBox, reinterpret_cast<LPARAM>(&boxes));
  const HWND target = argc > 2 && lstrcmpW(argv[2], L"readme") == 0 ? boxes.readme : boxes.name;
  if (target == nullptr || boxes.name == nullptr) {
    std::printf("no box\n");
    return 1;
  }

  const std::size_t units = std::wcstoul(argv[1], nullptr, 10);
  {
    const std::wstring text(units, L'x');
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 10000,
                            &result) != 0)
      std::printf("sent %zu: answered %lu\n", units, static_cast<unsigned long>(result));
    else
      std::printf("sent %zu: unanswered %lu\n", units, GetLastError());
  }

  wchar_t name[64] = {};
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(boxes.name, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(name), SMTO_NORMAL, 5000,
                          &length) == 0) {
    std::printf("no answer\n");
    return 1;
  }
  std::printf("name:");
  for (DWORD_PTR i = 0; i < length; ++i) std::printf(" %04x", static_cast<unsigned>(name[i]));
  std::printf("\n");
  return 0;
}
