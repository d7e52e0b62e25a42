// The page's clipboard as the name operations see it. A page cannot hold the
// system clipboard open: the browser writes a text in one step, later, and
// says only then whether it was allowed. So the session keeps the text the
// operation puts on it, and the page's script hands it to the browser.
#pragma once

#include <memory>
#include <string>

#include "core/name_controls.h"

namespace kestrune::web {

class Clipboard final : public kestrune::Clipboard {
 public:
  std::unique_ptr<ClipboardSession> Open() override;

  // What the last session left for the browser to write; empty after Empty().
  const std::u16string& text() const { return text_; }
  // Whether a session put a text on it, for the browser to write.
  bool holds_text() const { return holds_text_; }

 private:
  class Session;
  std::u16string text_;
  bool holds_text_ = false;
};

}  // namespace kestrune::web
