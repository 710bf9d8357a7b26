#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A UI text.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;

    // Settings: those of Graphic, "text" and "fontSize".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
