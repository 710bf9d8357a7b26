#include "config/ConfigManager.h"

namespace game {

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

}  // namespace game
