// Which of Qt's platforms the window opens on, when the user has not said
// (QT_QPA_PLATFORM, -platform). Qt 6.4 prefers Wayland wherever a Wayland
// display is there; but where the compositor draws no frames (GNOME's,
// weston), Qt draws its own, with a maximise button it offers on every
// window, fixed or not. There, when an X display (XWayland) is there too,
// the window goes to it, and the compositor frames it as the desktop's
// other windows (docs/decisions.md, "The Linux program on Wayland").
#pragma once

#include <optional>
#include <string>

namespace kestrune::qt {

struct DisplaySession {
  bool user_chose = false;       // QT_QPA_PLATFORM or -platform given
  bool wayland = false;          // WAYLAND_DISPLAY names one
  bool x = false;                // DISPLAY names one
  bool compositor_frames = false;  // the Wayland compositor draws windows' frames
};

// The platforms to give Qt, in order of preference, as QT_QPA_PLATFORM
// takes them; none to leave Qt's own choice.
std::optional<std::string> PlatformsFor(const DisplaySession& session);

// Whether the Wayland compositor WAYLAND_DISPLAY names offers to draw
// windows' frames (xdg-decoration); false when it cannot be asked.
bool WaylandCompositorDrawsFrames();

// Sets QT_QPA_PLATFORM for this session, before the application is made,
// unless the user chose.
void ChoosePlatform(int argc, char* argv[]);

}  // namespace kestrune::qt
