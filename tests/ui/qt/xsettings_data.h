// X settings data (the _XSETTINGS_SETTINGS property) in either byte order,
// built setting by setting, as a settings manager writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::qt::test {

using Bytes = std::vector<std::uint8_t>;

// Appends to one byte buffer that is complete after every call. The constructor writes a 12-byte
// header, each setting adds a head and a value, and Counted() then rewrites the header's count in
// place, so calls can be chained and bytes() copied at any point.
class XSettingsData {
 public:
  explicit XSettingsData(bool msb_first) : msb_first_(msb_first) {
    bytes_ = {static_cast<std::uint8_t>(msb_first ? 1 : 0), 0, 0, 0};
    Card(7, 4);  // serial
    Card(0, 4);  // count, set as settings come
  }
  XSettingsData& Integer(const std::string& name, std::uint32_t value) {
    Head(0, name);
    Card(value, 4);
    return Counted();
  }
  XSettingsData& String(const std::string& name, const std::string& value) {
    Head(1, name);
    Card(static_cast<std::uint32_t>(value.size()), 4);
    Padded(value);
    return Counted();
  }
  XSettingsData& Color(const std::string& name) {
    Head(2, name);
    for (int i = 0; i < 4; ++i) Card(0x1234, 2);
    return Counted();
  }
  Bytes bytes() const { return bytes_; }

 private:
  void Card(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      // For 0x1234 in two bytes the shifts are 8, 0 with the high byte first, giving 12 34, and
      // otherwise 0, 8, giving 34 12.
      const int shift = msb_first_ ? 8 * (size - 1 - i) : 8 * i;
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  // Pads by the whole buffer's size, which works because each text starts at a multiple of 4: five
  // characters get three zeros, an empty text none.
  void Padded(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  void Head(std::uint8_t type, const std::string& name) {
    bytes_.push_back(type);
    bytes_.push_back(0);
    // The length leaves out the padding and keeps 16 bits, so a name must stay below 65536 bytes.
    Card(static_cast<std::uint32_t>(name.size()), 2);
    Padded(name);
    Card(3, 4);  // last change
  }
  XSettingsData& Counted() {
    ++count_;
    for (int i = 0; i < 4; ++i) {
      const int shift = msb_first_ ? 8 * (3 - i) : 8 * i;
      // The count sits at offset 8, after the four order bytes and the serial.
      bytes_[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count_ >> shift);
    }
    return *this;
  }

  bool msb_first_;
  Bytes bytes_;
  std::uint32_t count_ = 0;
};

}  // namespace kestrune::qt::test
