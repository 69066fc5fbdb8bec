/*
 * OnCreate registers both hide methods by name and OnFirstFrame schedules them by the same
 * strings, so the names must match. Both delays start together.
 */
#include "game/shell/splash_screen.hpp"

#include "engine/scene/game_object.hpp"

void Splash_Screen::OnCreate() {
    Callable("desactive_image1", &Splash_Screen::desactive_image1);
    Callable("desactive_image2", &Splash_Screen::desactive_image2);
}

void Splash_Screen::OnFirstFrame() {
    Invoke("desactive_image1", 2.0f);
    Invoke("desactive_image2", 4.0f);
}

void Splash_Screen::desactive_image1() { image1->SetActive(false); }
void Splash_Screen::desactive_image2() { image2->SetActive(false); }
