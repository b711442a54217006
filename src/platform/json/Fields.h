// The one declaration of a record's JSON form: its fields, named as the members are.
//
//   struct Urls { std::string privacyPolicyUrl; };
//   TW_JSON_FIELDS(Urls, privacyPolicyUrl)
//
// Put the declaration right after the record, in the record's namespace. The list drives
// both reading and writing (platform/json/Record.h); a member's JSON key is its name.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace tw::json {

template <class C, class M>
struct Field {
    std::string_view name;
    M C::*member;
};
template <class C, class M>
Field(std::string_view, M C::*) -> Field<C, M>;

// A type whose fields are declared with TW_JSON_FIELDS.
template <class T>
concept Record = requires {
    TwJsonFields(static_cast<const T*>(nullptr));
};

template <Record T>
constexpr auto FieldsOf() {
    return TwJsonFields(static_cast<const T*>(nullptr));
}

// The member of `record` whose field is named `name`, when it has type M; else nullptr.
template <class M, Record T>
M* FieldByName(T& record, std::string_view name) {
    M* found = nullptr;
    std::apply(
        [&](const auto&... field) {
            auto visit = [&](const auto& f) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record.*(f.member))>, M>)
                    if (!found && f.name == name)
                        found = &(record.*(f.member));
            };
            (visit(field), ...);
        },
        FieldsOf<T>());
    return found;
}
template <class M, Record T>
const M* FieldByName(const T& record, std::string_view name) {
    return FieldByName<M>(const_cast<T&>(record), name);
}

}  // namespace tw::json

// Applies `macro` to each further argument, joined by commas (up to 256 arguments).
#define TW_JSON_PARENS ()
#define TW_JSON_EXPAND(...) \
    TW_JSON_EXPAND4(TW_JSON_EXPAND4(TW_JSON_EXPAND4(TW_JSON_EXPAND4(__VA_ARGS__))))
#define TW_JSON_EXPAND4(...) \
    TW_JSON_EXPAND3(TW_JSON_EXPAND3(TW_JSON_EXPAND3(TW_JSON_EXPAND3(__VA_ARGS__))))
#define TW_JSON_EXPAND3(...) \
    TW_JSON_EXPAND2(TW_JSON_EXPAND2(TW_JSON_EXPAND2(TW_JSON_EXPAND2(__VA_ARGS__))))
#define TW_JSON_EXPAND2(...) \
    TW_JSON_EXPAND1(TW_JSON_EXPAND1(TW_JSON_EXPAND1(TW_JSON_EXPAND1(__VA_ARGS__))))
#define TW_JSON_EXPAND1(...) __VA_ARGS__
#define TW_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(TW_JSON_EXPAND(TW_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TW_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, TW_JSON_FOR_EACH_AGAIN TW_JSON_PARENS(macro, __VA_ARGS__))
#define TW_JSON_FOR_EACH_AGAIN() TW_JSON_FOR_EACH_STEP

#define TW_JSON_FIELD_ENTRY(member)  \
    ::tw::json::Field {              \
#member, &TwJsonSelf::member \
    }

#define TW_JSON_FIELDS(Type, ...)                                                   \
    [[maybe_unused]] constexpr auto TwJsonFields(const Type*) {                     \
        using TwJsonSelf = Type;                                                    \
        return std::make_tuple(TW_JSON_FOR_EACH(TW_JSON_FIELD_ENTRY, __VA_ARGS__)); \
    }
