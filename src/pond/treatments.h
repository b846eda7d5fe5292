#pragma once

#include <span>

#include "pond/patients.h"

namespace game {

/// The little film of a tool at work on a sign, which then fades away. The times are seconds from its start.
struct Treatment {
    const char* animation = nullptr;
    const char* sound = nullptr;
    float soundAt = 0;
    float signFadesAt = 0;
    /// Played in front of the whole clinic, and not as a part of the patient.
    bool inFront = false;
};

enum class ToolUse {
    /// Dragged onto its sign, where its treatment plays.
    Apply,
    /// Dragged onto its sign, where it sticks until it is tapped.
    Stick,
    OpenIceBowl,
    Scan,
};

/// A tool of the clinic's tray.
struct ClinicTool {
    const char* name;
    SicknessKind sickness;
    ToolUse use;
    /// Dragged in place of a copy of the tool.
    const char* picture = "";
    /// From the finger to the point that works, in fractions of what is dragged.
    Vec2 tip{-0.3f, 0.3f};
    /// How far the guide hand on the sign is turned.
    float handAngle = 0;
    Treatment treatment;
};

/// In the order in which a touch tries them.
std::span<const ClinicTool> clinicTools();

}  // namespace game
