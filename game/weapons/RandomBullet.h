#pragma once
#include "engine/core/Component.h"

// A placeholder a bullet template may carry; it does nothing.
class RandomBullet : public engine::Component {};
