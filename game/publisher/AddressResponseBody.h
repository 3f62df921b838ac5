#pragma once
#include <optional>
#include <string>

// The region look-up's answer.
struct AddressData {
    std::string country;
    std::string province;
    std::string city;
    std::string ip;
    int server_time = 0;
};

struct AddressResponseBody {
    int code = 0;
    AddressData data;

    // Reads the answer; nullopt with error set when it is not JSON or has
    // no "data" object.
    static std::optional<AddressResponseBody> fromJson(const std::string& text, std::string& error);
};
