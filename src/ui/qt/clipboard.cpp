/*
 * Writes text to the desktop's clipboard through Qt and reads it straight back, since the read is
 * how a refused write shows. Clipboard::Open wraps the application's clipboard object in a
 * Session, and both the opening and the write report failure by throwing PlatformError.
 */
#include "ui/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/platform_error.h"
#include "ui/qt/text.h"

namespace kestrune::qt {
namespace {

constexpr auto kMode = QClipboard::Clipboard;

class Session final : public ClipboardSession {
 public:
  explicit Session(QClipboard& clipboard) : clipboard_(clipboard) {}

  void Empty() override { clipboard_.clear(kMode); }

  void SetPlainText(std::u16string_view text) override {
    // Converted once, so that the check below compares with the very string that was set.
    const QString wanted = ToQString(text);
    clipboard_.setText(wanted, kMode);
    // Taking the clipboard is the one step the desktop may refuse; it then
    // still answers with some other program's text.
    if (clipboard_.text(kMode) != wanted)
      throw PlatformError("Could not put the name on the clipboard",
                          "The desktop did not let this program take the clipboard.", 0);
  }

 private:
  // Borrowed: the application owns it, so a session must not outlive the application.
  QClipboard& clipboard_;
};

}  // namespace

std::unique_ptr<ClipboardSession> Clipboard::Open() {
  // The cast gives null both when there is no application object and when it is a plain
  // QCoreApplication without a GUI.
  QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                              ? QGuiApplication::clipboard()
                              : nullptr;
  if (clipboard == nullptr)
    throw PlatformError("Could not open the clipboard", "No desktop session is running.", 0);
  return std::make_unique<Session>(*clipboard);
}

}  // namespace kestrune::qt
