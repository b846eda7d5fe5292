#pragma once

#include "frame/base_view.h"

namespace game {

/// How an icon shows that it is the chosen one.
enum SelectionSign : int { kNoSign, kTurningHalo, kTickAtFoot };

/// One item of an icon list. Subclasses say what a tap on it does.
class ListIconView : public BaseView {
public:
    virtual void onClick(Vec2 /*worldPoint*/) {}
    virtual void onClick() {}

    /// Adds the picture, and the lock badge if the item is locked; so the name and number must be set first.
    void addFile(const std::string& file, float scale = 1);
    void addBgFile(const std::string& file);
    /// Shows two nodes side by side.
    void addMoreNode(const Ref<Node>& left, const Ref<Node>& right, Size size);
    void onClickEffect(bool selected);

    /// The item's number in its list.
    int getIconNum() const { return iconNum_; }
    void setIconNum(int number) { iconNum_ = number; }
    /// The item's category.
    int getIconStyle() const { return iconStyle_; }
    void setIconStyle(int category) { iconStyle_ = category; }
    /// With the number, the item's key in the lock table.
    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string name) { iconName_ = std::move(name); }
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string file) { fileName_ = std::move(file); }
    SelectionSign getIsClickFlag() const { return isClickFlag_; }
    void setIsClickFlag(SelectionSign sign) { isClickFlag_ = sign; }
    Node* getListView() const { return listView_.get(); }
    void setListView(Node* list) { listView_ = list; }

private:
    void takeSize(Size size);

    int iconNum_ = 0;
    int iconStyle_ = 0;
    SelectionSign isClickFlag_ = kNoSign;
    Weak<Node> listView_;
    std::string fileName_;
    std::string iconName_;
};

}  // namespace game
