// Which of Qt's platforms the window opens on, when the user has not said
// (QT_QPA_PLATFORM, -platform). Qt 6.4 prefers Wayland wherever a Wayland
// display is there; but where the compositor draws no frames (GNOME's,
// weston), Qt draws its own, with a maximise button it offers on every
// window, fixed or not. There, when an X display (XWayland) is there too,
// the window goes to it, and the compositor frames it as the desktop's
// other windows (docs/decisions.md, "The Linux program on Wayland").
// Where the window opens natively on such a compositor all the same (no
// XWayland), Qt's frame is turned off and the window draws a title bar of
// its own (title_bar.h).
#pragma once

#include <optional>
#include <string>

#include "ui/qt/title_bar.h"

namespace kestrune::qt {

struct DisplaySession {
  bool user_chose = false;         // QT_QPA_PLATFORM or -platform given
  bool wayland = false;            // WAYLAND_DISPLAY names one
  bool x = false;                  // DISPLAY names one
  bool compositor_frames = false;  // the Wayland compositor draws windows' frames
  bool user_set_frame = false;     // QT_WAYLAND_DISABLE_WINDOWDECORATION given
};

// The platforms to give Qt, in order of preference, as QT_QPA_PLATFORM
// takes them; none to leave Qt's own choice.
std::optional<std::string> PlatformsFor(const DisplaySession& session);

// Who draws the window's title bar should it open on Wayland: the
// compositor where it frames windows; else the window itself, with Qt's
// frame off, unless the user said whether Qt draws one.
TitleBarBy WaylandTitleBar(const DisplaySession& session);

// Whether the Wayland compositor WAYLAND_DISPLAY names offers to draw
// windows' frames (xdg-decoration); false when it cannot be asked.
bool WaylandCompositorDrawsFrames();

// Sets QT_QPA_PLATFORM for this session, before the application is made,
// unless the user chose; and QT_WAYLAND_DISABLE_WINDOWDECORATION where the
// window is to draw its own title bar on Wayland. Returns who draws it
// there.
[[nodiscard]] TitleBarBy ChoosePlatform(int argc, char* argv[]);

// Who draws the title bar on the platform Qt opened the application on,
// given who draws it on Wayland: on X, always the window manager.
TitleBarBy TitleBarOnThisPlatform(TitleBarBy on_wayland);

}  // namespace kestrune::qt
