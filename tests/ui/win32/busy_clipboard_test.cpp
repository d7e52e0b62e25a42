// Copy Name and paste while another program holds the clipboard open: the
// user is told, the name stays, and once the clipboard is free again both
// work.
#include <string>

#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

// Another process (clipboard_holder.exe) holding the clipboard open until
// it is released.
class ClipboardHolder {
 public:
  ClipboardHolder()
      : ready_name_(L"KestruneTestReady" + std::to_wstring(GetCurrentProcessId())),
        release_name_(L"KestruneTestRelease" + std::to_wstring(GetCurrentProcessId())),
        ready_(CreateEventW(nullptr, TRUE, FALSE, ready_name_.c_str())),
        release_(CreateEventW(nullptr, TRUE, FALSE, release_name_.c_str())) {
    std::wstring command = L"\"" + HolderPath() + L"\" " + ready_name_ + L" " + release_name_;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != FALSE;
  }
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;
  ~ClipboardHolder() {
    Release();
    if (started_) {
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    CloseHandle(ready_);
    CloseHandle(release_);
  }

  // Whether it has the clipboard open.
  bool Holding() const { return started_ && WaitForSingleObject(ready_, 10000) == WAIT_OBJECT_0; }

  // Lets the clipboard go; the holder's exit code, 0 when it held it to
  // the end.
  DWORD Release() {
    SetEvent(release_);
    DWORD exit_code = 1;
    if (started_ && WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0)
      GetExitCodeProcess(process_.hProcess, &exit_code);
    return exit_code;
  }

 private:
  static std::wstring HolderPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring result = path;
    return result.substr(0, result.find_last_of(L"\\/") + 1) + L"clipboard_holder.exe";
  }

  std::wstring ready_name_, release_name_;
  HANDLE ready_, release_;
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

TEST_F(MainWindowTest, BusyClipboardIsReportedAndTheNameKept) {
  SetClipboardText(L"before");
  ClipboardHolder holder;
  ASSERT_TRUE(holder.Holding()) << "the holder did not open the clipboard";

  SetWindowTextW(Get(ui::ControlId::NameBox), L"Bob\u0002");
  {
    MessageBoxWatcher watcher;
    const DWORD start = GetTickCount();
    SendMessageW(Get(ui::ControlId::CopyNameButton), BM_CLICK, 0, 0);
    const DWORD waited = GetTickCount() - start;
    ASSERT_TRUE(watcher.seen()) << "no message box";
    EXPECT_NE(watcher.text().find(L"Could not open the clipboard"), std::wstring::npos) << watcher.text();
    EXPECT_GE(waited, 300u) << "opening is retried for a while";
  }
  EXPECT_TRUE(IsWindow(window_->handle()));
  EXPECT_EQ(TextOf(Get(ui::ControlId::NameBox)), L"Bob\u0002");

  EXPECT_EQ(holder.Release(), 0u);
  EXPECT_EQ(ClipboardText(), L"before") << "the clipboard was never opened by the program";
  Click(ui::ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"Bob\u0002");
}

TEST_F(MainWindowTest, PasteFromABusyClipboardIsReportedAndTheNameKept) {
  const HWND box = Get(ui::ControlId::NameBox);
  SetWindowTextW(box, L"Bob");
  SetFocus(box);
  SendMessageW(box, EM_SETSEL, 3, 3);
  SetClipboardText(L"by");
  ClipboardHolder holder;
  ASSERT_TRUE(holder.Holding()) << "the holder did not open the clipboard";
  {
    MessageBoxWatcher watcher;
    PressWithControl('V');
    ASSERT_TRUE(watcher.seen()) << "no message box";
    EXPECT_NE(watcher.text().find(L"Could not open the clipboard"), std::wstring::npos) << watcher.text();
  }
  EXPECT_EQ(TextOf(box), L"Bob");

  EXPECT_EQ(holder.Release(), 0u);
  SetFocus(box);
  PressWithControl('V');
  EXPECT_EQ(TextOf(box), L"Bobby");
}

}  // namespace
}  // namespace kestrune::win32::testing
