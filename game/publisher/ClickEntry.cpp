#include "game/publisher/ClickEntry.h"

#include "engine/core/Object.h"
#include "game/publisher/UiBindings.h"

void ClickEntry::onEnable() {
    query();
    if (FirstEnable) return;
    FirstEnable = true;
    publisher::addClick(gameObject(), [self = engine::Ref<ClickEntry>(this)] {
        if (ClickEntry* entry = self.get()) entry->click();
    });
}
