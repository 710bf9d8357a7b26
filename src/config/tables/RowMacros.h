#pragma once
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/tables/FieldCodec.h"
#include "config/tables/RowBase.h"

// Each row class lists its fields once, in read order, as an X-macro of
// F(type, Property, "json_key"). From that list come the public members, the constructors from a
// table file's object (and from a JSON object built in code), the constructor from every field, the Deserialize<Row> factory and ToString.
//
//   #define GAME_PAIR_FIELDS(F) F(int, Type, "type") F(int, Value, "value")
//   class Pair final : public RowBase { GAME_ROW_DECLARE(Pair, "Pair", GAME_PAIR_FIELDS) };
//   GAME_ROW_DEFINE(Pair, GAME_PAIR_FIELDS)   // in the .cpp

#define GAME_ROW_DROP_FIRST_(first, ...) __VA_ARGS__
#define GAME_ROW_DROP_FIRST(...) GAME_ROW_DROP_FIRST_(__VA_ARGS__)

#define GAME_ROW_MEMBER_(type, name, key) type name{};
#define GAME_ROW_PARAM_(type, name, key) , type name##_
#define GAME_ROW_INIT_(type, name, key) , name(std::move(name##_))
#define GAME_ROW_READ_(type, name, key) ::game::ReadField(fields, key, name);
#define GAME_ROW_TEXT_(type, name, key) ::game::AppendField(text, #name, name);

#define GAME_ROW_DECLARE(Row, TypeName, FIELDS)                                   \
public:                                                                           \
    static constexpr int __ID__ = ::game::TypeIdOf(TypeName);                     \
    FIELDS(GAME_ROW_MEMBER_)                                                      \
    explicit Row(const ::game::TableNode& node);                                  \
    explicit Row(const nlohmann::json& json);                                     \
    explicit Row(GAME_ROW_DROP_FIRST(FIELDS(GAME_ROW_PARAM_)));                   \
    static std::shared_ptr<const Row> Deserialize##Row(const nlohmann::json& json); \
    int GetTypeId() const override { return __ID__; }                             \
    std::string ToString() const override;

#define GAME_ROW_DEFINE(Row, FIELDS)                                              \
    Row::Row(const ::game::TableNode& node) {                                     \
        const ::game::TableFields fields(node);                                   \
        FIELDS(GAME_ROW_READ_)                                                    \
    }                                                                             \
    Row::Row(const nlohmann::json& json) : Row(::game::TableNode(json)) {}        \
    Row::Row(GAME_ROW_DROP_FIRST(FIELDS(GAME_ROW_PARAM_)))                        \
        : GAME_ROW_DROP_FIRST(FIELDS(GAME_ROW_INIT_)) {}                          \
    std::shared_ptr<const Row> Row::Deserialize##Row(const nlohmann::json& json) { \
        return std::make_shared<const Row>(json);                                 \
    }                                                                             \
    std::string Row::ToString() const {                                           \
        std::string text = "{ ";                                                  \
        FIELDS(GAME_ROW_TEXT_)                                                    \
        text += "}";                                                              \
        return text;                                                              \
    }
