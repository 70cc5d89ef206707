/*
 * Creates a scene with one object and runs one frame.
 */
#include <gtest/gtest.h>
#include "platform/scene/Scene.h"
TEST(Smoke, Builds) { hh::Scene s; s.CreateObject("A"); s.Frame(1.0/60); }
