#include "ui/web/clipboard.h"

namespace kestrune::web {

// The browser's write replaces the whole clipboard, so emptying it first
// comes to emptying the text to be written.
class Clipboard::Session final : public ClipboardSession {
 public:
  explicit Session(Clipboard& clipboard) : clipboard_(clipboard) {}
  void Empty() override { clipboard_.text_.clear(); }
  void SetPlainText(std::u16string_view text) override {
    clipboard_.text_ = text;
    clipboard_.holds_text_ = true;
  }

 private:
  Clipboard& clipboard_;
};

std::unique_ptr<ClipboardSession> Clipboard::Open() {
  return std::make_unique<Session>(*this);
}

}  // namespace kestrune::web
