/*
 * Looks the rectangle up among the object's components on each call, caching nothing.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }
