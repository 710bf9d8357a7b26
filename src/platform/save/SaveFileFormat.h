#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// The text of a save file, one JSON object:
//   {"checksum":"<8 hex digits>","data":<the keys, one JSON object>}
// The checksum is the CRC-32 of the data's text exactly as it stands in the file, so any change
// to it (a byte flipped or lost) is found before the text is parsed. The data is parsed within the
// limits of every outside JSON file (JsonInput): a file breaking them is no good save file.
class SaveFileFormat {
public:
    struct Decoded {
        nlohmann::json data;  // an object of keys when `error` is empty
        std::string error;    // why the text is no good save file
    };

    static std::string Encode(const nlohmann::json& data);
    static Decoded Decode(std::string_view text);
    // The data's text when the file's layout and checksum are good; else empty, and `error` says why.
    static std::string_view Data(std::string_view text, std::string& error);
    // The data's text parsed (DecodeData(Data(text)) is Decode(text)).
    static Decoded DecodeData(std::string_view data);
    static std::string Checksum(std::string_view text);
};

}  // namespace platform
