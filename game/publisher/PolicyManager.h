#pragma once
#include <string>

#include "game/publisher/ClickEntry.h"

// The privacy policy entry.
class PolicyManager : public ClickEntry {
public:
    void SetPolicy(std::string PolicyManagerName, std::string SetMethod, std::string testValue);
    // The host's answer: "-1" hides the entry.
    void setPolicy(std::string value);
    void Policy();

protected:
    void query() override;
    void click() override;
};
