// The array helpers of JsonHelper for texts that are already wrapper objects ("items").
#pragma once

#include "content/JsonHelper.h"

class JsonAlternative {
public:
    template <class T>
    using Wrapper = JsonHelper::Wrapper<T>;

    template <class T>
    static std::vector<T> FromJson(std::string_view json, tw::json::Status* status = nullptr) {
        return FromJsonWrapped<T>(WrapArray(json), status);
    }

    template <class T>
    static std::vector<T> FromJsonWrapped(std::string_view jsonObject,
                                          tw::json::Status* status = nullptr) {
        return JsonHelper::FromJsonWrapped<T>(jsonObject, status);
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return JsonHelper::ToJson(array, prettyPrint);
    }

private:
    static std::string_view WrapArray(std::string_view json) { return json; }
};
