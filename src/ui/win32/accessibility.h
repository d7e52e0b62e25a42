// What screen readers say for the window's controls: the names and
// descriptions of the window's description, put where Windows'
// accessibility layer (MSAA, which Narrator, NVDA and UI Automation read)
// looks for them. Nothing the window shows changes.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/form_description.h"
#include "ui/win32/com.h"
#include "ui/win32/controls.h"

namespace kestrune::win32 {

// What the user reads when the names could not be given.
inline constexpr std::string_view kAfterFailedNaming =
    "The window works as before, but a screen reader may not say what every control is for.";

// MSAA names an edit or a combo box after the label before it in z-order.
// This gives each such control that has a described name a hidden, zero-size
// label carrying it, just before it (and, in a combo box, just before its
// edit field, which has the focus there); the labels show nothing and take
// no focus. They name the controls where the system keeps no annotations
// (Wine). AddNamingLabel gives the control `id` its label, if it is named
// by one; AddNamingLabels every such control but `labelled`, which has its
// label already. Both throw PlatformError.
void AddNamingLabel(ControlWindows controls, ui::ControlId id, HINSTANCE instance);
void AddNamingLabels(ControlWindows controls, HINSTANCE instance,
                     std::optional<ui::ControlId> labelled = std::nullopt);

// The described names and descriptions, annotated on the controls through
// the system's annotation service, and taken back when the object goes,
// which must be before the controls go.
class AccessibleNames {
 public:
  // Through the system's own service, on the window's thread. Throws
  // PlatformError when the system refuses, unless it only lacks the service.
  explicit AccessibleNames(ControlWindows controls);
  // Through `services` instead (for tests).
  AccessibleNames(ControlWindows controls, ComPtr<IAccPropServices> services);
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;
  ~AccessibleNames();

 private:
  void Annotate(ControlWindows controls);
  void Clear() noexcept;

  ComApartment apartment_;
  ComPtr<IAccPropServices> services_;
  std::vector<HWND> annotated_;
};

// Both of the above for the window's controls (the labels but the one of
// `labelled`). A failure is told in a message box over `owner`, and the
// window goes on with what was done (nullptr when the annotations were not
// made).
std::unique_ptr<AccessibleNames> NameControlsForScreenReaders(
    ControlWindows controls, HINSTANCE instance, HWND owner,
    std::optional<ui::ControlId> labelled = std::nullopt);

}  // namespace kestrune::win32
