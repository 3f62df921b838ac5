#pragma once

// What hazards ask of a weapon that touches them: whether a hand holds it,
// and to be marked as held so that no hand takes it before it is removed.
// The gun implements this; found on the weapon's components by type.
class LooseWeapon {
public:
    virtual ~LooseWeapon() = default;
    virtual bool isEquipped() const = 0;
    virtual void markEquipped() = 0;
};
