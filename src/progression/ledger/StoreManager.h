#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace game {

// One picked-up thing: id 0 is coins, other ids are props.
struct StoreItem {
    int id = 0;
    int count = 0;
    int scene = -1;
    std::string tag;
};

// An in-memory ledger of picked-up coins and props, in pickup order, with merged totals by id.
class StoreManager : public Singleton<StoreManager> {
public:
    static constexpr int CoinId = 0;

    StoreManager() { Init(); }
    void Init();

    void Add(int id, int count, int scene, std::string tag);
    void AddProp(int id, int count, int scene, std::string tag) { Add(id, count, scene, std::move(tag)); }
    void AddCoin(int count, std::string tag) { Add(CoinId, count, -1, std::move(tag)); }
    void AddCoin(int count, int scene, std::string tag) { Add(CoinId, count, scene, std::move(tag)); }

    // The sum of the counts with that id, newest first; with `remove` the counted entries go.
    int GetCount(int id, bool remove);
    int GetCoins() { return GetCount(CoinId, false); }
    // Moves the counts of every id of idList out of the history into mergeDict.
    void Merge();
    void Merge(int id);

    std::vector<StoreItem> historyList;
    std::map<int, int> mergeDict;
    std::vector<int> idList;
};

// An abstract base for controllers.
class BaseController {
public:
    virtual ~BaseController() = default;
    virtual void Init() {}
    virtual void OnDestroy() {}
};

}  // namespace game
