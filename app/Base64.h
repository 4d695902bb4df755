#pragma once
#include <optional>
#include <string>
#include <string_view>

// Standard base64 (RFC 4648, with padding): stored files carried inside a
// text script, one line each.
namespace Base64 {
std::string Encode(std::string_view bytes);
// Nothing for text that is not base64 (a bad character or length).
std::optional<std::string> Decode(std::string_view text);
}  // namespace Base64
