#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/AssetObject.h"

namespace platform {

// A shader program as a small record: its name and its default properties.
class Shader : public AssetObject {
public:
    using AssetObject::AssetObject;
    std::string shaderName;
    nlohmann::json properties = nlohmann::json::object();
};

// Rendering settings: the shader it names and its property values.
class Material : public AssetObject {
public:
    using AssetObject::AssetObject;
    std::string shader;
    nlohmann::json properties = nlohmann::json::object();
};

}  // namespace platform
