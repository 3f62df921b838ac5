/*
 * Turns the look-up's text into an AddressResponseBody, handing back failures as a message instead
 * of throwing.
 */
#include "game/publisher/AddressResponseBody.h"

#include <nlohmann/json.hpp>

#include "game/publisher/JsonFields.h"

std::optional<AddressResponseBody> AddressResponseBody::fromJson(const std::string& text, std::string& error) {
    namespace f = publisher::json_fields;
    // The false turns parse exceptions off; malformed text yields a discarded value, which the
    // next check catches.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    // Checked here because the field reads below dereference data.
    auto data = j.find("data");
    if (data == j.end() || !data->is_object()) {
        error = "the answer has no \"data\"";
        return std::nullopt;
    }
    AddressResponseBody body;
    f::read(j, "code", body.code);
    f::read(*data, "country", body.data.country);
    f::read(*data, "province", body.data.province);
    f::read(*data, "city", body.data.city);
    f::read(*data, "ip", body.data.ip);
    f::read(*data, "server_time", body.data.server_time);
    return body;
}
