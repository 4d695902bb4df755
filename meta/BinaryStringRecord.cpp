/*
 * Packs one text into a fixed binary record and takes it out again. Wrap writes header, string
 * record and end byte in order; Unwrap walks the same order with a Reader, whose position advances
 * with each successful read, and stops at the first mismatch. The output text is assigned only
 * after the last check, so a refused input leaves it as it was.
 */
#include "meta/BinaryStringRecord.h"

#include <array>
#include <cstdint>

namespace {

constexpr uint8_t kHeaderRecord = 0, kStringRecord = 6, kEndRecord = 11;
constexpr std::array<int32_t, 4> kHeader = {1, -1, 1, 0};
constexpr int32_t kObjectId = 1;
constexpr int kMaxLengthBytes = 5;  // 7 bits each: enough for 2^31 - 1

void PutInt32(std::string& out, int32_t v) {
    // Shifting an unsigned copy fixes the byte order whatever the platform's own; -1 becomes four
    // 0xff bytes.
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Byte(uint8_t& v) {
        if (pos_ >= bytes_.size()) return false;
        v = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Int32(int32_t& v) {
        // Checks for all four bytes first, so a short input fails without moving the position.
        if (bytes_.size() - pos_ < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t{static_cast<uint8_t>(bytes_[pos_++])} << (8 * i);
        v = static_cast<int32_t>(u);
        return true;
    }
    // Each byte carries seven bits, lowest group first, and its top bit says another follows. The
    // bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes can hold 35 bits, hence the 64-bit
    // result.
    bool Length(uint64_t& v) {
        v = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= uint64_t{b & 0x7fu} << (7 * i);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    size_t Remaining() const { return bytes_.size() - pos_; }
    // Returns a view into the input without copying. The caller must have compared n with
    // Remaining() first.
    std::string_view Take(size_t n) {
        const std::string_view s = bytes_.substr(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace

std::string BinaryStringRecord::Wrap(std::string_view text) {
    std::string out;
    out.push_back(static_cast<char>(kHeaderRecord));
    for (int32_t v : kHeader) PutInt32(out, v);
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, kObjectId);
    uint64_t n = text.size();
    // A do-while, so that an empty text still gets its one length byte, 0.
    do {
        uint8_t b = n & 0x7f;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (n);
    out.append(text);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

bool BinaryStringRecord::Unwrap(std::string_view bytes, std::string& text, std::string& error) {
    Reader r(bytes);
    uint8_t kind = 0;
    if (!r.Byte(kind) || kind != kHeaderRecord) return error = "no header record", false;
    for (int32_t expected : kHeader) {
        int32_t v = 0;
        if (!r.Int32(v) || v != expected) return error = "unexpected header values", false;
    }
    int32_t id = 0;
    if (!r.Byte(kind) || kind != kStringRecord || !r.Int32(id)) return error = "no string record", false;
    uint64_t length = 0;
    if (!r.Length(length)) return error = "unreadable length prefix", false;
    // The length is checked against what is there before anything is allocated.
    if (length >= r.Remaining()) return error = "length prefix past the end of the file", false;
    // A length equal to the remaining bytes was refused too, because the end byte must still
    // follow the text. That check also keeps this cast from losing bits.
    const std::string_view body = r.Take(static_cast<size_t>(length));
    if (!r.Byte(kind) || kind != kEndRecord) return error = "no end record", false;
    if (r.Remaining() != 0) return error = "bytes after the end record", false;
    text.assign(body);
    return true;
}
