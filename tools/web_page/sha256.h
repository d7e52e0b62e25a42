// SHA-256 (FIPS 180-4), for the page's Content-Security-Policy: it names the
// page's one script and one style sheet by their digests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::web {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

// Base64 with padding (RFC 4648), as the policy writes a digest.
std::string Base64(const std::uint8_t* bytes, std::size_t length);

}  // namespace kestrune::web
