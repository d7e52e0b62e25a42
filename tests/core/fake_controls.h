// In-memory stand-ins for the chooser, the name box and the clipboard, each
// able to refuse one chosen step the way a real platform would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/name_controls.h"
#include "core/platform_error.h"

namespace kestrune::testing {

enum class Step { ReadChooser, ReadName, WriteName, OpenClipboard, EmptyClipboard, SetText, CloseClipboard };

// The state shared by the fakes below. They keep references to it, so it must outlive them, and
// its single step list shows the order of calls across all three.
struct FakeSystem {
  std::u16string chooser_text = u"01. Bright White";
  std::u16string name;
  // No value means emptied with nothing put there since, which differs from holding an empty text.
  std::optional<std::u16string> clipboard = u"what was there before";
  bool clipboard_open = false;
  std::optional<Step> failing_step;
  std::vector<Step> steps;

  // Records the step before refusing it, so a failed step still shows in the list. The fakes call
  // this before they change state, which leaves the state as it was when a step is refused.
  void Do(Step step) {
    steps.push_back(step);
    if (failing_step == step) throw PlatformError("fake step failed", "refused by the test", 5);
  }
};

class FakeChooser final : public ColorChooser {
 public:
  explicit FakeChooser(FakeSystem& s) : s_(s) {}
  std::u16string ReadChooserText() override {
    s_.Do(Step::ReadChooser);
    return s_.chooser_text;
  }

 private:
  FakeSystem& s_;
};

class FakeNameBox final : public NameBox {
 public:
  explicit FakeNameBox(FakeSystem& s) : s_(s) {}
  std::u16string ReadName() override {
    s_.Do(Step::ReadName);
    return s_.name;
  }
  void WriteName(std::u16string_view name) override {
    s_.Do(Step::WriteName);
    s_.name = name;
  }

 private:
  FakeSystem& s_;
};

class FakeClipboard final : public Clipboard {
 public:
  explicit FakeClipboard(FakeSystem& s) : s_(s) {}
  std::unique_ptr<ClipboardSession> Open() override {
    if (s_.clipboard_open) throw PlatformError("clipboard opened twice", "", 0);
    s_.Do(Step::OpenClipboard);
    return std::make_unique<Session>(s_);
  }

 private:
  class Session final : public ClipboardSession {
   public:
    // Reached only once the open step has succeeded, so a refused open leaves the flag false.
    explicit Session(FakeSystem& s) : s_(s) { s_.clipboard_open = true; }
    ~Session() override {
      // Pushed directly rather than through Do, because an exception leaving a destructor would
      // end the program. Choosing CloseClipboard as the failing step therefore has no effect.
      s_.steps.push_back(Step::CloseClipboard);
      s_.clipboard_open = false;
    }
    void Empty() override {
      s_.Do(Step::EmptyClipboard);
      s_.clipboard.reset();
    }
    void SetPlainText(std::u16string_view text) override {
      s_.Do(Step::SetText);
      s_.clipboard = std::u16string(text);
    }

   private:
    FakeSystem& s_;
  };
  FakeSystem& s_;
};

}  // namespace kestrune::testing
