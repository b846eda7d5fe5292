/*
 * Draws a fish's sicknesses at random and builds the patient that shows them, using the kind's
 * number as index for flags and signs alike.
 */
#include "pond/patients.h"

#include "services/random.h"
#include "tank/fish.h"

namespace game {

Sicknesses rollSicknesses() {
    Sicknesses sicknesses{};
    sicknesses[randomBelow(kSicknessCount)] = true;
    for (int kind = 0; kind < kSicknessCount; ++kind) {
        // A fresh draw for each kind keeps them independent, so one fish may have all five.
        if (randomBelow(kSicknessCount) == kind) sicknesses[kind] = true;
    }
    return sicknesses;
}

Ref<Node> createPatient(int species, const Sicknesses& sicknesses) {
    Ref<Node> patient = KELVOYuManager::createStudioYuByTag(species);
    patient->setName(Yu::kSick);
    patient->setScale(1);
    for (int kind = 0; kind < kSicknessCount; ++kind) {
        if (Node* sign = signOf(*patient, static_cast<SicknessKind>(kind))) sign->setVisible(sicknesses[kind]);
    }
    return patient;
}

Node* signOf(const Node& patient, SicknessKind kind) {
    // Must keep the order of SicknessKind; the null belongs to SICK_BONES.
    static constexpr const char* kSigns[kSicknessCount] = {"yu/yanjing", "yu/xian", "yu/shang", "yu/bao", nullptr};
    return kSigns[kind] ? &patient.at(kSigns[kind]) : nullptr;
}

}  // namespace game
