#pragma once

#include "kit/drop_view.h"

namespace game {

/// A pop-up in which each piece is dragged to the slot with its tag, and OK comes when all are in place. A slot is
/// clear while empty, blinks while its piece is wanted, and is opaque once filled.
class SlotPuzzleView : public DropView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }

protected:
    /// A layout, and the paths of the puzzle's parts in it.
    struct Board {
        const char* layout;
        /// The pieces' paths are this and a number from 1.
        const char* pieces;
        int pieceCount;
        const char* slots;
        const char* okButton;
    };

    explicit SlotPuzzleView(const Board& board) : board_(board) {}

    void onRun() override;
    /// The last slot has been filled.
    virtual void onSolved() { showOk(); }
    /// OK has been tapped: closes the pop-up and tells the view that opened it.
    virtual void close(BaseView& owner) = 0;

    void showOk();
    std::vector<Node*> slots() const { return ui().at(board_.slots).children(); }

private:
    std::vector<Node*> pieces() const;
    void blinkSlotFor(const Node& piece);

    Board board_;
};

/// Six ice cubes are laid on a gauze, which wraps them into an ice pack.
class KELVOZhenSuoBKView : public SlotPuzzleView {
public:
    KELVOZhenSuoBKView() : SlotPuzzleView({"ewq_csb/zhensuo_bk.csb", "bk/wan/ewq_b", 6, "bk/bing_node", "bk/btn_ok"}) {}

private:
    void onRun() override;
    void onSolved() override;
    void close(BaseView& owner) override;
};

/// Five bones are set into a fish's skeleton.
class KELVOZhenSuoPinView : public SlotPuzzleView {
public:
    KELVOZhenSuoPinView() : SlotPuzzleView({"ewq_csb/zhensuo_pin.csb", "pin/ewq_gu", 5, "pin/h", "pin/btn_ok"}) {}

private:
    void close(BaseView& owner) override;
};

}  // namespace game
