/*
 * Drives the real main window from the test's thread and observes it from others. Keys, text and
 * clicks go into the system's input queue, and nothing happens to the window until Pump takes the
 * resulting messages out, so the fixture's methods send first and pump after. The message-box
 * watchers poll on threads of their own, since a modal box holds up the test's thread; they share
 * atomics with it and are joined before they go. The rest reads back what a test compares: pixels,
 * texts, the clipboard and the memory of the process.
 */
#include "window_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::win32::testing {

// Builds the whole stroke first and hands it over in one SendInput call, so no other input can
// fall between the modifier and the key. With VK_SHIFT that is four events: shift down, key down,
// key up, shift up; without a modifier, two.
void SendKey(WORD key, WORD modifier) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (modifier != 0) add(modifier, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (modifier != 0) add(modifier, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Pump(MainWindow& window, DWORD milliseconds) {
  // The end may wrap past zero, which the signed difference in the loop's condition allows for:
  // from 0xFFFFFFF0, 100 ms later is 0x54, and the difference still comes out as 100.
  const DWORD end = GetTickCount() + milliseconds;
  MSG message{};
  do {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT is dropped, so a test that closes the window still gets its full pumping time.
      if (message.message == WM_QUIT) continue;
      // The window sees each message first, as in a real message loop; what it takes must not be
      // dispatched a second time.
      if (window.PreTranslateMessage(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // Sleeps until a message comes, but at most 10 ms, so the loop neither spins nor runs far past
    // its end.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The length asked for beforehand can be more than the text really has, so the string is cut to
  // the number of units copied.
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

RECT ClientRectOf(HWND main, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // A RECT is laid out as two POINTs, so both corners are mapped from the screen in one call.
  MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Image CaptureDc(HDC dc, const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  const HDC memory = CreateCompatibleDC(dc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top down, the order in which the loop below
  // reads them.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, dc, r.left, r.top, SRCCOPY);
  // GDI may batch its drawing; the bits may be read only after the flush.
  GdiFlush();
  Image image(width, height, {});
  const auto* pixels = static_cast<const unsigned char*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows of 32-bit pixels need no padding, so the offset is plain: in a picture 10 wide, pixel
      // (2, 1) starts at byte (1 * 10 + 2) * 4 = 48. Each pixel is stored blue, green, red.
      const unsigned char* p =
          pixels +
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      image.Set(x, y, {p[2], p[1], p[0]});
    }
  // The bitmap has to leave the memory context before it can be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return image;
}

Image CaptureScreen(const RECT& r) {
  const HDC screen = GetDC(nullptr);
  Image image = CaptureDc(screen, r);
  ReleaseDC(nullptr, screen);
  return image;
}

// Takes what the screen shows in the window's place, so anything lying over the window is in the
// picture too.
Image CaptureScreen(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return CaptureScreen(r);
}

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

::testing::AssertionResult IsSoundName(const std::wstring& text) {
  if (text.size() > 15) return ::testing::AssertionFailure() << text.size() << " units";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t unit = text[i];
    if (unit == L'\r' || unit == L'\n' || unit == L'\t' || unit == L'\0' || unit == 0x85 || unit == 0x2028 ||
        unit == 0x2029)
      return ::testing::AssertionFailure() << "unit " << int{unit} << " at " << i;
    const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
    const bool low_next = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (low || (high && !low_next)) return ::testing::AssertionFailure() << "a lone half at " << i;
    // Steps over the low half just matched, or the next round would report it as lone: for D83D
    // DE00, index 0 passes and index 1 is skipped.
    if (high) ++i;
  }
  return ::testing::AssertionSuccess();
}

std::optional<std::wstring> ClipboardText() {
  // Another program may have the clipboard open for a moment, so opening is tried up to 20 times,
  // 25 ms apart, about half a second in all.
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(25);
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const auto* units = static_cast<const wchar_t*>(GlobalLock(data));
    const std::size_t bytes = GlobalSize(data);
    // The block may be larger than its text, so the count stops at the first NUL, or at the
    // block's end if there is none.
    std::size_t length = 0;
    while (length * sizeof(wchar_t) < bytes && units[length] != L'\0') ++length;
    text.emplace(units, length);
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(const std::wstring& text) {
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(25);
  EmptyClipboard();
  // CF_UNICODETEXT ends with a NUL, hence the extra unit, and the clipboard wants movable memory.
  // Once SetClipboardData has taken the block it belongs to the system, so it is not freed here.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* units = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

namespace {

// Adds one line for each child window, so the collected text holds the button's label as well as
// the message. A text is cut at 511 units.
BOOL CALLBACK CollectText(HWND child, LPARAM text) {
  wchar_t buffer[512] = {};
  GetWindowTextW(child, buffer, 512);
  *reinterpret_cast<std::wstring*>(text) += buffer;
  *reinterpret_cast<std::wstring*>(text) += L"\n";
  return TRUE;
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(DWORD answer_after)
    : thread_([this, answer_after] {
        // Looks for the box 200 times, 25 ms apart, so it gives up after about five seconds with
        // seen_ still false.
        for (int i = 0; i < 200 && !stop_; ++i) {
          if (HWND box = FindWindowW(L"#32770", L"Kestrune [~] Color Name Maker")) {
            EnumChildWindows(box, &CollectText, reinterpret_cast<LPARAM>(&text_));
            Sleep(answer_after);
            open_until_answered_ = IsWindow(box) && IsWindowVisible(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            // Set last: once seen() is true, the text and open_until_answered_ are final.
            seen_ = true;
            return;
          }
          Sleep(25);
        }
      }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
  stop_ = true;
  thread_.join();
}

namespace {

// Whether `window` is a dialog box of this process on the screen. The
// watchers' threads ask it of every window many times a second, while tests
// count the bytes the process holds from operator new: it allocates nothing,
// or a watcher caught holding a class name would count as the program's own
// memory.
bool IsOpenBoxOfThisProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return false;
  // Room for seven units and the NUL, one more than "#32770" needs, so a longer class name is cut
  // to seven units and cannot pass for it.
  wchar_t name[8] = {};
  return GetClassNameW(window, name, static_cast<int>(std::size(name))) != 0 &&
         std::wstring_view(name) == L"#32770";
}

// The program's own message boxes that are on the screen.
BOOL CALLBACK CollectReportBox(HWND window, LPARAM open) {
  // The class is checked first, so TextOf, which allocates, runs only for dialog boxes of this
  // process.
  if (IsOpenBoxOfThisProcess(window) && TextOf(window) == L"Kestrune [~] Color Name Maker")
    reinterpret_cast<std::vector<HWND>*>(open)->push_back(window);
  return TRUE;
}

}  // namespace

ReportBoxes::ReportBoxes(DWORD answer_after)
    : thread_([this, answer_after] {
        std::set<HWND> answered;
        while (!stop_) {
          std::vector<HWND> open;
          EnumWindows(&CollectReportBox, reinterpret_cast<LPARAM>(&open));
          most_open_ = std::max(most_open_.load(), static_cast<int>(open.size()));
          for (const HWND box : open) {
            // A box already in the map was counted in an earlier round; its first time stays, as
            // the answer is timed from it.
            if (!appeared_.insert({box, GetTickCount()}).second) continue;
            // 0xFFFF is the control that holds a message box's text. It is read before seen_
            // grows, because first_text() reads the string as soon as seen_ is above zero.
            if (seen_ == 0) first_text_ = TextOf(GetDlgItem(box, 0xFFFF));
            ++seen_;
          }
          // The set of answered boxes keeps a box that is slow to close from getting a second OK.
          for (const auto& [box, when] : appeared_)
            if (GetTickCount() - when >= answer_after && answered.insert(box).second)
              PostMessageW(box, WM_COMMAND, IDOK, 0);
          Sleep(20);
        }
      }) {}

ReportBoxes::~ReportBoxes() {
  stop_ = true;
  thread_.join();
}

namespace {

// The first call only measures, the second converts. The length is passed in, so no closing NUL is
// counted, and an empty text gives an empty string.
std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

// Any dialog box of this process on the screen: the program's message boxes.
BOOL CALLBACK CollectOpenBox(HWND window, LPARAM open) {
  if (IsOpenBoxOfThisProcess(window)) reinterpret_cast<std::vector<HWND>*>(open)->push_back(window);
  return TRUE;
}

// Watches every test on a thread of its own: a message box that the test
// does not answer itself within five seconds (its own watchers answer
// sooner) is answered here and fails the test with its text, so that a box
// nobody watches cannot hold the test for ever.
class UnansweredBoxes final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    // The test before left this true, so it is reset before the new thread first looks at it.
    stop_ = false;
    thread_ = std::thread([this] { Watch(); });
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    stop_ = true;
    // The thread must be joined here: assigning a new one to a thread_ still joinable would end
    // the program.
    if (thread_.joinable()) thread_.join();
  }

 private:
  static constexpr DWORD kAnswerWithinMs = 5000;

  void Watch() {
    std::map<HWND, DWORD> appeared;
    while (!stop_) {
      std::vector<HWND> open;
      EnumWindows(&CollectOpenBox, reinterpret_cast<LPARAM>(&open));
      // Forgets boxes that have closed, so a later box given the same handle gets its own full
      // five seconds.
      std::erase_if(appeared, [&open](const auto& box) {
        return std::find(open.begin(), open.end(), box.first) == open.end();
      });
      for (const HWND box : open) {
        const auto [at, added] = appeared.insert({box, GetTickCount()});
        // The first sight of a box only starts its clock: one seen at tick 1000 is left alone
        // until tick 6000.
        if (added || GetTickCount() - at->second < kAnswerWithinMs) continue;
        const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));  // a message box's text
        ADD_FAILURE() << "The program showed a message box that the test did not answer: " << Utf8(text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        at->second = GetTickCount();  // answered again later if it stays
      }
      Sleep(50);
    }
  }

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Installed before main() runs the tests; GoogleTest owns it from then on.
[[maybe_unused]] const bool kUnansweredBoxesWatched = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnansweredBoxes);
  return true;
}();

std::wstring HolderPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring result = path;
  // Keeps the folder with its last separator and puts the holder's name after it; a path with no
  // separator gives the bare name, as npos + 1 is 0.
  return result.substr(0, result.find_last_of(L"\\/") + 1) + L"clipboard_holder.exe";
}

}  // namespace

ClipboardHolder::ClipboardHolder() {
  // The process id and tick count keep the event names of test programs running side by side
  // apart.
  const std::wstring id = std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(GetTickCount());
  const std::wstring ready_name = L"KestruneHolderReady" + id;
  const std::wstring release_name = L"KestruneHolderRelease" + id;
  // Both events exist before the holder starts, so their names are there for it to open. They are
  // manual-reset and start unset.
  ready_ = CreateEventW(nullptr, TRUE, FALSE, ready_name.c_str());
  release_ = CreateEventW(nullptr, TRUE, FALSE, release_name.c_str());
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
  // line, so it gets the string's own buffer.
  std::wstring command = L"\"" + HolderPath() + L"\" " + ready_name + L" " + release_name;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_))
    return;
  holding_ = WaitForSingleObject(ready_, 10000) == WAIT_OBJECT_0;
}

ClipboardHolder::~ClipboardHolder() {
  // The holder is told to let go before it is waited for; the wait ends after ten seconds at the
  // latest.
  SetEvent(release_);
  if (process_.hProcess != nullptr) {
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  CloseHandle(ready_);
  CloseHandle(release_);
}

std::size_t PrivateBytes() {
  // Committed private pages, region by region, as the system counts them.
  std::size_t total = 0;
  MEMORY_BASIC_INFORMATION region{};
  // Each step starts where the last region ended; VirtualQuery fails beyond the addresses a
  // program can use, which ends the walk.
  for (const char* address = nullptr;
       VirtualQuery(address, &region, sizeof region) == sizeof region && region.RegionSize != 0;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    // Reserved pages and mapped files or modules are left out: of 64 KiB reserved with 4 KiB
    // committed, 4096 bytes count.
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < address) break;  // wrapped
  }
  return total;
}

std::optional<std::size_t> HostDataBytes() {
  // Under Wine the Linux host's /proc is this process's own.
  const HANDLE file = CreateFileW(L"Z:\\proc\\self\\status", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text(8192, '\0');
  DWORD read = 0;
  ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
  CloseHandle(file);
  // A failed read leaves nothing here, so the search below finds no entry and the result is empty.
  text.resize(read);
  const std::size_t at = text.find("VmData:");
  if (at == std::string::npos) return std::nullopt;
  // Skips the seven characters of "VmData:"; strtoull passes over the blanks. The figure is in kB,
  // so 2048 gives 2097152 bytes.
  return static_cast<std::size_t>(std::strtoull(text.c_str() + at + 7, nullptr, 10)) * 1024;
}

void MainWindowTest::SetUp() {
  Open(SystemGdi());
}

void MainWindowTest::Open(const GdiObjects& gdi) {
  // A second call replaces the window: the new one is made before the old one is destroyed.
  window_ = std::make_unique<MainWindow>(GetModuleHandleW(nullptr), gdi);
  window_->Show(SW_SHOWNORMAL);
  // Input from SendInput goes to the foreground window, so keys would miss this one without it.
  SetForegroundWindow(window_->handle());
  Pump(200);
}

void MainWindowTest::PressKey(WORD key, bool shift) {
  SendKey(key, shift ? VK_SHIFT : 0);
  Pump(100);
}

void MainWindowTest::PressWithControl(WORD key) {
  SendKey(key, VK_CONTROL);
  Pump(100);
}

void MainWindowTest::TypeText(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    // Each UTF-16 unit is sent as itself, not as a key, so the keyboard layout does not matter; a
    // surrogate pair arrives as two units, one after the other.
    input[0].ki.wScan = input[1].ki.wScan = unit;
    input[0].ki.dwFlags = KEYEVENTF_UNICODE;
    input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Pump(20);
  }
  Pump(100);
}

void MainWindowTest::Click(ui::ControlId id) {
  RECT rect{};
  GetWindowRect(Get(id), &rect);
  // Aims at the middle of the control, at x = 140 for one from 100 to 180. The button events carry
  // no position and act where the cursor is, so the move comes first and is pumped through.
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  Pump(50);
  INPUT input[2]{};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
  Pump(150);
}

}  // namespace kestrune::win32::testing
