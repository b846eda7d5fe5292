#pragma once

#include "kit/drop_view.h"
#include "pond/treatments.h"

namespace game {

class KELVOZhenSuoView;

/// The clinic's tray, with the tools that the patient needs. It must be a child of the clinic.
class KELVOZhenSuoUIView : public DropView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// The ice starts as cubes, and not as a pack.
    void init_tool();
    /// Fresh tools for a new patient.
    void layOutFor(const Sicknesses& sicknesses);
    /// Swaps the ice cubes for the pack that has been made of them.
    void offerIcePack();
    /// A treatment is over, and the next tool may be picked.
    void enableTools() { toolsEnabled_ = true; }
    /// Points at the sign that the tool in hand is for, if there is one in hand.
    void renewGuideHand() const;

    /// Slides the tray in or out. A slide that is already going that way goes on.
    void setUIVisible(bool show);
    /// The end-of-patient check.
    void jieshu_panduan();

private:
    void onRun() override;
    KELVOZhenSuoView& clinic() const;
    Node& nodeOf(const ClinicTool& tool) const { return ui().at("bg").at(tool.name); }
    /// Answers whether the touch is claimed.
    bool pick(const ClinicTool& tool, const Touch& touch);

    bool toolsEnabled_ = true;
    /// The tool that was dragged last.
    const ClinicTool* dragged_ = nullptr;
};

}  // namespace game
