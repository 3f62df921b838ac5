#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldValue.h"

namespace engine {

// Between content's JSON and field values: for the loaders that read files
// and the state dump that writes them. Integers stay integers.
FieldValue fieldValueFromJson(const nlohmann::json& j);
nlohmann::json fieldValueToJson(const FieldValue& v);

}  // namespace engine
