#pragma once

#include <array>

#include "services/data_manager.h"

namespace game {

/// The species of the fish that have been netted and wait at the clinic. The first is the one in treatment.
inline constexpr DataProperty<DataManager::Numbers> kTreatmentQueue{&DataManager::getZhiLiaoYuTagKELVO,
                                                                    &DataManager::setZhiLiaoYuTagKELVO};

/// The tools that treat a sickness are tagged with its number plus one.
enum SicknessKind : int { SICK_EYES, SICK_SKIN, SICK_WOUND, SICK_SWELLING, SICK_BONES };
inline constexpr int kSicknessCount = 5;

/// For each kind, whether a patient has it.
using Sicknesses = std::array<bool, kSicknessCount>;

/// One sickness for certain, and each of the others one time in five.
Sicknesses rollSicknesses();

/// The large fish on the clinic's couch, showing the signs of its sicknesses.
Ref<Node> createPatient(int species, const Sicknesses& sicknesses);

/// Where the sickness shows on the patient's body; null for broken bones, which only the X-ray shows.
Node* signOf(const Node& patient, SicknessKind kind);

}  // namespace game
