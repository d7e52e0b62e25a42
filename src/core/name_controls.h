// What the name operations need from a window shell. Each shell implements
// these over its own controls and clipboard; every operation throws
// PlatformError when the platform refuses.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kestrune {

class ColorChooser {
 public:
  virtual ~ColorChooser() = default;
  virtual std::u16string ReadChooserText() = 0;
};

class NameBox {
 public:
  virtual ~NameBox() = default;
  virtual std::u16string ReadName() = 0;
  virtual void WriteName(std::u16string_view name) = 0;
};

// The clipboard while it is held open; closing it is the destructor's job.
class ClipboardSession {
 public:
  virtual ~ClipboardSession() = default;
  virtual void Empty() = 0;
  virtual void SetPlainText(std::u16string_view text) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::unique_ptr<ClipboardSession> Open() = 0;
};

}  // namespace kestrune
