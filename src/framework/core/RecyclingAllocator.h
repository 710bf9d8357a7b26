#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_RECYCLED_POISON(block, size) ASAN_POISON_MEMORY_REGION((block), (size))
#define GAME_RECYCLED_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION((block), (size))
#else
#define GAME_RECYCLED_POISON(block, size) ((void)(block), (void)(size))
#define GAME_RECYCLED_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace game {

// An allocator that keeps the single-object blocks it is given back and hands them out again, so
// that shared records made and dropped at a steady rate (gauge copies, hit records) stop reaching
// the heap once the fight has settled. Each thread keeps its own list of at most MaxKept blocks per
// block type; blocks beyond that and arrays go back to the heap. A kept block is poisoned for the
// address sanitizer until it is handed out again, so a use after release is still caught.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t MaxKept = 1024;

    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(sizeof(T) >= sizeof(Block) && alignof(T) >= alignof(Block));
        if (count == 1 && kept_.head) {
            Block* block = kept_.head;
            GAME_RECYCLED_UNPOISON(block, sizeof(T));
            kept_.head = block->next;
            --kept_.count;
            return reinterpret_cast<T*>(block);
        }
        return std::allocator<T>{}.allocate(count);
    }

    void deallocate(T* pointer, std::size_t count) noexcept {
        if (count == 1 && kept_.count < MaxKept) {
            kept_.head = ::new (static_cast<void*>(pointer)) Block{kept_.head};
            ++kept_.count;
            GAME_RECYCLED_POISON(pointer, sizeof(T));
            return;
        }
        std::allocator<T>{}.deallocate(pointer, count);
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    struct Block {
        Block* next;
    };
    // The thread's kept blocks; at thread end they go back to the heap, and blocks given back after
    // that go straight there.
    struct Kept {
        Block* head = nullptr;
        std::size_t count = 0;
        ~Kept() {
            while (Block* block = head) {
                GAME_RECYCLED_UNPOISON(block, sizeof(T));
                head = block->next;
                std::allocator<T>{}.deallocate(reinterpret_cast<T*>(block), 1);
            }
            count = MaxKept;
        }
    };
    static inline thread_local Kept kept_;
};

// make_shared over the recycling allocator.
template <typename T, typename... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(RecyclingAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace game
