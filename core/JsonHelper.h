#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// Reads a bare JSON array by giving it a member name first. Throws
// nlohmann::json::exception when the text is not such an array.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> array;
    };

    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        const std::string wrapped = "{ \"array\": " + std::string(json) + "}";
        Wrapper<T> wrapper;
        wrapper.array = nlohmann::json::parse(wrapped).at("array").template get<std::vector<T>>();
        return wrapper.array;
    }
};
