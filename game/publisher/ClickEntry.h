#pragma once
#include "game/publisher/ServiceEntry.h"

// A service entry whose button click goes to the host: the query runs at
// every enable, the click is wired once.
class ClickEntry : public ServiceEntry {
private:
    bool FirstEnable = false;  // the click has been wired

public:
    void onEnable() override;

protected:
    virtual void query() = 0;
    virtual void click() = 0;
};
