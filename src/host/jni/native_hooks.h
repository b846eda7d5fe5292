#pragma once

#include "engine/platform/application.h"

namespace game {

/// The application that the library's start hook has made, for the loader to hand to the engine. Null before that.
engine::Application* loadedApplication();

}  // namespace game
