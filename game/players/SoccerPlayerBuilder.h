#pragma once
// A marker component of the footballer templates; it has no behaviour.
#include "engine/core/Component.h"

class SoccerPlayerBuilder : public pw::Component {};
