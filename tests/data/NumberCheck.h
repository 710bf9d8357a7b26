#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// Checks the numbers of one data file as written: a field that the game reads as an integer must
// hold a JSON integer within 32 bits (the table loader would silently truncate 2.5 to 2). Only the
// keys of float fields may hold fractions. Problems read "<file>[<row>].<key>: <what>".
std::vector<std::string> CheckNumbers(std::string_view file, const nlohmann::json& data);

}  // namespace game::test
