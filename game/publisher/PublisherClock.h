#pragma once
#include <chrono>
#include <functional>

namespace publisher {

// The publisher layer's "now". Tests replace it to put the game at a given
// moment.
class PublisherClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    static std::chrono::system_clock::time_point now();
    // An empty source goes back to the system clock.
    static void setSource(Source source);
};

}  // namespace publisher
