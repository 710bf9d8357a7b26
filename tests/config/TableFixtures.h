#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::test {

// The 25 table files in load order.
const std::vector<std::string>& TableFiles();

// One complete, valid row of the table in `file` ("tbhero"), with every key it needs.
nlohmann::json SampleRow(const std::string& file);

// A valid data set: every file holds its sample row; the buff file holds the row (1, 1).
std::map<std::string, nlohmann::json> SampleTableSet();

}  // namespace game::test
