#pragma once
#include <string>

#include "game/publisher/ClickEntry.h"

// The account-deletion entry: its click asks the host to clean the app's data.
class HWZhuXiao : public ClickEntry {
public:
    void SetZhuXiao(std::string MoreGameManagerName, std::string SetMethod, std::string testValue);
    // The host's answer: "-1" hides the entry.
    void setZhuXiao(std::string value);

protected:
    void query() override;
    void click() override;
};
