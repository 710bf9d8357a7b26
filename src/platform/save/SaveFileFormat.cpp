/*
 * Wraps the keys of a save file in a fixed text frame with a checksum and takes them out again.
 * Encode dumps the data once, and sums and writes that same text. Decode has Data compare the
 * frame and the checksum, and only then has DecodeData parse the body; a refusal comes back as a
 * reason in `error`.
 */
#include "platform/save/SaveFileFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/JsonInput.h"

namespace platform {
namespace {
constexpr std::string_view kHead = "{\"checksum\":\"";
constexpr size_t kDigits = 8;
constexpr std::string_view kData = "\",\"data\":";
constexpr std::string_view kTail = "}\n";
}  // namespace

std::string SaveFileFormat::Checksum(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: feed the text in pieces that fit.
    constexpr size_t kPiece = size_t{1} << 30;
    for (size_t at = 0; at < text.size(); at += kPiece) {
        const size_t length = std::min(text.size() - at, kPiece);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + at), static_cast<uInt>(length));
    }
    char hex[kDigits + 1];
    // Padded with zeros to eight digits, so a sum of 0x1a2b is written 00001a2b and the fixed
    // offsets in Data hold.
    std::snprintf(hex, sizeof hex, "%08lx", crc & 0xffffffffUL);
    return hex;
}

std::string SaveFileFormat::Encode(const nlohmann::json& data) {
    const std::string text = data.dump(1, '\t');
    std::string file;
    file.reserve(kHead.size() + kDigits + kData.size() + text.size() + kTail.size());
    file.append(kHead).append(Checksum(text)).append(kData).append(text).append(kTail);
    return file;
}

std::string_view SaveFileFormat::Data(std::string_view text, std::string& error) {
    const size_t bodyAt = kHead.size() + kDigits + kData.size();
    // The length is tested first: the frame takes 13 + 8 + 9 bytes ahead of the body and 2 after
    // it, so a text under 32 bytes is refused before substr could throw.
    if (text.size() < bodyAt + kTail.size() || !text.starts_with(kHead) ||
        text.substr(kHead.size() + kDigits, kData.size()) != kData || !text.ends_with(kTail)) {
        error = "no save file layout";
        return {};
    }
    // The view points into `text`, which must outlive it.
    const std::string_view body = text.substr(bodyAt, text.size() - bodyAt - kTail.size());
    if (text.substr(kHead.size(), kDigits) != Checksum(body)) {
        error = "checksum mismatch";
        return {};
    }
    return body;
}

SaveFileFormat::Decoded SaveFileFormat::DecodeData(std::string_view body) {
    nlohmann::json data;
    try {
        data = JsonInput::Parse(body);
    } catch (const JsonSyntaxError& e) {
        return {{}, std::string("data is ") + e.what()};
    }
    // A body such as [1] parses but has no keys, so it is refused.
    if (!data.is_object()) return {{}, "data is no JSON object"};
    return {std::move(data), ""};
}

SaveFileFormat::Decoded SaveFileFormat::Decode(std::string_view text) {
    std::string error;
    const std::string_view body = Data(text, error);
    if (!error.empty()) return {{}, std::move(error)};
    return DecodeData(body);
}

}  // namespace platform
