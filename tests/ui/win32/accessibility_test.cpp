// The window as a screen reader meets it: the MSAA objects of the controls
// and their names, the focus events as Tab moves, the hidden labels that
// name the inputs, and the annotations given to the system's service.
#include "ui/win32/accessibility.h"

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform_error.h"
#include "ui/win32/com.h"
#include "ui/win32/system_error.h"
#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

// Text as speech gives it: a run of spaces is one pause ("Copy  Name" is
// heard as "Copy Name").
std::wstring AsHeard(std::wstring text) {
  auto end = std::unique(text.begin(), text.end(),
                         [](wchar_t a, wchar_t b) { return std::iswspace(a) && std::iswspace(b); });
  text.erase(end, text.end());
  return text;
}

struct Heard {
  HRESULT result = E_FAIL;
  std::wstring name;
  std::wstring description;
  LONG role = -1;
};

Heard Unreadable(HRESULT result) {
  Heard heard;
  heard.result = result;
  return heard;
}

Heard Read(IAccessible& object, VARIANT child) {
  Heard heard;
  BSTR name = nullptr, description = nullptr;
  VARIANT role{};
  heard.result = object.get_accName(child, &name);
  if (name != nullptr) heard.name = name;
  if (SUCCEEDED(object.get_accDescription(child, &description)) && description != nullptr)
    heard.description = description;
  if (SUCCEEDED(object.get_accRole(child, &role)) && role.vt == VT_I4) heard.role = role.lVal;
  SysFreeString(name);
  SysFreeString(description);
  return heard;
}

// What a screen reader reads of a window's own object.
Heard ReadWindow(HWND window, DWORD object = kClient) {
  ComPtr<IAccessible> accessible;
  const HRESULT result =
      AccessibleObjectFromWindow(window, object, IID_IAccessible, accessible.ReceiveVoid());
  if (FAILED(result)) return Unreadable(result);
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return Read(*accessible.get(), self);
}

HWND EditFieldOf(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(combo, &info);
  return info.hwndItem;
}

// Whether this system's annotation service keeps what it is given: asked of
// a window of the test's own.
bool SystemKeepsAnnotations() {
  ComPtr<IAccPropServices> services;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              services.ReceiveVoid())))
    return false;
  const HWND probe = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  const HRESULT result = services->SetHwndPropStr(probe, kClient, CHILDID_SELF, PROPID_ACC_NAME, L"probe");
  services->ClearHwndProps(probe, kClient, CHILDID_SELF, &PROPID_ACC_NAME, 1);
  DestroyWindow(probe);
  return SUCCEEDED(result);
}

class AccessibilityTest : public MainWindowTest {
 protected:
  ComApartment apartment_;
};

TEST_F(AccessibilityTest, EachControlIsNamedByItsPurpose) {
  // What MSAA's own proxies give on every system (the edits named by the
  // labels before them, the rest by their captions).
  struct Case {
    ControlId id;
    const wchar_t* name;
    LONG role;  // -1: not checked (Wine's proxies call every non-edit a client)
  };
  const Case cases[] = {
      {ControlId::NameBox, L"Your name", ROLE_SYSTEM_TEXT},
      {ControlId::ReadMeBox, L"Read me", ROLE_SYSTEM_TEXT},
      {ControlId::AddButton, L"Add", -1},
      {ControlId::CopyNameButton, L"Copy Name", -1},
      {ControlId::NameFrame, L"Enter Your Name", -1},
      {ControlId::ReleaseLabel, L"Release: 11 - 06 - 2005", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ui::Describe(c.id).name));
    const Heard heard = ReadWindow(Get(c.id));
    ASSERT_EQ(heard.result, S_OK);
    EXPECT_EQ(AsHeard(heard.name), c.name);
    if (c.role != -1) {
      EXPECT_EQ(heard.role, c.role);
    }
  }
  // The window itself, by its title.
  const Heard window = ReadWindow(window_->handle());
  EXPECT_EQ(window.name, L"Kestrune [~] Color Name Maker");
  EXPECT_EQ(window.role, ROLE_SYSTEM_CLIENT);
}

// Focus events, as a screen reader hooks them from outside the program. The
// hook's callback has no context of its own: it notes the last event on the
// window it happened in, the program's top-level window.
class FocusEvents {
 public:
  explicit FocusEvents(HWND top_level) : top_level_(top_level) {
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &OnEvent, GetCurrentProcessId(),
                            0, WINEVENT_OUTOFCONTEXT);
  }
  FocusEvents(const FocusEvents&) = delete;
  FocusEvents& operator=(const FocusEvents&) = delete;
  ~FocusEvents() {
    UnhookWinEvent(hook_);
    Forget();
  }
  bool hooked() const { return hook_ != nullptr; }

  // What the object of the last focus event says; the event is forgotten.
  std::optional<Heard> TakeLast() {
    const auto window = static_cast<HWND>(GetPropW(top_level_, kWindow));
    const auto object = static_cast<LONG>(reinterpret_cast<INT_PTR>(GetPropW(top_level_, kObject)));
    const auto child = static_cast<LONG>(reinterpret_cast<INT_PTR>(GetPropW(top_level_, kChild)));
    Forget();
    if (window == nullptr) return std::nullopt;
    ComPtr<IAccessible> accessible;
    VARIANT child_id{};
    const HRESULT result = AccessibleObjectFromEvent(
        window, static_cast<DWORD>(object), static_cast<DWORD>(child), accessible.Receive(), &child_id);
    if (FAILED(result)) return Unreadable(result);
    return Read(*accessible.get(), child_id);
  }

 private:
  static constexpr wchar_t kWindow[] = L"kestrune.test.focus.window";
  static constexpr wchar_t kObject[] = L"kestrune.test.focus.object";
  static constexpr wchar_t kChild[] = L"kestrune.test.focus.child";

  static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    const HWND top_level = GetAncestor(window, GA_ROOT);
    SetPropW(top_level, kWindow, window);
    SetPropW(top_level, kObject, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(object)));
    SetPropW(top_level, kChild, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(child)));
  }
  void Forget() {
    for (const wchar_t* key : {kWindow, kObject, kChild}) RemovePropW(top_level_, key);
  }

  HWND top_level_;
  HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AccessibilityTest, TabAnnouncesEachStopByName) {
  FocusEvents events(window_->handle());
  ASSERT_TRUE(events.hooked());
  struct Stop {
    const wchar_t* name;
    LONG role;
  };
  // From the name box round to it again; in the chooser the focus lands on
  // its edit field.
  const Stop stops[] = {{L"Color", ROLE_SYSTEM_TEXT},
                        {L"Add", -1},
                        {L"Copy Name", -1},
                        {L"Your name", ROLE_SYSTEM_TEXT},
                        {L"Color", ROLE_SYSTEM_TEXT}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(::testing::Message() << "Tab to " << Narrow(stop.name));
    PressKey(VK_TAB);
    const auto heard = events.TakeLast();
    ASSERT_TRUE(heard.has_value()) << "no focus event";
    ASSERT_EQ(heard->result, S_OK);
    EXPECT_EQ(AsHeard(heard->name), stop.name);
    if (stop.role != -1) {
      EXPECT_EQ(heard->role, stop.role);
    }
  }
  PressKey(VK_TAB, true);
  const auto back = events.TakeLast();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->name, L"Your name") << "Shift+Tab";
}

TEST_F(AccessibilityTest, NamingLabelsShowNothingAndKeepTheOrder) {
  struct Case {
    ControlId id;
    const wchar_t* name;
    std::vector<ControlId> siblings;  // the described controls in the frame, top first
  };
  const Case cases[] = {
      {ControlId::NameBox, L"Your name", {ControlId::CopyNameButton, ControlId::NameBox}},
      {ControlId::ColorChooser, L"Color", {ControlId::AddButton, ControlId::ColorChooser}},
      {ControlId::ReadMeBox, L"Read me", {ControlId::ReadMeBox}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ui::Describe(c.id).name));
    const HWND control = Get(c.id);
    std::vector<HWND> targets{control};
    if (ClassOf(control) == L"ComboBox") targets.push_back(EditFieldOf(control));
    for (const HWND target : targets) {
      const HWND label = GetWindow(target, GW_HWNDPREV);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(ClassOf(label), L"Static");
      EXPECT_EQ(TextOf(label), c.name);
      EXPECT_FALSE(IsWindowVisible(label));
      RECT rect{};
      GetWindowRect(label, &rect);
      EXPECT_TRUE(IsRectEmpty(&rect));
      EXPECT_FALSE(GetWindowLongPtrW(label, GWL_STYLE) & WS_TABSTOP);
    }
    // The described controls keep their stacking order around the labels.
    std::vector<ControlId> order;
    for (HWND w = GetWindow(GetParent(control), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
      for (const auto& d : ui::MainForm().controls)
        if (Get(d.id) == w) order.push_back(d.id);
    EXPECT_EQ(order, c.siblings);
  }
}

// What a screen reader hears of each window at the moment the focus first
// lands on it: read through MSAA as the window is told it has the focus,
// when the system tells screen readers too.
class FirstFocusNames {
 public:
  FirstFocusNames() {
    active_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, &OnSent, nullptr, GetCurrentThreadId());
  }
  FirstFocusNames(const FirstFocusNames&) = delete;
  FirstFocusNames& operator=(const FirstFocusNames&) = delete;
  ~FirstFocusNames() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    active_ = nullptr;
  }
  bool hooked() const { return hook_ != nullptr; }
  // The name heard when the focus first landed on `window`; none if it never did.
  std::optional<std::wstring> Of(HWND window) const {
    for (const auto& [w, name] : heard_)
      if (w == window) return name;
    return std::nullopt;
  }

 private:
  static LRESULT CALLBACK OnSent(int code, WPARAM wparam, LPARAM lparam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && sent->message == WM_SETFOCUS && active_ != nullptr && !active_->Of(sent->hwnd))
      active_->heard_.emplace_back(sent->hwnd, AsHeard(ReadWindow(sent->hwnd).name));
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static thread_local FirstFocusNames* active_;
  HHOOK hook_ = nullptr;
  std::vector<std::pair<HWND, std::wstring>> heard_;
};

thread_local FirstFocusNames* FirstFocusNames::active_ = nullptr;

// The window names most of its controls only once it is on the screen; the
// control the focus lands on as it opens is named before, and keys that
// come at once, before the rest is named, find every control named all
// the same.
TEST(FirstFocus, EveryControlIsHeardByNameWhenTheFocusFirstLandsOnIt) {
  ComApartment apartment;
  MainWindow window(GetModuleHandleW(nullptr));
  const auto Get = [&window](ControlId id) { return window.Control(id); };
  FirstFocusNames names;
  ASSERT_TRUE(names.hooked());
  window.Show(SW_SHOWNORMAL);
  SetForegroundWindow(window.handle());
  // Typed at once, ahead of everything the start left to do: Tab round
  // every stop.
  for (int i = 0; i < 4; ++i) SendKey(VK_TAB);
  Pump(window, 400);

  struct Case {
    HWND window;
    const wchar_t* name;
  };
  const Case cases[] = {
      {Get(ControlId::NameBox), L"Your name"},
      {EditFieldOf(Get(ControlId::ColorChooser)), L"Color"},
      {Get(ControlId::AddButton), L"Add"},
      {Get(ControlId::CopyNameButton), L"Copy Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.name));
    const auto heard = names.Of(c.window);
    ASSERT_TRUE(heard.has_value()) << "the focus never landed there";
    EXPECT_EQ(*heard, c.name);
  }
}

// Asked before the window opens, so that a system without annotations
// spends no time on it.
TEST(AnnotatedWindow, WhereTheSystemKeepsAnnotationsTheyNameTheRest) {
  ComApartment apartment;
  if (!SystemKeepsAnnotations())
    GTEST_SKIP() << "this system's annotation service keeps nothing (Wine 8 answers E_NOTIMPL)";
  MainWindow window(GetModuleHandleW(nullptr));
  window.Show(SW_SHOWNORMAL);
  Pump(window, 200);
  const auto Get = [&window](ControlId id) { return window.Control(id); };
  struct Case {
    ControlId id;
    const wchar_t* name;
    const wchar_t* description;
    LONG role;
  };
  const Case cases[] = {
      {ControlId::ColorChooser, L"Color", L"", ROLE_SYSTEM_COMBOBOX},
      {ControlId::Legend, L"Color legend", L"Lists the 30 colors by label, each beside its swatch",
       ROLE_SYSTEM_GRAPHIC},
      {ControlId::CopyNameButton, L"Copy Name", L"", ROLE_SYSTEM_PUSHBUTTON},
      {ControlId::AddButton, L"Add", L"", ROLE_SYSTEM_PUSHBUTTON},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ui::Describe(c.id).name));
    const Heard heard = ReadWindow(Get(c.id));
    EXPECT_EQ(heard.name, c.name);
    EXPECT_EQ(heard.description, c.description);
    EXPECT_EQ(heard.role, c.role);
  }
  const Heard top_level = ReadWindow(window.handle(), static_cast<DWORD>(OBJID_WINDOW));
  EXPECT_EQ(top_level.role, ROLE_SYSTEM_WINDOW);
  EXPECT_EQ(top_level.name, L"Kestrune [~] Color Name Maker");
}

// An annotation service standing in for the system's: records what it is
// told, and refuses from a given call on.
class RecordingService final : public IAccPropServices {
 public:
  struct Set {
    HWND window;
    DWORD object, child;
    GUID property;
    std::wstring text;
    friend bool operator==(const Set&, const Set&) = default;
  };
  struct Cleared {
    HWND window;
    DWORD object, child;
    std::vector<GUID> properties;
    friend bool operator==(const Cleared&, const Cleared&) = default;
  };

  RecordingService(HRESULT refusal, std::size_t refuse_from) : refusal_(refusal), refuse_from_(refuse_from) {}

  std::vector<Set> set;
  std::vector<Cleared> cleared;

  HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != IID_IAccPropServices) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IAccPropServices*>(this);
    AddRef();
    return S_OK;
  }
  ULONG WINAPI AddRef() override { return ++references_; }
  ULONG WINAPI Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                LPCWSTR text) override {
    if (calls_++ >= refuse_from_) return refusal_;
    set.push_back({window, object, child, property, text});
    return S_OK;
  }
  HRESULT WINAPI ClearHwndProps(HWND window, DWORD object, DWORD child, const MSAAPROPID* properties,
                                int count) override {
    cleared.push_back({window, object, child, {properties, properties + count}});
    return S_OK;
  }

  // Not used by the program.
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_UNEXPECTED; }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override {
    return E_UNEXPECTED;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_UNEXPECTED; }
  HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_UNEXPECTED; }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override {
    return E_UNEXPECTED;
  }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return E_UNEXPECTED;
  }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_UNEXPECTED;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_UNEXPECTED; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_UNEXPECTED; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override {
    return E_UNEXPECTED;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_UNEXPECTED; }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_UNEXPECTED; }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_UNEXPECTED;
  }

 private:
  ~RecordingService() = default;
  ULONG references_ = 1;
  HRESULT refusal_;
  std::size_t refuse_from_;
  std::size_t calls_ = 0;
};

// Stand-in windows, one per control; the service never looks behind them.
std::array<HWND, ui::kControlCount> StandInWindows() {
  std::array<HWND, ui::kControlCount> windows{};
  for (std::size_t i = 0; i < windows.size(); ++i) windows[i] = reinterpret_cast<HWND>(0x1000 + 16 * i);
  return windows;
}

HWND StandIn(ControlId id) {
  return StandInWindows()[static_cast<std::size_t>(id)];
}

ComPtr<RecordingService> NewService(HRESULT refusal = S_OK, std::size_t refuse_from = SIZE_MAX) {
  return ComPtr<RecordingService>(new RecordingService(refusal, refuse_from));
}

ComPtr<IAccPropServices> Share(const ComPtr<RecordingService>& service) {
  service->AddRef();
  return ComPtr<IAccPropServices>(service.get());
}

TEST(AccessibleNames, GivesEachDescribedNameAndDescriptionToItsControlAndTakesThemBack) {
  ComApartment apartment;
  const auto windows = StandInWindows();
  const auto service = NewService();
  {
    AccessibleNames names(windows, Share(service));
    using Set = RecordingService::Set;
    // In stacking order, on each control's own object.
    const std::vector<Set> expected{
        {StandIn(ControlId::ReadMeBox), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Read me"},
        {StandIn(ControlId::Legend), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Color legend"},
        {StandIn(ControlId::Legend), kClient, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
         L"Lists the 30 colors by label, each beside its swatch"},
        {StandIn(ControlId::AddButton), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Add"},
        {StandIn(ControlId::ColorChooser), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Color"},
        {StandIn(ControlId::CopyNameButton), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Copy Name"},
        {StandIn(ControlId::NameBox), kClient, CHILDID_SELF, PROPID_ACC_NAME, L"Your name"},
    };
    EXPECT_EQ(service->set, expected);
    EXPECT_TRUE(service->cleared.empty());
  }
  // Each annotated control once, both properties.
  std::vector<HWND> cleared;
  for (const auto& c : service->cleared) {
    EXPECT_EQ(c.object, kClient);
    EXPECT_EQ(c.child, static_cast<DWORD>(CHILDID_SELF));
    EXPECT_EQ(c.properties, (std::vector<GUID>{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION}));
    cleared.push_back(c.window);
  }
  const std::vector<HWND> annotated{StandIn(ControlId::ReadMeBox),      StandIn(ControlId::Legend),
                                    StandIn(ControlId::AddButton),      StandIn(ControlId::ColorChooser),
                                    StandIn(ControlId::CopyNameButton), StandIn(ControlId::NameBox)};
  EXPECT_EQ(cleared, annotated);
}

TEST(AccessibleNames, AServiceThatKeepsNothingIsNoFaultButAnyOtherRefusalIs) {
  ComApartment apartment;
  struct Case {
    const char* what;
    HRESULT refusal;
    std::size_t refuse_from;     // the first call refused
    const char* failed_control;  // nullptr: no error
    const char* number;          // the refusal as the error gives it
    std::vector<ControlId> taken_back;
  };
  const Case cases[] = {
      {"nothing kept, from the first call", E_NOTIMPL, 0, nullptr, nullptr, {}},
      {"not implemented after some were kept",
       E_NOTIMPL,
       3,
       "Command1",
       "(0x80004001)",
       {ControlId::ReadMeBox, ControlId::Legend}},
      {"access denied at once", E_ACCESSDENIED, 0, "Text2", "(0x80070005)", {}},
      {"out of memory at the legend's description",
       E_OUTOFMEMORY,
       2,
       "Image1",
       "(0x8007000E)",
       {ControlId::ReadMeBox, ControlId::Legend}},
  };
  const auto windows = StandInWindows();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto service = NewService(c.refusal, c.refuse_from);
    if (c.failed_control == nullptr) {
      AccessibleNames names(windows, Share(service));
      EXPECT_TRUE(service->set.empty());
    } else {
      try {
        AccessibleNames names(windows, Share(service));
        ADD_FAILURE() << "the refusal was not reported";
      } catch (const PlatformError& error) {
        EXPECT_NE(error.step().find(c.failed_control), std::string::npos) << error.step();
        EXPECT_EQ(error.system_code(), static_cast<long>(c.refusal));
        EXPECT_NE(error.system_message().find(c.number), std::string::npos) << error.system_message();
      }
    }
    // Half a set of names is taken back.
    std::vector<HWND> cleared, expected;
    for (const auto& cleared_control : service->cleared) cleared.push_back(cleared_control.window);
    for (const ControlId id : c.taken_back) expected.push_back(StandIn(id));
    EXPECT_EQ(cleared, expected);
  }
}

}  // namespace
}  // namespace kestrune::win32::testing

namespace kestrune::win32::testing {
namespace {

// The events a screen reader hooks to hear a status, from outside the
// program: each live region change and each description change, with what
// the object of the event says at that moment.
class StatusEvents {
 public:
  StatusEvents() {
    hook_ = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, kLiveRegionChanged, nullptr, &OnEvent,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    heard_ = this;
  }
  StatusEvents(const StatusEvents&) = delete;
  StatusEvents& operator=(const StatusEvents&) = delete;
  ~StatusEvents() {
    UnhookWinEvent(hook_);
    heard_ = nullptr;
  }
  bool hooked() const { return hook_ != nullptr; }

  struct Event {
    DWORD kind;
    HWND window;
    std::wstring name;
  };
  // The events since the last call.
  std::vector<Event> Take() { return std::exchange(events_, {}); }

  static constexpr DWORD kLiveRegionChanged = 0x8019;

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD,
                               DWORD) {
    if (heard_ == nullptr || (kind != kLiveRegionChanged && kind != EVENT_OBJECT_DESCRIPTIONCHANGE)) return;
    ComPtr<IAccessible> accessible;
    VARIANT child_id{};
    std::wstring name;
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                            accessible.Receive(), &child_id)))
      name = Read(*accessible.get(), child_id).name;
    heard_->events_.push_back({kind, window, name});
  }

  static inline StatusEvents* heard_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Event> events_;
};

class StatusTest : public MainWindowTest {
 protected:
  ComApartment apartment_;

  void SetChooser(const wchar_t* label) {
    SetWindowTextW(Get(ControlId::ColorChooser), label);
    Pump(20);
  }
  // Presses `key` on the control `id`, focused first, and returns the live
  // region changes it raised: the names they carry.
  std::vector<std::wstring> StatusesAfter(ControlId id, WORD key) {
    SetFocus(Get(id));
    Pump(50);
    events_.Take();
    PressKey(key);
    Pump(100);
    std::vector<std::wstring> told;
    for (const auto& event : events_.Take())
      if (event.kind == StatusEvents::kLiveRegionChanged) told.push_back(event.name);
    EXPECT_EQ(GetFocus(), Get(id)) << "the focus stays where it was";
    return told;
  }

  StatusEvents events_;
};

TEST_F(StatusTest, AddCopyNameAndTheLimitAreToldThroughTheLiveRegion) {
  ASSERT_TRUE(events_.hooked());
  SetFocus(Get(ControlId::NameBox));
  TypeText(L"Bob");
  struct Case {
    const wchar_t* chooser;
    ControlId control;
    const wchar_t* status;
  };
  const Case cases[] = {
      {L"02. Bright Red", ControlId::AddButton, L"Added 02. Bright Red: 4 of 15 units used."},
      {L"02. Bright Red", ControlId::CopyNameButton, L"Name copied."},
      // The same again is told again.
      {L"02. Bright Red", ControlId::CopyNameButton, L"Name copied."},
      {L"09. Grey", ControlId::AddButton, L"Nothing added: 09. Grey has no code."},
      {L"02. bright red", ControlId::AddButton,
       L"Nothing added: \"02. bright red\" is not one of the color labels."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.status));
    SetChooser(c.chooser);
    EXPECT_EQ(StatusesAfter(c.control, VK_SPACE), std::vector<std::wstring>{c.status});
  }
  // Typing stops at 15 units: Bob, the code and eleven letters fill it.
  SetFocus(Get(ControlId::NameBox));
  SendMessageW(Get(ControlId::NameBox), EM_SETSEL, 4, 4);
  TypeText(L"abcdefghijk");
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)).size(), 15u);
  EXPECT_EQ(StatusesAfter(ControlId::NameBox, 'X'),
            std::vector<std::wstring>{L"The name is full: 15 of 15 units used."});
  // A paste that does not go in whole at the limit: one letter of three.
  SetWindowTextW(Get(ControlId::NameBox), L"abcdefghijklmn");
  SetClipboardText(L"xyz");
  SetFocus(Get(ControlId::NameBox));
  SendMessageW(Get(ControlId::NameBox), EM_SETSEL, 14, 14);
  Pump(50);
  events_.Take();
  PressWithControl('V');
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"abcdefghijklmnx");
  std::vector<std::wstring> told;
  for (const auto& event : events_.Take())
    if (event.kind == StatusEvents::kLiveRegionChanged) told.push_back(event.name);
  EXPECT_EQ(told, std::vector<std::wstring>{L"The name is full: 15 of 15 units used."})
      << "a paste cut at the limit";
  // Nothing of it shows: the live region has no size.
  RECT region{};
  bool found = false;
  for (HWND child = GetWindow(window_->handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    if (TextOf(child) == L"The name is full: 15 of 15 units used.") {
      GetWindowRect(child, &region);
      found = true;
    }
  ASSERT_TRUE(found) << "the live region holds the last status";
  EXPECT_TRUE(IsRectEmpty(&region));
}

TEST(AccessibleNames, DescribesTheNameBoxAsTheNameIsSaid) {
  ComApartment apartment;
  const auto windows = StandInWindows();
  const auto service = NewService();
  AccessibleNames names(windows, Share(service));
  const std::size_t given = service->set.size();
  names.DescribeName(StandIn(ControlId::NameBox), u"Bob\x02");
  names.DescribeName(StandIn(ControlId::NameBox), u"Bob");
  ASSERT_EQ(service->set.size(), given + 1);
  EXPECT_EQ(service->set.back(),
            (RecordingService::Set{StandIn(ControlId::NameBox), kClient, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                   L"Bob, then 02. Bright Red"}));
  // A name without a code says itself: its description goes.
  ASSERT_FALSE(service->cleared.empty());
  EXPECT_EQ(service->cleared.back(),
            (RecordingService::Cleared{
                StandIn(ControlId::NameBox), kClient, CHILDID_SELF, {PROPID_ACC_DESCRIPTION}}));
}

}  // namespace
}  // namespace kestrune::win32::testing
