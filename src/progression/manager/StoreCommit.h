#pragma once

namespace game {

// The store file is written whole: the player record and every loaded item list are put under
// their keys together, so no write leaves the worn list, the bag and the wallet out of step.
// Puts everything, without a flush.
void WriteStore();
// Puts everything and flushes the store file once; false when the flush failed.
bool CommitStore();

}  // namespace game
