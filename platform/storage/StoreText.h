#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/KeyValueStore.h"

namespace eng {

// The store's file format, version 1:
//   spinners-store 1
//   i <key> <int32>      one entry per line, sorted by key
//   f <key> <float>      shortest text that reads back to the same float32
//   s <key> <text>
//   end <entry-count>
// Keys and texts are escaped (\\ \n \r \t \xHH; in keys also \s for space),
// so every line is one entry whatever bytes it holds. The end line's count
// reveals truncation.
std::string EncodeStore(const std::map<std::string, KeyValueStore::Value>& entries);

struct StoreDecodeResult {
    std::map<std::string, KeyValueStore::Value> entries;  // everything readable
    std::vector<std::string> problems;                    // empty = file is sound
};
StoreDecodeResult DecodeStore(std::string_view text);

std::string EscapeStoreText(std::string_view raw, bool escapeSpace);
// False on a broken escape sequence.
bool UnescapeStoreText(std::string_view text, std::string& out);

}  // namespace eng
