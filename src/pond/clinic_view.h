#pragma once

#include "frame/base_view.h"
#include "pond/patients.h"

namespace game {

class KELVOZhenSuoUIView;
struct ClinicTool;

/// What the clinic's pop-ups tell it through `callback`.
enum ClinicNotice : int { kIcePackReady = 4, kBonesSet = 5 };

/// The fish clinic, where the netted fish are cured one after another.
class KELVOZhenSuoView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void callback(int code) override;

    void init_changjing();
    /// Calls the next patient, or celebrates if only `emptySize` are left in the queue.
    void addYu(int emptySize);

    /// Null between two patients.
    Node* patient() const { return ui().find("yu/bingyu"); }
    bool patientHas(SicknessKind kind) const { return sickFlags_[kind]; }
    /// If no sickness is left, the patient pays and makes room for the next. Passes once for each patient.
    void dischargeIfCured();

    /// Plays the treatment of a dragged tool whose tip has reached its sign, at a world point. In treatments.cpp.
    void treat(const ClinicTool& tool, Vec2 tip);
    /// Brings the scanner in. In clinic_scanner.cpp.
    void startScan();

private:
    void onRun() override;

    void stickBandAid(Node& wound, Vec2 from);
    void peelBandAid(Node& bandAid);

    Node& scanner() const { return ui().at("ewq_sm"); }
    void openBonePuzzle();
    void endScan();

    size_t totalPatients_ = 0;
    Sicknesses sickFlags_{};
    /// From a patient's call until it is found cured.
    bool inTreatment_ = false;
    Weak<KELVOZhenSuoUIView> toolTray_;
};

}  // namespace game
