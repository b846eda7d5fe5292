#pragma once

#include "frame/base_view.h"

namespace game {

/// The album of twelve cards. A collected card can be taken out for a closer look.
class CollectionView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
    std::vector<Node*> collectedCards() const;
    void addSparkles();
    void takeOut(Sprite& card);
    void putBack(Node& copy, Node& card);
};

/// Presents a new card, which then flies off to the global buttons.
class CollectCardView : public BaseView {
public:
    void addCollectCard(int id);

private:
    void onRun() override;
    void flyOff();
};

}  // namespace game
