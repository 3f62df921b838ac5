#pragma once

// The operations of a holdable item: a human holder's use and a bot's use.
// Found on the held item's components by type.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void interact() = 0;
    virtual void interactbot() = 0;
};
