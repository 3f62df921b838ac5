#pragma once
#include "engine/core/Component.h"

// The level campaign's flow (`GameManagement`) as a level enemy's health
// knows it: only found, never asked anything yet. The campaign flow
// implements this; until it exists the lookup finds nothing.
class CampaignFlow : public engine::Component {};
