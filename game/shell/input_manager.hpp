#pragma once
#include "engine/scene/component.hpp"

/// An empty component that scene data may carry.
class InputManager : public Component {};
