#include "framework/core/TimerHandle.h"

#include "framework/core/TimerManager.h"

namespace game {

void TimerHandle::Remove() {
    if (id_ > 0 && TimerManager::HasInstance()) TimerManager::Instance().RemoveTimer(id_);
    id_ = 0;
}

}  // namespace game
