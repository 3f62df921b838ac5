#include "game/publisher/PublisherClock.h"

#include <utility>

namespace publisher {
namespace {
PublisherClock::Source gSource;
}

std::chrono::system_clock::time_point PublisherClock::now() {
    return gSource ? gSource() : std::chrono::system_clock::now();
}

void PublisherClock::setSource(Source source) { gSource = std::move(source); }

}  // namespace publisher
