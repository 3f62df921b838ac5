#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/DesktopHost.h"

namespace publisher {

// The publisher layer's settings, from content/publisher.json:
//   {"regionHost": "ip.example.com",        host[:port] of the region look-up
//    "regionCaFile": "",                    CA bundle to check it with; "" = the system's
//    "regionTimeoutSeconds": 5,
//    "serviceMailDomain": "example.com",    shown after the customer-service mail name
//    "desktopAnswers": {"SetPolicy": "1"}}  what the desktop host answers to each
//                                           Set query; a query not listed gets no answer
struct PublisherConfig {
    std::string regionHost;
    std::string regionCaFile;
    double regionTimeoutSeconds = 5.0;
    std::string serviceMailDomain;
    std::map<std::string, std::string, std::less<>> desktopAnswers;

    // Reads the file; on any problem logs one error line naming the file
    // and returns the defaults.
    static PublisherConfig load(const std::filesystem::path& file);
    // The desktop host's settings: these answers, and a closed reward
    // advert reported to ADSS's RVCallBack.
    engine::DesktopHost::Config desktopHost() const;
    // The settings in use (the defaults until set).
    static const PublisherConfig& current();
    static void setCurrent(PublisherConfig config);
};

}  // namespace publisher
