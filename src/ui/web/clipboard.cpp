#include "clipboard.h"

namespace kestrune::web {

// The browser's write replaces the whole clipboard, so emptying it first
// comes to emptying the text to be written.
class Clipboard::Session final : public ClipboardSession {
 public:
  explicit Session(std::u16string& text) : text_(text) {}
  void Empty() override { text_.clear(); }
  void SetPlainText(std::u16string_view text) override { text_ = text; }

 private:
  std::u16string& text_;
};

std::unique_ptr<ClipboardSession> Clipboard::Open() {
  return std::make_unique<Session>(text_);
}

}  // namespace kestrune::web
