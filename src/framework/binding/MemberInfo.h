#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>

namespace game {

// A public field or property of a class, reached by name. Classes list theirs in tables, in
// place of run-time reflection. Values travel as std::any; setting a value of another type than
// the member's fails with std::bad_any_cast.
template <typename Owner>
struct MemberInfo {
    enum class Kind { Field, Property };

    std::string name;
    Kind kind = Kind::Field;
    bool ignored = false;  // kept out of state member maps
    std::function<std::any(const Owner&)> get;
    std::function<void(Owner&, const std::any&)> set;  // empty for a read-only property

    bool CanWrite() const { return static_cast<bool>(set); }
};

// The field `member` of C (Owner or a class derived from it).
template <typename Owner, typename C, typename V>
MemberInfo<Owner> Field(std::string name, V C::*member) {
    return {std::move(name), MemberInfo<Owner>::Kind::Field, false,
            [member](const Owner& o) { return std::any(static_cast<const C&>(o).*member); },
            [member](Owner& o, const std::any& v) { static_cast<C&>(o).*member = std::any_cast<V>(v); }};
}

// A property of C read through `get` and, when given, written through `set`.
template <typename Owner, typename C, typename V>
MemberInfo<Owner> Property(std::string name, V (C::*get)() const, void (C::*set)(V) = nullptr) {
    MemberInfo<Owner> info{std::move(name), MemberInfo<Owner>::Kind::Property, false,
                           [get](const Owner& o) { return std::any((static_cast<const C&>(o).*get)()); },
                           nullptr};
    if (set) info.set = [set](Owner& o, const std::any& v) { (static_cast<C&>(o).*set)(std::any_cast<V>(v)); };
    return info;
}

// The mark on a state member that keeps it out of its class's member map:
//   IgnoreAttribute::On(Field<BaseState>("secret", &MyProps::secret))
// A marked property also marks the properties of that name in derived classes, as an override
// inherits its base's marks.
struct IgnoreAttribute {
    template <typename Owner>
    static MemberInfo<Owner> On(MemberInfo<Owner> member) {
        member.ignored = true;
        return member;
    }
};

}  // namespace game
