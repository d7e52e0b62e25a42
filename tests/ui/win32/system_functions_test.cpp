// The functions of newer Windows versions, looked up at run time: found
// where the system has them, and hidden when the test build plays an older
// Windows, so that the window's tests run the fallbacks too.
#include "ui/win32/system_functions.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kestrune::win32::testing {
namespace {

bool NewerFunctionsHidden() {
  return GetEnvironmentVariableW(L"KESTRUNE_TEST_WITHOUT_NEWER_FUNCTIONS", nullptr, 0) != 0;
}

// Wine 8 has all of them, whichever Windows version it reports.
TEST(SystemFunctionsTest, FindsEachNewerFunctionUnlessPlayingAnOlderWindows) {
  const bool hidden = NewerFunctionsHidden();
  EXPECT_EQ(Find(kGetDpiForWindow) == nullptr, hidden);
  EXPECT_EQ(Find(kGetDpiForSystem) == nullptr, hidden);
  EXPECT_EQ(Find(kAdjustWindowRectExForDpi) == nullptr, hidden);
  EXPECT_EQ(Find(kSetDefaultDllDirectories) == nullptr, hidden);
  std::cout << (hidden ? "without" : "with") << " the newer system functions\n";
}

TEST(SystemFunctionsTest, FindsNothingWhereTheModuleOrTheFunctionIsMissing) {
  EXPECT_EQ(FindExport(L"user32.dll", "NoSuchFunctionInUser32"), nullptr);
  EXPECT_EQ(FindExport(L"no-such-module.dll", "GetDpiForWindow"), nullptr);
}

}  // namespace
}  // namespace kestrune::win32::testing
