#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/dormant/PropertyTable.h"

namespace game {

// Copies properties between classes: a new TOut gets every writable property set from the TIn
// property of the same name. The conversion is built once per pair of classes, on first use; a
// writable TOut property that TIn lacks fails that build.
template <typename TIn, typename TOut>
class TransExp {
public:
    static TOut Trans(const TIn& tIn) { return cache()(tIn); }

private:
    using Conversion = std::function<TOut(const TIn&)>;

    static const Conversion& cache() {
        static const Conversion conversion = Build();
        return conversion;
    }

    static Conversion Build() {
        std::vector<std::pair<const MemberInfo<TIn>*, const MemberInfo<TOut>*>> pairs;
        for (const auto& target : PropertyTable<TOut>::Properties()) {
            if (!target.CanWrite()) continue;
            const MemberInfo<TIn>* source = PropertyTable<TIn>::Find(target.name);
            if (!source) throw std::invalid_argument("TransExp: no source property " + target.name);
            pairs.emplace_back(source, &target);
        }
        return [pairs](const TIn& in) {
            TOut out{};
            for (const auto& [source, target] : pairs) target->set(out, source->get(in));
            return out;
        };
    }
};

}  // namespace game
