/*
 * Turns JSON text into a document and checks the values read from it, reporting bad input through
 * return values. parseJson runs the recording parser and then measures nesting with jsonDepth, so
 * a document it accepts is within the depth limit. The number readers write their output only on
 * success, and the log helpers make raw bytes printable.
 */
#include "engine/core/JsonRead.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Builds the document like the library's own parser but records the first
// error instead of throwing it: bad input is common here (a broken timeline
// may hold a million bad lines) and exceptions would make it slow.
class RecordingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit RecordingParser(nlohmann::json& out) : json_sax_dom_parser(out, false) {}

    // sax_parse is a template over the handler type, so this hides the base version without being
    // virtual. Returning false ends the parse.
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& e) {
        // "[json.exception.out_of_range.406] number overflow parsing '1e400'"
        const std::string what = e.what();
        // Drops the bracketed exception id: the example above becomes "number overflow parsing
        // '1e400'".
        const size_t start = what.find("] ");
        const std::string detail = start == std::string::npos ? what : what.substr(start + 2);
        problem = "not valid JSON (" + detail.substr(0, 120) + ")";
        return false;
    }

    std::string problem;
};

}  // namespace

bool parseJson(std::string_view text, nlohmann::json& out, std::string& problem) {
    RecordingParser parser(out);
    if (!nlohmann::json::sax_parse(text, &parser) || !parser.problem.empty()) {
        // The parser fills out as it goes, so a failed parse may leave half a document there;
        // callers get null instead.
        out = nullptr;
        problem = parser.problem.empty() ? "not valid JSON" : parser.problem;
        return false;
    }
    if (jsonDepth(out) > kMaxJsonDepth) {
        out = nullptr;
        problem = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

std::size_t jsonDepth(const nlohmann::json& j) {
    std::size_t deepest = 0;
    // Each entry pairs a value with the number of containers around it. For [[1]] the outer array
    // gives 1, the inner gives 2 and the number is skipped, so the result is 2.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> open{{&j, 0}};
    while (!open.empty()) {
        auto [value, depth] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *value) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

bool readDouble(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

bool readFloat(const nlohmann::json& j, float& out) {
    double v = 0.0;
    // The range is checked before the cast, since converting a double beyond float's range is
    // undefined; 1e39 is finite but refused here.
    if (!readDouble(j, v) || std::fabs(v) > double(FLT_MAX)) return false;
    out = float(v);
    return true;
}

bool readInt(const nlohmann::json& j, int& out) {
    // Unsigned has to be tested first because is_number_integer is true for it too, and
    // 18446744073709551615 read as int64_t would pass as -1.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) return false;
    } else if (j.is_number_integer()) {
        const std::int64_t v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    } else {
        return false;
    }
    out = j.get<int>();
    return true;
}

std::string escapedForLog(std::string_view text, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20
        // and escaped.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", unsigned(c));
            out += buf;
        } else {
            out += char(c);
        }
    }
    if (text.size() > limit) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string quotedForLog(std::string_view text, std::size_t limit) {
    // Cutting first keeps escapedForLog from adding its own size note, which would land inside the
    // quotes.
    const std::string_view shown = text.substr(0, limit);
    std::string out = "\"" + escapedForLog(shown, limit) + "\"";
    if (text.size() > limit) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace engine
