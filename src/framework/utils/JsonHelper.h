#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// Reads a bare JSON array of records.
class JsonHelper {
public:
    template <typename T>
    struct Wrapper {
        std::vector<T> array;
    };

    // The elements of the array text `json`, each read with T's JSON reader; throws
    // nlohmann::json::exception on malformed text or elements.
    template <typename T>
    static std::vector<T> GetJsonArray(const std::string& json) {
        const auto wrapped = nlohmann::json::parse("{ \"array\": " + json + "}");
        Wrapper<T> wrapper{wrapped.at("array").get<std::vector<T>>()};
        return wrapper.array;
    }
};

}  // namespace game
