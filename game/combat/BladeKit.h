#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Template.h"

// A weapon-spawner choice that arms the duel fighters with blades: when its
// item is placed, every duel fighter that carries no blade yet gets one
// fixed on its free hand, on the shot layer of its side, so it cuts the
// other side and not its own body.
class BladeKit : public engine::Component {
public:
    engine::TemplateRef blade;
    // The limb that carries the blade, below the fighter's object.
    std::string hand = "Root/LowerArmL";

    void start() override;

private:
    static const bool registered_;

    void arm(engine::GameObject& fighter, int bladeLayer) const;
};
