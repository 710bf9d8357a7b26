#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A UI text.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    // Best fit: the font shrinks or grows between the two sizes to fill the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // A transient text floating over the scene (a combat number, a dodge, a reaction's name), not
    // part of any screen; the screen snapshot reports it as such.
    bool floating = false;

    // Settings: those of Graphic, "text", "fontSize", "resizeTextForBestFit", "resizeTextMinSize",
    // "resizeTextMaxSize".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
