#pragma once

// The two collision layers that hazards and damage areas switch against
// each other (the pool beds and hazards on one, traps on the other). The
// switch is global in the 2D and the 3D physics: the last to set it wins.
namespace HazardLayers {

// Lets layers 14 and 17 collide again (on) or stops them (off), so a
// sinking trap falls through a pool's bed.
void collide(bool on);

}  // namespace HazardLayers
