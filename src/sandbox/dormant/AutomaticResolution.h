#pragma once
#include <array>
#include <functional>

#include "framework/core/Singleton.h"

namespace game {

// Watches the frame rate in eighths of a second; when the average of eight samples falls below
// the standard rate, it lowers the screen resolution to the design height once.
class AutomaticResolution : public Singleton<AutomaticResolution> {
public:
    using Callback = std::function<void()>;

    void SetEnabled(bool value);
    void SetCallback(Callback value) { callback = std::move(value); }
    void SetStandardFPS(int fps) { standardFPS = fps; }
    void FPSUpdate();  // once per frame
    bool IsStandFPS() const;
    void SetResolution();

    bool FlagSet() const { return flagSet; }
    float Fps() const { return f_Fps; }

protected:
    void Init() override;

private:
    friend class Singleton<AutomaticResolution>;
    AutomaticResolution() = default;

    float AverageFps() const;

    int designWidth = 750;
    int designHeight = 1334;
    int originalWidth = 0;
    int originalHeight = 0;
    float f_UpdateInterval = 0.125f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    std::array<float, 8> fpsArray{};
    int fpsIndex = 0;
    int standardFPS = 30;
    bool flagSet = false;
    Callback callback;
    bool countEnabled = false;
};

}  // namespace game
