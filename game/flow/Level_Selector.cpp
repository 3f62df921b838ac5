/*
 * Shows one child object at a time as a page and stores the shown page's index as the choice.
 * ChangeLevel and ChangeGun turn a relative step into an index for SelectLevel and SelectGun, and
 * both paths meet in select(), which does the checking, the button states and the write. Arenas
 * and weapons keep separate current pages and separate settings, so _isWeapon matters only for the
 * page opened in awake().
 */
#include "game/flow/Level_Selector.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TemplatePicture.h"
#include "game/common/StoredSettings.h"

const engine::Registration<Level_Selector> Level_Selector::reg =
    engine::registerComponent<Level_Selector>("Level_Selector")
        .field("_previousButton", &Level_Selector::_previousButton)
        .field("_nextButton", &Level_Selector::_nextButton)
        .field("_isWeapon", &Level_Selector::_isWeapon)
        .field("_currentlevel", &Level_Selector::_currentlevel)
        .field("_currentGun", &Level_Selector::_currentGun)
        .op("ChangeLevel", &Level_Selector::ChangeLevel)
        .op("ChangeGun", &Level_Selector::ChangeGun)
        .op("SelectLevel", &Level_Selector::SelectLevel)
        .op("SelectGun", &Level_Selector::SelectGun);

// Every visit of the menu starts at the first page.
void Level_Selector::awake() {
    // This goes through select(), so the stored choice also returns to 0 if the first page has a
    // picture.
    if (_isWeapon) SelectGun(0);
    else SelectLevel(0);
}

int Level_Selector::pageCount() const { return int(transform().children().size()); }

bool Level_Selector::offersChoice(int page) const {
    if (page < 0 || page >= pageCount()) return false;
    std::vector<engine::TemplatePicture*> pictures;
    transform().children()[size_t(page)]->getComponentsInChildren(pictures, true);
    return !pictures.empty();
}

void Level_Selector::ChangeLevel(int _change) { SelectLevel(_currentlevel + _change); }

void Level_Selector::ChangeGun(int _whichGun) { SelectGun(_currentGun + _whichGun); }

void Level_Selector::SelectLevel(int _index) { select(_index, _currentlevel, StoredSettings::LevelSelect); }

void Level_Selector::SelectGun(int _gunInt) { select(_gunInt, _currentGun, StoredSettings::GunSelect); }

void Level_Selector::select(int index, int& current, const IntSetting& choice) {
    const int pages = pageCount();
    // Past the ends nothing would show; the end buttons are not usable, so
    // only a bad binding gets here.
    if (index < 0 || index >= pages) {
        engine::Log::error("Level_Selector at '" + gameObject().path() + "': no page " + std::to_string(index) +
                           " (there are " + std::to_string(pages) + ")");
        return;
    }
    // Assigned only after the range check, so a rejected index leaves the page, the buttons and
    // the stored choice as they were.
    current = index;
    if (_previousButton) _previousButton->interactable = index != 0;
    // With 3 pages, index 0 disables the previous button and index 2 this one; a single page
    // disables both.
    if (_nextButton) _nextButton->interactable = index + 1 != pages;
    const auto& children = transform().children();
    for (int i = 0; i < pages; ++i) children[size_t(i)]->setActive(i == index);
    if (offersChoice(index)) choice.write(index);
}
