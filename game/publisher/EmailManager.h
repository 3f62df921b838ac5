#pragma once
#include <string>

#include "game/publisher/ServiceEntry.h"
#include "game/publisher/TextLabel.h"

// The customer-service e-mail entry: a label, filled with the address the
// host answers with.
class EmailManager : public ServiceEntry {
public:
    publisher::TextLabel EmailNum;  // shows the address; set in the scene

    void onEnable() override;

    void SetEmail(std::string EmailManagerName, std::string SetMethod, std::string testValue);
    // The host's answer: "-1" hides the entry, any other text is the mail name.
    void setEmail(std::string value);
};
