/*
 * Carries the core's UTF-16 text to and from Qt widgets and the desktop clipboard. Both kinds of
 * write, to the line edit and to the clipboard, read the value back and turn a difference into a
 * PlatformError. The clipboard is reached through a session object, which Open hands out once it
 * has found a running QGuiApplication.
 */
#include "qt_name_controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include "platform_error.h"

namespace kestrune::qt {
namespace {

constexpr auto kMode = QClipboard::Clipboard;

class ClipboardSessionOf final : public ClipboardSession {
 public:
  explicit ClipboardSessionOf(QClipboard& clipboard) : clipboard_(clipboard) {}

  void Empty() override { clipboard_.clear(kMode); }

  void SetPlainText(std::u16string_view text) override {
    const QString wanted = ToQString(text);
    clipboard_.setText(wanted, kMode);
    // Taking the clipboard is the one step the desktop may refuse; it then
    // still answers with some other program's text.
    if (clipboard_.text(kMode) != wanted)
      throw PlatformError("Could not put the name on the clipboard",
                          "The desktop did not let this program take the clipboard.", 0);
  }

 private:
  // Borrowed from Qt, which owns the clipboard object, so a session must not outlive the
  // application.
  QClipboard& clipboard_;
};

}  // namespace

QString ToQString(std::u16string_view text) {
  // The explicit length keeps zero units inside the text; without it Qt would stop at the first
  // one.
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16String(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::u16string ComboBoxChooser::ReadChooserText() {
  return ToU16String(combo_.currentText());
}

std::u16string LineEditNameBox::ReadName() {
  return ToU16String(edit_.text());
}

void LineEditNameBox::WriteName(std::u16string_view name) {
  const QString wanted = ToQString(name);
  edit_.setText(wanted);
  if (edit_.text() != wanted)
    throw PlatformError("Could not write the name", "The name box did not keep the name as it was written.",
                        0);
}

std::unique_ptr<ClipboardSession> SystemClipboard::Open() {
  // The cast gives null both when there is no application object and when it is a plain
  // QCoreApplication, so one test covers both before the clipboard is asked for.
  QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                              ? QGuiApplication::clipboard()
                              : nullptr;
  if (clipboard == nullptr)
    throw PlatformError("Could not open the clipboard", "No desktop session is running.", 0);
  return std::make_unique<ClipboardSessionOf>(*clipboard);
}

}  // namespace kestrune::qt
