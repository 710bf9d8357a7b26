#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Injector.h"
#include "platform/async/Task.h"

namespace game {

class SettingUI;

// The two player settings, music on and sound on (GameConfig's MusicStartup and AudioStartup), kept
// in the system save file, and the redeeming of gift codes against the gift-code table. One object
// from the injector for the run.
class SettingController : public IInjectable {
public:
    // Longer input matches no code and is not looked up.
    static constexpr size_t kMaxCdkeyLength = 64;

    void LoadSetting();
    // Writes both flags, each flushed at once.
    void SaveSetting();
    void ShowSettingUI();
    void ProcessCdkeyCode(const std::string& code);

    // The code as the table holds codes: ASCII letters lower-cased, every other byte kept.
    static std::string NormalizeCdkey(std::string_view code);

    // Whether LoadSetting ran in this run (a logout before it leaves the stored flags alone).
    bool loaded = false;
    std::shared_ptr<SettingUI> _settingUI;

private:
    platform::Task<void> ShowSettingUIAsync();
};

}  // namespace game
