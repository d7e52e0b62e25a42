// The name operations' views of the page's controls: the texts the script
// read from the chooser and the name box when the button was clicked, and
// the name the operation leaves in the box, which the script then shows.
// The name is read through the rule for text from outside: the box may hold
// what another script set with no event, and Add and Copy Name take only
// what the rule keeps of it.
#pragma once

#include <string>
#include <string_view>

#include "core/name_controls.h"
#include "core/name_limit.h"
#include "ui/name_entry.h"

namespace kestrune::web {

class ColorChooser final : public kestrune::ColorChooser {
 public:
  explicit ColorChooser(std::u16string_view text) : text_(text) {}
  std::u16string ReadChooserText() override { return text_; }

 private:
  std::u16string text_;
};

class NameBox final : public kestrune::NameBox {
 public:
  explicit NameBox(std::u16string_view name) : name_(ui::NameSetFromOutside(name)) {}
  std::u16string ReadName() override { return name_; }
  void WriteName(std::u16string_view name) override {
    name_ = name;
    written_ = true;
  }
  const std::u16string& name() const { return name_; }
  // Whether an operation wrote a name for the box to show.
  bool written() const { return written_; }

 private:
  std::u16string name_;
  bool written_ = false;
};

}  // namespace kestrune::web
