/*
 * Decides, from the environment and the command line, which Qt platform to try first and whether
 * the window itself must draw its title bar under Wayland. ChoosePlatform fills a DisplaySession,
 * asks the compositor where needed, lets PlatformsFor and WaylandTitleBar decide from it, and
 * hands the results to Qt through environment variables, so it must run before the QGuiApplication
 * is made. TitleBarOnThisPlatform asks Qt which platform it started, so it comes after.
 */
#include "ui/qt/platform_choice.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace kestrune::qt {
namespace {

// An empty value counts as unset.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool PlatformArgument(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=") ||
        argument.starts_with("--platform="))
      return true;
  }
  return false;
}

struct Disconnect {
  void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
struct DestroyRegistry {
  void operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
};

// What turns Qt's own Wayland frame off.
constexpr char kNoQtFrame[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// The interface through which a compositor offers server-side frames.
constexpr char kDecorationManager[] = "zxdg_decoration_manager_v1";

// Called for each global during the round trip; `data` is the caller's bool, which is only ever
// raised, so the order of globals does not matter.
void TakeGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, kDecorationManager) == 0) *static_cast<bool*>(data) = true;
}
void TakeGlobalRemoved(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener{&TakeGlobal, &TakeGlobalRemoved};

}  // namespace

// With both displays and no compositor frames, X goes first and Wayland stays the fallback;
// nullopt leaves Qt's choice alone.
std::optional<std::string> PlatformsFor(const DisplaySession& session) {
  if (session.user_chose || !session.wayland || !session.x) return std::nullopt;
  if (session.compositor_frames) return "wayland;xcb";
  return "xcb;wayland";
}

TitleBarBy WaylandTitleBar(const DisplaySession& session) {
  return session.wayland && !session.compositor_frames && !session.user_set_frame ? TitleBarBy::Window
                                                                                  : TitleBarBy::Desktop;
}

bool WaylandCompositorDrawsFrames() {
  // One look at the compositor's globals: a connection and one round trip.
  const std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(nullptr));
  if (!display) return false;
  // Declared after the display so that it is destroyed first, while its connection is still open.
  const std::unique_ptr<wl_registry, DestroyRegistry> registry(wl_display_get_registry(display.get()));
  if (!registry) return false;
  bool offered = false;
  wl_registry_add_listener(registry.get(), &kRegistryListener, &offered);
  // The listener runs inside this call, so it must be added before; a failed trip counts as no
  // frames.
  if (wl_display_roundtrip(display.get()) < 0) return false;
  return offered;
}

TitleBarBy ChoosePlatform(int argc, char* argv[]) {
  DisplaySession session;
  session.user_chose = Set("QT_QPA_PLATFORM") || PlatformArgument(argc, argv);
  session.wayland = Set("WAYLAND_DISPLAY");
  session.x = Set("DISPLAY");
  // Unlike Set, this counts an empty value as the user's choice.
  session.user_set_frame = std::getenv(kNoQtFrame) != nullptr;
  // Asked only when the answer matters: on X alone, never.
  if (session.wayland && (!session.user_set_frame || (!session.user_chose && session.x)))
    session.compositor_frames = WaylandCompositorDrawsFrames();
  // Overwriting matters when the variable exists but is empty, which Set took as unset.
  if (const std::optional<std::string> platforms = PlatformsFor(session))
    setenv("QT_QPA_PLATFORM", platforms->c_str(), 1);
  const TitleBarBy title_bar = WaylandTitleBar(session);
  // Qt reads it once, as its Wayland plugin starts; it does not touch X.
  if (title_bar == TitleBarBy::Window) setenv(kNoQtFrame, "1", 1);
  return title_bar;
}

// The Wayland answer may be Window although Qt started on X, where the desktop draws the frame.
TitleBarBy TitleBarOnThisPlatform(TitleBarBy on_wayland) {
  const bool on_wayland_now = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return on_wayland_now ? on_wayland : TitleBarBy::Desktop;
}

}  // namespace kestrune::qt
