/*
 * Moves the music and sound flags between GameConfig and the system save, opens the settings
 * popup, and redeems gift codes. A code is lower-cased, looked up in the table, checked against
 * the player's redeemed ids, and marked as used only in the loot popup's callback.
 */
#include "shell/setting/SettingController.h"

#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "shell/ports/SettingPopups.h"
#include "shell/setting/SettingUI.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Toast.h"

namespace game {

void SettingController::LoadSetting() {
    auto& saves = SaveManager::Instance();
    GameConfig::Current().MusicStartup = saves.Load<bool>(SaveConsts::MusicStartup, true, SaveType::System);
    GameConfig::Current().AudioStartup = saves.Load<bool>(SaveConsts::AudioStartup, true, SaveType::System);
    loaded = true;
}

void SettingController::SaveSetting() {
    auto& saves = SaveManager::Instance();
    saves.Save(SaveConsts::MusicStartup, GameConfig::Current().MusicStartup, SaveType::System, true);
    saves.Save(SaveConsts::AudioStartup, GameConfig::Current().AudioStartup, SaveType::System, true);
}

// Does not wait for the popup: _settingUI is set only once the screen manager's Show has finished.
void SettingController::ShowSettingUI() { ShowSettingUIAsync().Forget(); }

platform::Task<void> SettingController::ShowSettingUIAsync() {
    _settingUI = co_await UIManager::Instance().Show<SettingUI>();
}

std::string SettingController::NormalizeCdkey(std::string_view code) {
    std::string lower(code);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void SettingController::ProcessCdkeyCode(const std::string& code) {
    const auto& tables = *ConfigManager::Instance().tables;
    std::shared_ptr<const Cdkey> match;
    // The limit counts bytes: 64 are still looked up, 65 go straight to the not-found toast.
    if (code.size() <= kMaxCdkeyLength) {
        const std::string lower = NormalizeCdkey(code);
        // Only the input is lower-cased, so "AB12" finds a row holding "ab12", while a row with a
        // capital letter can match nothing. The first matching row wins.
        for (const auto& row : tables.TbCdkey().DataList())
            if (row->Code == lower) {
                match = row;
                break;
            }
    }
    if (!match) return Toast::Show("兑换码不存在~");
    auto player = PlayerManager::Instance().PlayerVo;
    if (!player) return;  // the popup opens only after the login
    if (player->CheckCdkeyPicked(match->Id)) return Toast::Show("兑换码已兑换~");
    auto loot = tables.TbLoot().GetOrDefault(match->LootId);
    if (!loot) return Toast::Show("兑换码礼品已过期~");
    const int id = match->Id;
    // Opening the popup does not use up the code. The callback holds the player by shared pointer,
    // so it marks the same player who passed the checks above.
    Port<SettingPopups>::Get().ShowLootAlert(loot, [player, id] {
        // Tested again because the callback runs later than the first check; a second run must not
        // mark and commit twice.
        if (player->CheckCdkeyPicked(id)) return;
        player->AddCdkeyPicked(id);
        CommitStore();  // the mark goes out with the reward just credited
        Toast::Show("恭喜，兑换成功~");
    });
}

}  // namespace game
