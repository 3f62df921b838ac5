#include "game/publisher/PublisherConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace publisher {
namespace {

PublisherConfig gCurrent;

std::string text(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return j[key].get<std::string>();
}

PublisherConfig parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an object");
    PublisherConfig c;
    c.regionHost = text(j, "regionHost");
    c.regionCaFile = text(j, "regionCaFile");
    c.serviceMailDomain = text(j, "serviceMailDomain");
    if (j.contains("regionTimeoutSeconds")) {
        const auto& t = j["regionTimeoutSeconds"];
        if (!t.is_number() || t.get<double>() <= 0.0 || t.get<double>() > 60.0)
            throw std::runtime_error("\"regionTimeoutSeconds\" must be a number above 0 and at most 60");
        c.regionTimeoutSeconds = t.get<double>();
    }
    if (j.contains("desktopAnswers")) {
        const auto& answers = j["desktopAnswers"];
        if (!answers.is_object()) throw std::runtime_error("\"desktopAnswers\" must be an object");
        for (const auto& [query, answer] : answers.items()) {
            if (!answer.is_string()) throw std::runtime_error("desktop answer to " + query + " must be a text");
            c.desktopAnswers[query] = answer.get<std::string>();
        }
    }
    return c;
}

}  // namespace

PublisherConfig PublisherConfig::load(const std::filesystem::path& file) {
    std::string text;
    std::string problem;
    if (!engine::FileReader::readText(file.string(), text, problem)) {
        engine::Log::error(file.string() + ": cannot be read");
        return {};
    }
    try {
        return parse(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        engine::Log::error(file.string() + ": " + e.what());
        return {};
    }
}

engine::DesktopHost::Config PublisherConfig::desktopHost() const { return {desktopAnswers, "ADSS", "RVCallBack"}; }

const PublisherConfig& PublisherConfig::current() { return gCurrent; }

void PublisherConfig::setCurrent(PublisherConfig config) { gCurrent = std::move(config); }

}  // namespace publisher
