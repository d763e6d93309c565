// Base64 (RFC 4648, with padding), as data: URLs and the web page's data use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

std::string EncodeBase64(std::string_view bytes);

// Nothing when the text is not base64 of that form (whitespace is not allowed).
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace crossword
