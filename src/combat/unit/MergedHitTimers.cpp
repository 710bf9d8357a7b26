#include "combat/unit/MergedHitTimers.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "combat/HitPass.h"
#include "combat/unit/Unit.h"
#include "framework/core/RecyclingAllocator.h"
#include "framework/core/TimerManager.h"
#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {

using Hit = MergedHitTimers::Hit;

// Deletes an object made by NewRecycled.
struct Recycle {
    template <typename T>
    void operator()(T* object) const noexcept {
        DeleteRecycled(object);
    }
};

// The hits one timer fires, first to last, kept in recycled blocks of a few, so that the hits of a
// fight reach the heap only while its largest burst grows.
class Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    void Append(Hit&& hit);
    // Fires the hits in order. A firing that throws ends it: that hit is gone, the ones after it stay.
    void Fire();
    bool Empty() const { return !first_; }

private:
    struct Block {
        static constexpr size_t Capacity = 16;
        // Leaves the storage as it is: only the hits appended are made.
        Block() noexcept {}
        ~Block() {
            for (size_t i = begin; i < end; ++i) At(i).~Hit();
        }
        Hit& At(size_t i) { return std::launder(reinterpret_cast<Hit*>(storage))[i]; }

        Block* next = nullptr;
        // The hits not fired yet.
        size_t begin = 0;
        size_t end = 0;
        alignas(Hit) unsigned char storage[Capacity * sizeof(Hit)];
    };

    // Stops hits from joining this batch.
    void Close();
    void DropFirst();

    Block* first_ = nullptr;
    Block* last_ = nullptr;
};

using BatchPtr = std::unique_ptr<Batch, Recycle>;

// The batch the next hit may join: the pass it was started in, and the number of timers the
// service held once its timer was started (the number grows with every timer started, and shrinks
// only as an update begins).
struct OpenBatch {
    Batch* batch = nullptr;
    unsigned pass = 0;
    size_t timers = 0;
};
OpenBatch& Open() { return platform::WorldState<OpenBatch>(); }

Batch::~Batch() {
    Close();
    while (first_) DropFirst();
}

void Batch::Close() {
    if (OpenBatch& open = Open(); open.batch == this) open.batch = nullptr;
}

void Batch::DropFirst() {
    Block* block = std::exchange(first_, first_->next);
    if (!first_) last_ = nullptr;
    DeleteRecycled(block);
}

void Batch::Append(Hit&& hit) {
    if (!last_ || last_->end == Block::Capacity) {
        Block* block = NewRecycled<Block>();
        (last_ ? last_->next : first_) = block;
        last_ = block;
    }
    ::new (static_cast<void*>(&last_->At(last_->end))) Hit(std::move(hit));
    ++last_->end;
}

void Batch::Fire() {
    Close();
    while (first_) {
        Block& block = *first_;
        while (block.begin < block.end) {
            // Taken off the block before it fires, and destroyed after, also when the firing throws.
            struct Fired {
                Hit& hit;
                ~Fired() { hit.~Hit(); }
            } fired{block.At(block.begin++)};
            Unit::FireMergedHit(fired.hit);
        }
        DropFirst();
    }
}

// Starts the timer that fires `batch` after `delay`. When a firing throws, the walk of the timers
// ends there, so the hits after it fire on the next frame, as their own timers would have.
void StartTimer(TimerManager& timers, BatchPtr batch, float delay) {
    timers.Once(delay, [batch = std::move(batch)]() mutable {
        if (!batch) return;
        try {
            batch->Fire();
        } catch (...) {
            if (!batch->Empty()) StartTimer(TimerManager::Instance(), std::move(batch), 0);
            throw;
        }
    });
}

}  // namespace

void MergedHitTimers::Start(Hit&& hit) {
    TimerManager& timers = TimerManager::Instance();
    const unsigned pass = HitPass::Current();
    OpenBatch& open = Open();
    if (pass != 0 && open.batch && open.pass == pass && open.timers == timers.Count()) {
        open.batch->Append(std::move(hit));
        return;
    }
    BatchPtr batch(NewRecycled<Batch>());
    batch->Append(std::move(hit));
    Batch* started = batch.get();
    StartTimer(timers, std::move(batch), Unit::MergeDelay);
    open = {started, pass, timers.Count()};
}

}  // namespace game
