// Copy Name while another program holds the clipboard open: the user is
// told, the name stays, and a later Copy Name works.
#include <string>

#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

std::wstring HolderPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring result = path;
  return result.substr(0, result.find_last_of(L"\\/") + 1) + L"clipboard_holder.exe";
}

TEST_F(MainWindowTest, BusyClipboardIsReportedAndTheNameKept) {
  const std::wstring ready_name = L"KestruneTestReady" + std::to_wstring(GetCurrentProcessId());
  const std::wstring release_name = L"KestruneTestRelease" + std::to_wstring(GetCurrentProcessId());
  const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, ready_name.c_str());
  const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, release_name.c_str());
  std::wstring command = L"\"" + HolderPath() + L"\" " + ready_name + L" " + release_name;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION holder{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &holder));
  ASSERT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0) << "the holder did not open the clipboard";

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

  SetEvent(release);
  EXPECT_EQ(WaitForSingleObject(holder.hProcess, 10000), WAIT_OBJECT_0);
  DWORD exit_code = 1;
  GetExitCodeProcess(holder.hProcess, &exit_code);
  EXPECT_EQ(exit_code, 0u);
  CloseHandle(holder.hProcess);
  CloseHandle(holder.hThread);
  CloseHandle(ready);
  CloseHandle(release);

  Click(ui::ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"Bob\u0002");
}

}  // namespace
}  // namespace kestrune::win32::testing
