#include "game/weapons/RandomBullet.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const auto reg = engine::registerComponent<RandomBullet>("RandomBullet");

}  // namespace
