/*
 * Carries out the two name operations through the shell's interfaces, holding no state between
 * calls.
 */
#include "core/name_operations.h"

#include <string>

#include "core/color_table.h"
#include "core/name_limit.h"

namespace kestrune {

void AppendColorCode(ColorChooser& chooser, NameBox& name_box) {
  const ColorEntry* entry = FindColorEntry(chooser.ReadChooserText());
  if (entry == nullptr || entry->code.empty()) return;
  std::u16string name = name_box.ReadName();
  name += entry->code;
  // With 15 units already in the box, the added code is clipped off again and the name stays the
  // same.
  name_box.WriteName(ClipName(name));
}

void CopyNameToClipboard(NameBox& name_box, Clipboard& clipboard) {
  // The session is closed on leaving the function, also when a later call throws.
  const auto session = clipboard.Open();
  session->Empty();
  session->SetPlainText(name_box.ReadName());
}

}  // namespace kestrune
