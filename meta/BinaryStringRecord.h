#pragma once
#include <string>
#include <string_view>

// One text in the binary record form other builds of the game wrote their
// mission files in: a header record (byte 0, then the 32-bit little-endian
// root id 1, header id -1, major version 1, minor version 0), a string record
// (byte 6, object id 1 as 32 bits, the UTF-8 length in 7-bit variable-length
// form, the bytes) and the end record (byte 11).
class BinaryStringRecord {
public:
    static std::string Wrap(std::string_view text);
    // False with `error` set when the bytes are not exactly one such record:
    // a wrong header, a length prefix longer than 5 bytes or past the end of
    // the data, a missing end record or bytes after it.
    static bool Unwrap(std::string_view bytes, std::string& text, std::string& error);
};
