// What screen readers say for the window's controls: the names and
// descriptions of the window's description, put where Windows'
// accessibility layer (MSAA, which Narrator, NVDA and UI Automation read)
// looks for them. Nothing the window shows changes.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>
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

  // Describes the name box `box` as its name `name` is said, each colour
  // code as its colour's label, where it holds a code (no description where
  // it holds none); a screen reader that keeps descriptions is told of the
  // change unless the box has the focus, where it would be said at every
  // key. Nothing where the system keeps no annotations (Wine), or for a
  // control not annotated here.
  void DescribeName(HWND box, std::u16string_view name) noexcept;

 private:
  void Annotate(ControlWindows controls);
  void Clear() noexcept;

  ComApartment apartment_;
  ComPtr<IAccPropServices> services_;
  std::vector<HWND> annotated_;
};

// Tells screen readers a status without moving the focus: a UI Automation
// notification where Windows has them (10 version 1709 and later), else the
// text of a live region of no size that shows nothing, and on Windows 8 and
// later the live region's change event. Windows XP gets the text only,
// which a reader may find but is not told of.
class StatusTeller {
 public:
  // The live region, a label of the main window `window`. Where the
  // system refuses to make it, the teller tells nothing: a status not told
  // leaves nothing the user could act on, so there is nothing to report.
  StatusTeller(HWND window, HINSTANCE instance) noexcept;
  StatusTeller(const StatusTeller&) = delete;
  StatusTeller& operator=(const StatusTeller&) = delete;
  ~StatusTeller();

  void Tell(const std::u16string& status) noexcept;
  HWND live_region() const { return region_; }

 private:
  HWND region_ = nullptr;
  HMODULE automation_ = nullptr;  // UI Automation's DLL, loaded at the first status
  bool looked_up_ = false;
};

// Both of the above for the window's controls (the labels but the one of
// `labelled`). A failure is told in a message box over `owner`, and the
// window goes on with what was done (nullptr when the annotations were not
// made).
std::unique_ptr<AccessibleNames> NameControlsForScreenReaders(
    ControlWindows controls, HINSTANCE instance, HWND owner,
    std::optional<ui::ControlId> labelled = std::nullopt);

}  // namespace kestrune::win32
