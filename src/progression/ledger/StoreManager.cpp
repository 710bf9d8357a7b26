/*
 * Keeps the pickup history and sums it by id; merging moves an id's counts from the history into a
 * running total.
 */
#include "progression/ledger/StoreManager.h"

namespace game {

void StoreManager::Init() {
    historyList.clear();
    mergeDict.clear();
    idList = {0, 1};
}

void StoreManager::Add(int id, int count, int scene, std::string tag) {
    historyList.push_back({id, count, scene, std::move(tag)});
}

int StoreManager::GetCount(int id, bool remove) {
    int sum = 0;
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (size_t i = historyList.size(); i-- > 0;) {
        if (historyList[i].id != id) continue;
        sum += historyList[i].count;
        if (remove) historyList.erase(historyList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return sum;
}

void StoreManager::Merge() {
    for (int id : idList) Merge(id);
}

// Counted entries are removed, so merging again adds only later pickups.
void StoreManager::Merge(int id) { mergeDict[id] += GetCount(id, true); }

}  // namespace game
