#include "ui/win32/accessibility.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ui/failure_report.h"
#include "ui/spoken_text.h"
#include "ui/win32/error_report.h"
#include "ui/win32/system_error.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

using ui::ControlKind;

// The kinds whose MSAA name comes from the label before them.
bool NamedByLabel(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

// The answers of a system that has no annotation service, or one that keeps
// nothing (Wine's).
bool LacksService(HRESULT result) {
  return result == E_NOTIMPL || result == REGDB_E_CLASSNOTREG || result == CLASS_E_CLASSNOTAVAILABLE ||
         result == E_NOINTERFACE;
}

// The control's own accessible object, as MSAA addresses it.
constexpr DWORD kClientObject = static_cast<DWORD>(OBJID_CLIENT);

ComPtr<IAccPropServices> SystemAnnotationService() {
  ComPtr<IAccPropServices> services;
  const HRESULT result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_IAccPropServices, services.ReceiveVoid());
  if (FAILED(result) && !LacksService(result))
    ThrowComError("Could not reach the system's accessibility service", result);
  return services;
}

// The failed step, about the control `c`, and the system's error: made in
// one place for the steps below.
[[noreturn, gnu::noinline]] void FailFor(const char* step, const ui::ControlDescription& c) {
  ThrowLastError(step + std::string(c.name));
}

// A hidden label carrying the described name of `c`, just before `target`
// in z-order among its siblings. Not visible and of no size, it shows
// nothing; the order of the other windows stays as it was.
void PlaceLabelBefore(HWND target, const ui::ControlDescription& c, HINSTANCE instance) {
  const HWND label =
      CreateWindowExW(WS_EX_NOPARENTNOTIFY, WC_STATICW, ToWide(c.accessible_name).c_str(),
                      WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, GetParent(target), nullptr, instance, nullptr);
  if (label == nullptr) FailFor("Could not create the label naming the control ", c);
  // A new child comes last in z-order: move it up to just before the target.
  const HWND before = GetWindow(target, GW_HWNDPREV);
  if (!SetWindowPos(label, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW))
    FailFor("Could not place the label naming the control ", c);
}

// What the headers, set to Windows XP, do not name: the live region's change
// event (Windows 8), and UI Automation's notification of a finished action,
// the latest of which a reader says.
constexpr DWORD kLiveRegionChanged = 0x8019;
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;

// Windows 8 is version 6.2. A later Windows that the manifest does not
// name says 6.2 too, which is still 8 or later.
bool IsWindows8OrLater() {
  const WORD version = LOWORD(GetVersion());  // the major version in the low byte
  return MAKEWORD(HIBYTE(version), LOBYTE(version)) >= 0x0602;
}

// UI Automation's DLL, from the system folder only, never one beside the
// program; nullptr where this Windows has none, or is older than the
// search flag (Windows 8, and 7 with its update), and so than the
// notification (Windows 10 version 1709).
HMODULE LoadAutomation() {
  return LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Function>
Function Export(const wchar_t* module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(FindExport(module, name)));
}

// Raises UI Automation's notification of `text` on the focused control (or
// `fallback`); false where this Windows has no such notification.
bool RaiseNotification(HWND fallback, const wchar_t* text) {
  const wchar_t* const automation = L"uiautomationcore.dll";
  const auto host = Export<HRESULT(WINAPI*)(HWND, IUnknown**)>(automation, "UiaHostProviderFromHwnd");
  const auto raise =
      Export<HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR)>(automation, "UiaRaiseNotificationEvent");
  // UI Automation's DLL loads OLE Automation's, whose strings it takes.
  const auto allocate = Export<BSTR(WINAPI*)(const OLECHAR*)>(L"oleaut32.dll", "SysAllocString");
  const auto free = Export<void(WINAPI*)(BSTR)>(L"oleaut32.dll", "SysFreeString");
  if (!host || !raise || !allocate || !free) return false;
  const HWND focused = GetFocus();
  ComPtr<IUnknown> provider;
  if (FAILED(host(focused != nullptr ? focused : fallback, provider.Receive())) || !provider) return false;
  const BSTR words = allocate(text);
  const BSTR activity = allocate(L"Kestrune status");
  const HRESULT raised = raise(provider.get(), kActionCompleted, kMostRecent, words, activity);
  free(words);
  free(activity);
  return SUCCEEDED(raised);
}

}  // namespace

StatusTeller::StatusTeller(HWND window, HINSTANCE instance) noexcept {
  // Of no size, it shows nothing; last in z-order, it names no control.
  region_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0,
                            0, 0, window, nullptr, instance, nullptr);
  if (region_ != nullptr)
    SetWindowPos(region_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

StatusTeller::~StatusTeller() {
  if (automation_ != nullptr) FreeLibrary(automation_);
}

void StatusTeller::Tell(const std::u16string& status) noexcept {
  if (status.empty() || region_ == nullptr) return;
  if (!looked_up_) {
    looked_up_ = true;
    automation_ = LoadAutomation();
  }
  const wchar_t* const text = WideChars(status);
  if (automation_ != nullptr && RaiseNotification(GetParent(region_), text)) return;
  // A live region is read by its text, which is its name.
  SetWindowTextW(region_, text);
  if (IsWindows8OrLater()) NotifyWinEvent(kLiveRegionChanged, region_, OBJID_CLIENT, CHILDID_SELF);
}

void AddNamingLabel(ControlWindows controls, ui::ControlId id, HINSTANCE instance) {
  const auto& c = ui::Describe(id);
  if (c.accessible_name.empty() || !NamedByLabel(c.kind)) return;
  const HWND control = controls[static_cast<std::size_t>(id)];
  PlaceLabelBefore(control, c, instance);
  // In a combo box the focus is on its edit field, which MSAA names after
  // a label among its own siblings, inside the combo box.
  if (c.kind == ControlKind::ComboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(control, &info) || info.hwndItem == nullptr)
      FailFor("Could not find the edit field of the control ", c);
    PlaceLabelBefore(info.hwndItem, c, instance);
  }
}

void AddNamingLabels(ControlWindows controls, HINSTANCE instance, std::optional<ui::ControlId> labelled) {
  for (const auto& c : ui::MainForm().controls)
    if (c.id != labelled) AddNamingLabel(controls, c.id, instance);
}

AccessibleNames::AccessibleNames(ControlWindows controls) : services_(SystemAnnotationService()) {
  if (services_) Annotate(controls);
}

AccessibleNames::AccessibleNames(ControlWindows controls, ComPtr<IAccPropServices> services)
    : services_(std::move(services)) {
  Annotate(controls);
}

AccessibleNames::~AccessibleNames() {
  Clear();
}

void AccessibleNames::Annotate(ControlWindows controls) {
  try {
    for (const auto& c : ui::MainForm().controls) {
      const HWND control = controls[static_cast<std::size_t>(c.id)];
      const std::pair<MSAAPROPID, std::u16string_view> texts[] = {
          {PROPID_ACC_NAME, c.accessible_name}, {PROPID_ACC_DESCRIPTION, c.accessible_description}};
      for (const auto& [property, text] : texts) {
        if (text.empty()) continue;
        const HRESULT result =
            services_->SetHwndPropStr(control, kClientObject, CHILDID_SELF, property, ToWide(text).c_str());
        // A system that keeps no annotations at all says so at the first.
        if (result == E_NOTIMPL && annotated_.empty()) return;
        if (FAILED(result)) {
          const char* what = property == PROPID_ACC_NAME ? "name" : "description";
          ThrowComError("Could not give screen readers the " + std::string(what) + " of the control " +
                            std::string(c.name),
                        result);
        }
        if (annotated_.empty() || annotated_.back() != control) annotated_.push_back(control);
      }
    }
  } catch (...) {
    // Half a set of names would be worse than none.
    Clear();
    throw;
  }
}

void AccessibleNames::DescribeName(HWND box, std::u16string_view name) noexcept {
  // Only a control annotated already (the name box is, by its name), whose
  // annotations Clear takes back, description and all.
  if (!services_ || std::find(annotated_.begin(), annotated_.end(), box) == annotated_.end()) return;
  try {
    const MSAAPROPID description = PROPID_ACC_DESCRIPTION;
    const HRESULT result = ui::HoldsColorCode(name)
                               ? services_->SetHwndPropStr(box, kClientObject, CHILDID_SELF, description,
                                                           WideChars(ui::SpokenName(name)))
                               : services_->ClearHwndProps(box, kClientObject, CHILDID_SELF, &description, 1);
    if (FAILED(result)) return;
    if (GetFocus() != box) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, box, OBJID_CLIENT, CHILDID_SELF);
  } catch (...) {
    // The name stays as it was described.
  }
}

void AccessibleNames::Clear() noexcept {
  // Called while the controls still stand, as the service asks. A refusal
  // here leaves nothing the user could act on: the window is going.
  const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
  for (const HWND control : annotated_)
    services_->ClearHwndProps(control, kClientObject, CHILDID_SELF, properties,
                              static_cast<int>(std::size(properties)));
  annotated_.clear();
}

std::unique_ptr<AccessibleNames> NameControlsForScreenReaders(ControlWindows controls, HINSTANCE instance,
                                                              HWND owner,
                                                              std::optional<ui::ControlId> labelled) {
  std::unique_ptr<AccessibleNames> names;
  ui::RunReportingFailure(
      kAfterFailedNaming,
      [&] {
        AddNamingLabels(controls, instance, labelled);
        names = std::make_unique<AccessibleNames>(controls);
      },
      [owner](const std::string& text) { ShowError(owner, text); });
  return names;
}

}  // namespace kestrune::win32
