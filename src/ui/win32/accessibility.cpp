#include "ui/win32/accessibility.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "ui/failure_report.h"
#include "ui/win32/error_report.h"
#include "ui/win32/system_error.h"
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

}  // namespace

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
