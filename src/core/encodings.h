#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thistlewick {

// RFC 4648, with padding.
std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

// RFC 1321, as 32 lowercase hexadecimal digits.
std::string md5_hex(std::string_view bytes);

}  // namespace thistlewick
