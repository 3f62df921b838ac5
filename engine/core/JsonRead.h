#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reading JSON that anyone may have written (content, input timelines, web
// answers) without exceptions, stack overflows or out-of-range numbers.
//   nlohmann::json j;
//   std::string problem;
//   if (!parseJson(text, j, problem)) Log::error(file + ": " + problem);
//   float mass;
//   if (!readFloat(j["mass"], mass)) ...   // not a finite 32-bit float

// Deepest nesting of arrays and objects accepted: every reader walks its
// values recursively, so a deeper document is refused before it is used.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Parses text into out. False with the problem ("not valid JSON (byte 12)",
// "a number is too large (byte 40)", "nested deeper than 128 levels").
bool parseJson(std::string_view text, nlohmann::json& out, std::string& problem);

// Depth of the deepest array or object (a plain value is 0); walks without
// recursion.
std::size_t jsonDepth(const nlohmann::json& j);

// A number that fits a finite 32-bit float.
bool readFloat(const nlohmann::json& j, float& out);
// A finite number.
bool readDouble(const nlohmann::json& j, double& out);
// A whole number that fits a 32-bit signed integer (1.0 is not whole here).
bool readInt(const nlohmann::json& j, int& out);

// A text shown in a log line: control bytes and quotes escaped, and cut to
// `limit` bytes with the full size named, so no input forges or floods a line.
std::string quotedForLog(std::string_view text, std::size_t limit = 200);
// The same without the quotes, for a line that is the text itself.
std::string escapedForLog(std::string_view text, std::size_t limit = 200);

}  // namespace engine
