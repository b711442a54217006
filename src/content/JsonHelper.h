// Arrays as JSON: an array travels as an object whose only member is "items".
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/json/Record.h"

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
        friend constexpr auto TwJsonFields(const Wrapper*) {
            return std::make_tuple(tw::json::Field{"items", &Wrapper::items});
        }
    };

    // The records of a JSON array text. A text that cannot be read gives an empty array;
    // `status`, when given, says why.
    template <class T>
    static std::vector<T> FromJson(std::string_view jsonArray, tw::json::Status* status = nullptr) {
        return FromJsonWrapped<T>(WrapArray(jsonArray), status);
    }

    // The "items" of a wrapper object text.
    template <class T>
    static std::vector<T> FromJsonWrapped(std::string_view jsonObject,
                                          tw::json::Status* status = nullptr) {
        Wrapper<T> wrapper;
        tw::json::Status result = tw::json::Read(jsonObject, wrapper);
        if (status)
            *status = result;
        return std::move(wrapper.items);
    }

    // {"items": [...]}, compact or indented.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        tw::json::Writer w(prettyPrint);
        w.BeginObject().Key("items");
        tw::json::WriteValue(w, array);
        w.EndObject();
        return w.Take();
    }

private:
    static std::string WrapArray(std::string_view jsonArray) {
        std::string wrapped = "{ \"items\": ";
        wrapped += jsonArray;
        wrapped += "}";
        return wrapped;
    }
};
