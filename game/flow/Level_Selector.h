#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

struct IntSetting;

// Pages through the menu's arenas or weapons. Its pages are its own child
// objects, in order; one shows at a time, the paging buttons are usable
// only where there is a page to go to, and the page shown is stored as the
// choice ("LevelSelect" for arenas: 0 every arena in turn, 1 to 8 a group;
// "GunSelect" for weapons: 0 random, n the n-th gun). A page without any
// picture (a group with no arenas yet) says so itself and offers nothing to
// choose: showing it leaves the stored choice as it was.
class Level_Selector : public engine::Component {
public:
    void ChangeLevel(int _change);
    void ChangeGun(int _whichGun);
    void SelectLevel(int _index);
    void SelectGun(int _gunInt);

    void awake() override;

    int pageCount() const;
    // The page offers something to choose (it shows at least one picture).
    bool offersChoice(int page) const;

private:
    static const engine::Registration<Level_Selector> reg;

    void select(int index, int& current, const IntSetting& choice);

    engine::Ref<engine::Button> _previousButton;
    engine::Ref<engine::Button> _nextButton;
    bool _isWeapon = false;
    int _currentlevel = 0;
    int _currentGun = 0;
};
