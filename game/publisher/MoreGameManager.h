#pragma once
#include <string>

#include "game/publisher/ClickEntry.h"

// The more-games entry.
class MoreGameManager : public ClickEntry {
public:
    void SetMoreGame(std::string MoreGameManagerName, std::string SetMethod, std::string testValue);
    // The host's answer: "-1" hides the entry.
    void setMoreGame(std::string value);
    void MoreGame();

protected:
    void query() override;
    void click() override;
};
