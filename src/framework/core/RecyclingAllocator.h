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

// An allocator that keeps the blocks it is given back and hands them out again, so that records
// made and dropped at a steady rate (gauge copies, hit records, short target lists, oversized timer
// callbacks) stop reaching the heap once the fight has settled. Blocks of up to MaxCount objects
// are kept, in one list per length; each thread keeps its own lists of at most MaxKept blocks in
// all per block type, and blocks beyond that or longer go back to the heap. A kept block is
// poisoned for the address sanitizer until it is handed out again, so a use after release is still
// caught.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t MaxKept = 4096;
    static constexpr std::size_t MaxCount = 16;

    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(sizeof(T) >= sizeof(Block), "a kept block holds its list link");
        if (count <= MaxCount) {
            if (Block* block = kept_.heads[count]) {
                GAME_RECYCLED_UNPOISON(block, count * sizeof(T));
                kept_.heads[count] = block->next;
                --kept_.total;
                return reinterpret_cast<T*>(block);
            }
        }
        return std::allocator<T>{}.allocate(count);
    }

    void deallocate(T* pointer, std::size_t count) noexcept {
        if (count == 0 || count > MaxCount || kept_.total >= MaxKept) {
            std::allocator<T>{}.deallocate(pointer, count);
            return;
        }
        // Heap blocks are aligned for any object, so a link fits at the start of every one.
        kept_.heads[count] = ::new (static_cast<void*>(pointer)) Block{kept_.heads[count]};
        ++kept_.total;
        GAME_RECYCLED_POISON(pointer, count * sizeof(T));
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    struct Block {
        Block* next;
    };
    // The thread's kept blocks by length; at thread end they go back to the heap, and blocks given
    // back after that go straight there.
    struct Kept {
        Block* heads[MaxCount + 1] = {};
        std::size_t total = 0;
        ~Kept() {
            for (std::size_t count = 1; count <= MaxCount; ++count)
                while (Block* block = heads[count]) {
                    GAME_RECYCLED_UNPOISON(block, count * sizeof(T));
                    heads[count] = block->next;
                    std::allocator<T>{}.deallocate(reinterpret_cast<T*>(block), count);
                }
            total = MaxKept;
        }
    };
    static inline thread_local Kept kept_;
};

// make_shared over the recycling allocator.
template <typename T, typename... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(RecyclingAllocator<T>{}, std::forward<Args>(args)...);
}

// new over the recycling allocator: a block goes back if making the object in it throws.
template <typename T, typename... Args>
T* NewRecycled(Args&&... args) {
    RecyclingAllocator<T> blocks;
    T* block = blocks.allocate(1);
    try {
        return ::new (static_cast<void*>(block)) T(std::forward<Args>(args)...);
    } catch (...) {
        blocks.deallocate(block, 1);
        throw;
    }
}

// delete of an object made by NewRecycled.
template <typename T>
void DeleteRecycled(T* object) noexcept {
    object->~T();
    RecyclingAllocator<T>{}.deallocate(object, 1);
}

}  // namespace game
