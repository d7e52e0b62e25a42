#include "ui/qt/desktop_theme.h"

#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>

#include "ui/qt/portal_contrast.h"

namespace kestrune::qt {
namespace {

constexpr std::string_view kThemeNameSetting = "Net/ThemeName";

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
  // be.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::ranges::search(text, part, {}, lower, lower).begin() != text.end();
}

// Reads the X settings data in the byte order it names.
class XSettingsReader {
 public:
  explicit XSettingsReader(std::span<const std::uint8_t> data) : data_(data) {}

  // Skips may carry the position past the end, so that is tested first; otherwise the subtraction
  // would wrap round to a huge number and the answer would be true.
  bool Has(std::size_t bytes) const { return at_ <= data_.size() && data_.size() - at_ >= bytes; }
  void Skip(std::size_t bytes) { at_ += bytes; }
  // Skips a field of `bytes` and its padding to a multiple of four.
  void SkipPadded(std::size_t bytes) { at_ += (bytes + 3) / 4 * 4; }
  // Byte, Card and Text do not check the bounds themselves: call Has first.
  std::uint8_t Byte() { return data_[at_++]; }
  // The bytes 01 02 read as 258 with the most significant byte first, and as 513 the other way
  // round.
  std::uint32_t Card(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = data_[at_ + static_cast<std::size_t>(i)];
      value |= msb_first_ ? byte << (8 * (bytes - 1 - i)) : byte << (8 * i);
    }
    at_ += static_cast<std::size_t>(bytes);
    return value;
  }
  // A view into the data that leaves the position where it is; the caller skips the text
  // afterwards.
  std::string_view Text(std::size_t bytes) const {
    return {reinterpret_cast<const char*>(data_.data() + at_), bytes};
  }
  void SetMsbFirst(bool msb_first) { msb_first_ = msb_first; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
  bool msb_first_ = false;
};

}  // namespace

// A part of the name is enough, so "HighContrastInverse" matches the first test; "ContrastHigh"
// has the words the other way round and needs the second.
bool IsHighContrastThemeName(std::string_view theme) {
  return ContainsIgnoringCase(theme, "highcontrast") || ContainsIgnoringCase(theme, "contrasthigh");
}

std::optional<std::string> XSettingsString(std::span<const std::uint8_t> data, std::string_view name) {
  // Byte order, 3 unused, serial, count; then each setting: type, unused,
  // name length, name (padded), last-change serial, value.
  XSettingsReader in(data);
  if (!in.Has(12)) return std::nullopt;
  // Must come before the first Card, as the count is already in the byte order named here.
  in.SetMsbFirst(in.Byte() == 1);
  in.Skip(3 + 4);
  const std::uint32_t count = in.Card(4);
  // The count comes from the data, but a count too large does no harm to the loop: it ends at the
  // first Has that finds too few bytes.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!in.Has(4)) return std::nullopt;
    const std::uint8_t type = in.Byte();
    in.Skip(1);
    const std::size_t name_length = in.Card(2);
    if (!in.Has(name_length)) return std::nullopt;
    // Compared before the skip, since Text reads at the current position. A name of 13 bytes, such
    // as "Net/ThemeName", then takes up 16 with its padding.
    const bool wanted = in.Text(name_length) == name;
    in.SkipPadded(name_length);
    if (!in.Has(4)) return std::nullopt;
    in.Skip(4);
    switch (type) {
      case 0: in.Skip(4); break;  // an integer
      case 1: {                   // a string
        if (!in.Has(4)) return std::nullopt;
        const std::size_t length = in.Card(4);
        if (!in.Has(length)) return std::nullopt;
        // A copy, so that it outlives the data it was read from.
        if (wanted) return std::string(in.Text(length));
        in.SkipPadded(length);
        break;
      }
      case 2: in.Skip(8); break;  // a colour
      // The size of an unknown type's value is unknown, so the next setting cannot be found.
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A property's value is read up to this many 32-bit words.
constexpr std::uint32_t kMaxPropertyWords = 65536;

// The names the X settings of a screen go by.
struct XSettingsAtoms {
  xcb_atom_t selection = XCB_ATOM_NONE;  // owned by the screen's settings manager
  xcb_atom_t settings = XCB_ATOM_NONE;   // the property on its window that holds them
  xcb_atom_t manager = XCB_ATOM_NONE;    // the message a new manager announces itself by
};

// The three names asked at once: one wait for the server, not three.
XSettingsAtoms InternXSettingsAtoms(xcb_connection_t* connection, int screen_number) {
  const std::array<std::string, 3> names{"_XSETTINGS_S" + std::to_string(screen_number),
                                         "_XSETTINGS_SETTINGS", "MANAGER"};
  std::array<xcb_intern_atom_cookie_t, 3> cookies{};
  for (std::size_t i = 0; i < names.size(); ++i)
    cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data());
  std::array<xcb_atom_t, 3> atoms{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr),
                                               &std::free);
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return {atoms[0], atoms[1], atoms[2]};
}

// The window of the screen's settings manager, or none when none runs.
xcb_window_t XSettingsOwner(xcb_connection_t* connection, const XSettingsAtoms& atoms) {
  const auto cookie = xcb_get_selection_owner(connection, atoms.selection);
  const Reply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->owner : xcb_window_t{XCB_NONE};
}

// The theme the settings manager at `owner` names, if it names one.
std::optional<std::string> XSettingsThemeName(xcb_connection_t* connection, xcb_window_t owner,
                                              const XSettingsAtoms& atoms) {
  if (owner == XCB_NONE) return std::nullopt;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, owner, atoms.settings, atoms.settings, 0, kMaxPropertyWords);
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                              &std::free);
  if (!reply || reply->format != 8) return std::nullopt;
  const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
  return XSettingsString({bytes, length}, kThemeNameSetting);
}

// The screen $DISPLAY names, as xcb_connect takes it.
int DisplayScreenNumber() {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

// The theme named in the X settings, read once on Qt's own connection to
// the display: at start this costs three waits for the server, where a
// connection of its own would first cost connecting.
std::optional<std::string> ThemeNameOnQtsConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr || xcb_connection_has_error(connection)) return std::nullopt;
  const XSettingsAtoms atoms = InternXSettingsAtoms(connection, DisplayScreenNumber());
  return XSettingsThemeName(connection, XSettingsOwner(connection, atoms), atoms);
}

}  // namespace

// The X settings of the display, on a connection of its own, read again
// whenever the settings manager changes them or a new one starts. Its own,
// because following them means choosing events on the root window and on
// the manager's: on Qt's connection that choice would replace Qt's own
// on the root, and their events would come to Qt.
class XSettingsWatch {
 public:
  XSettingsWatch(std::function<void()> on_change, QObject* parent) : on_change_(std::move(on_change)) {
    int screen_number = 0;
    connection_.reset(xcb_connect(nullptr, &screen_number));
    if (xcb_connection_has_error(connection_.get())) {
      connection_.reset();
      return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_.get()));
    for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
      connection_.reset();
      return;
    }
    atoms_ = InternXSettingsAtoms(connection_.get(), screen_number);
    // A new settings manager announces itself to the root window.
    const std::uint32_t root_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), screens.data->root, XCB_CW_EVENT_MASK, &root_events);
    FindOwner();
    notifier_ =
        new QSocketNotifier(xcb_get_file_descriptor(connection_.get()), QSocketNotifier::Read, parent);
    QObject::connect(notifier_, &QSocketNotifier::activated, parent, [this] { TakeEvents(); });
  }
  ~XSettingsWatch() { delete notifier_; }
  XSettingsWatch(const XSettingsWatch&) = delete;
  XSettingsWatch& operator=(const XSettingsWatch&) = delete;

  std::optional<std::string> ThemeName() {
    if (!connection_) return std::nullopt;
    return XSettingsThemeName(connection_.get(), owner_, atoms_);
  }

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };

  void FindOwner() {
    owner_ = XSettingsOwner(connection_.get(), atoms_);
    if (owner_ != XCB_NONE) {
      const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection_.get(), owner_, XCB_CW_EVENT_MASK, &events);
    }
    xcb_flush(connection_.get());
  }

  // Handles what arrived; reading the settings again may queue more.
  void TakeEvents() {
    // A broken connection can leave its socket readable, which would wake the notifier again and
    // again.
    if (xcb_connection_has_error(connection_.get())) {
      notifier_->setEnabled(false);  // the display went away
      return;
    }
    // Waiting for a reply in on_change_ can move events from the socket into xcb's queue, where
    // the notifier does not see them; so the queue is polled again until a round brings no change.
    for (;;) {
      bool changed = false;
      while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_.get())) {
        const Reply<xcb_generic_event_t> event(raw, &std::free);
        // Handle runs for every event, as it also updates owner_; several changes in one round
        // lead to one call of on_change_.
        changed |= Handle(*event);
      }
      if (!changed) return;
      on_change_();
    }
  }

  bool Handle(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
      case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.type != atoms_.manager || message.data.data32[1] != atoms_.selection) return false;
        FindOwner();
        return true;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return notify.window == owner_ && notify.atom == atoms_.settings;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (notify.window != owner_) return false;
        owner_ = XCB_NONE;
        return true;
      }
      default: return false;
    }
  }

  std::function<void()> on_change_;
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  XSettingsAtoms atoms_;
  xcb_window_t owner_ = XCB_NONE;
  QSocketNotifier* notifier_ = nullptr;  // owned here
};

DesktopTheme::DesktopTheme(QObject* parent) : QObject(parent) {
  // Qt's Wayland plugins: "wayland", "wayland-egl" and the like.
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    portal_ = new PortalContrast(this);
    connect(portal_, &PortalContrast::Changed, this, &DesktopTheme::Refresh);
  }
  high_contrast_ = ReadHighContrast();
}

// Defined here because the unique_ptr needs the complete XSettingsWatch to delete it.
DesktopTheme::~DesktopTheme() = default;

void DesktopTheme::Follow() {
  if (portal_ != nullptr) {
    portal_->Follow();
    return;
  }
  if (x_settings_ || QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  x_settings_ = std::make_unique<XSettingsWatch>([this] { Refresh(); }, this);
  // What changed between the first read and now has sent no event here.
  Refresh();
}

void DesktopTheme::Refresh() {
  const bool now = ReadHighContrast();
  if (now == high_contrast_) return;
  // Stored before the signal, so that a slot asking HighContrast() gets the new value.
  high_contrast_ = now;
  emit Changed();
}

bool DesktopTheme::ReadHighContrast() const {
  // GTK_THEME overrides the desktop's theme for GTK programs; so here.
  if (const QByteArray forced = qgetenv("GTK_THEME"); !forced.isEmpty())
    return IsHighContrastThemeName(forced.toStdString());
  if (portal_ != nullptr) return portal_->HighContrast().value_or(false);
  const std::optional<std::string> theme =
      x_settings_ ? x_settings_->ThemeName() : ThemeNameOnQtsConnection();
  return theme && IsHighContrastThemeName(*theme);
}

}  // namespace kestrune::qt
