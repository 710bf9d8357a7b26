#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "framework/core/RecyclingAllocator.h"

namespace game {

// The callback of a timer: any callable without arguments, kept inside the object when it fits
// in InlineSize bytes (a lambda capturing a few handles and values) with at most pointer
// alignment, so that starting a timer allocates nothing; other callables are kept in recycled heap
// blocks. Move-only; an empty std::function or function pointer makes an empty callback.
class TimerCallback {
public:
    static constexpr size_t InlineSize = 64;

    TimerCallback() noexcept = default;
    TimerCallback(std::nullptr_t) noexcept {}

    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, TimerCallback> && std::is_invocable_v<D&>>>
    TimerCallback(F&& callable) {
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(callable)) return;
        }
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(callable));
            ops_ = &InlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = NewRecycled<D>(std::forward<F>(callable));
            ops_ = &HeapOps<D>;
        }
    }

    TimerCallback(TimerCallback&& other) noexcept { Take(other); }
    TimerCallback& operator=(TimerCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    TimerCallback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~TimerCallback() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    void operator()() { ops_->call(storage_); }

private:
    struct Ops {
        void (*call)(void* storage);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <typename D>
    static constexpr bool FitsInline() {
        return sizeof(D) <= InlineSize && alignof(D) <= alignof(void*) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <typename D>
    static constexpr Ops InlineOps{
        [](void* storage) { (*std::launder(static_cast<D*>(storage)))(); },
        [](void* from, void* to) noexcept {
            D* source = std::launder(static_cast<D*>(from));
            ::new (to) D(std::move(*source));
            source->~D();
        },
        [](void* storage) noexcept { std::launder(static_cast<D*>(storage))->~D(); },
    };

    template <typename D>
    static constexpr Ops HeapOps{
        [](void* storage) { (**static_cast<D**>(storage))(); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* storage) noexcept { DeleteRecycled(*static_cast<D**>(storage)); },
    };

    void Take(TimerCallback& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void Reset() noexcept {
        if (const Ops* ops = std::exchange(ops_, nullptr)) ops->destroy(storage_);
    }

    alignas(void*) unsigned char storage_[InlineSize];
    const Ops* ops_ = nullptr;
};

}  // namespace game
