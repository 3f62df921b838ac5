/*
 * Registers RandomBullet without fields, so content can name it.
 */
#include "game/weapons/RandomBullet.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const auto randomBulletRegistration = engine::registerComponent<RandomBullet>("RandomBullet");

}  // namespace
