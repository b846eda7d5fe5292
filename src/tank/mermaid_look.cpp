// The mermaid's half of SaveFaceView.

#include "frame/screen_manager.h"
#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "tank/save_face_view.h"

namespace game {
namespace {

// The two folders differ by a single letter. The close-up set also supplies the necklace and
// earrings of the whole figure; only her hair and garments come from the other one.
constexpr const char* kCloseUpPictures = "ewq_huazhuang/st/ewq_";
constexpr const char* kFigurePictures = "ewq_huanzhuang/st/ewq_";

/// Item 0 is a picture too, an empty one, so no sprite is ever hidden.
Sprite& wear(const Node& mermaid, const char* sprite, const std::string& picturePrefix, int item) {
    auto& worn = mermaid.at<Sprite>(sprite);
    worn.setPicture(numbered(picturePrefix, item, ".png"));
    return worn;
}

// The garment's name serves both as the sprite's name in the layout and as the start of the
// picture's name, so the two must agree.
Sprite& wearGarment(const Node& figure, const char* garment, int item) {
    return wear(figure, garment, std::string(kFigurePictures) + garment, item);
}

// Hair is two sprites, one named "toufahou" and one "toufa", and both take the same stored style
// so that they match. Only the second one sparkles.
void wearHair(const Node& mermaid, const std::string& pictures, bool withEffect) {
    const int style = gameData().getHuaZhuangTouFaKELVO();
    wear(mermaid, "toufahou", pictures + "toufah", style);
    const Sprite& front = wear(mermaid, "toufa", pictures + "toufa", style);
    if (withEffect) ParManager::addXiangLianPar(front, 1.5f);
}

void wearNecklace(const Node& mermaid, bool withEffect) {
    const Sprite& necklace = wear(mermaid, "xianglian", std::string(kCloseUpPictures) + "xianglian",
                                  gameData().getHuaZhuangXiangLianKELVO());
    if (withEffect) ParManager::addXiangLianPar(necklace, 1);
}

void wearEarrings(const Node& mermaid, bool withEffect) {
    // The sprite is called "erhuan" but its pictures start with "erzui".
    const Sprite& earrings =
        wear(mermaid, "erhuan", std::string(kCloseUpPictures) + "erzui", gameData().getHuaZhuangErHuanKELVO());
    if (withEffect) ParManager::addErHuanPar(earrings);
}

/// She has put on a top or a bottom: the dress comes off, and the other half must not be missing.
void completeTwoPiece(SaveFaceView& view) {
    // Each item is stored before its redraw because the redraw reads it back: with the dress still
    // stored, `addZhuangBanLianYiQunKELVO` would take off both halves. Suppose she wears dress 4
    // and picks top 2. The dress becomes 0, the top stays 2 and the bottom becomes 1. Drawing that
    // bottom comes back here through `wearHalf`, finds nothing left to change, and the calls end.
    DataManager& data = gameData();
    if (data.getZhuangBanLianYiQunKELVO() > 0) {
        data.setZhuangBanLianYiQunKELVO(0);
        view.addZhuangBanLianYiQunKELVO(false);
    }
    if (data.getZhuangBanShangYiKELVO() <= 0) {
        data.setZhuangBanShangYiKELVO(1);
        view.addZhuangBanShangYiKELVO(false);
    }
    if (data.getZhuangBanXiaYiKELVO() <= 0) {
        data.setZhuangBanXiaYiKELVO(1);
        view.addZhuangBanXiaYiKELVO(false);
    }
}

void wearHalf(SaveFaceView& view, const char* garment, int item, bool withEffect) {
    const Sprite& half = wearGarment(view.ui().at("nv"), garment, item);
    // Item 0 means that the half is being taken off, so nothing is completed. This is what lets a
    // dress remove both halves without one of them bringing the other back.
    if (item > 0) completeTwoPiece(view);
    if (withEffect) ParManager::addHuanZhuangParticle(half, true);
}

}  // namespace

void SaveFaceView::addHuaZhuangTouFaKELVO(bool withEffect) {
    wearHair(ui(), kCloseUpPictures, withEffect);
}

void SaveFaceView::addHuaZhuangXiangLianKELVO(bool withEffect) {
    wearNecklace(ui(), withEffect);
}

void SaveFaceView::addHuaZhuangErHuanKELVO(bool withEffect) {
    wearEarrings(ui(), withEffect);
}

// The figure reads the same stored style as the close-up, so hair chosen in one scene shows in the
// other, from a different set of pictures.
void SaveFaceView::addZhuangBanTouFaKELVO(bool withEffect) {
    wearHair(ui().at("nv"), kFigurePictures, withEffect);
}

void SaveFaceView::addZhuangBanXiangLianKELVO(bool withEffect) {
    wearNecklace(ui().at("nv"), withEffect);
}

void SaveFaceView::addZhuangBanErHuanKELVO(bool withEffect) {
    wearEarrings(ui().at("nv"), withEffect);
}

void SaveFaceView::addZhuangBanWaZiKELVO(bool withEffect) {
    const Sprite& socks = wearGarment(ui().at("nv"), "wazi", gameData().getZhuangBanWaZiKELVO());
    if (withEffect) ParManager::addXiangLianPar(socks, 1);
}

void SaveFaceView::addZhuangBanXieZiKELVO(bool withEffect) {
    const Sprite& shoes = wearGarment(ui().at("nv"), "xiezi", gameData().getZhuangBanXieZiKELVO());
    if (withEffect) ParManager::addXiangLianPar(shoes, 1);
}

void SaveFaceView::addZhuangBanShangYiKELVO(bool withEffect) {
    wearHalf(*this, "shangyi", gameData().getZhuangBanShangYiKELVO(), withEffect);
}

void SaveFaceView::addZhuangBanXiaYiKELVO(bool withEffect) {
    wearHalf(*this, "xiayi", gameData().getZhuangBanXiaYiKELVO(), withEffect);
}

void SaveFaceView::addZhuangBanLianYiQunKELVO(bool withEffect) {
    const int item = gameData().getZhuangBanLianYiQunKELVO();
    const Sprite& dress = wearGarment(ui().at("nv"), "lianyi", item);
    // The dress is drawn by two sprites that share one picture, so both change together, also when
    // item 0 takes it off.
    ui().at<Sprite>("nv/lianyih").setPicture(dress.picture());
    // Putting on dress 5 over top 2 and bottom 3 stores 0 for both halves and then redraws them.
    // Had they kept their old items, `wearHalf` would call `completeTwoPiece` and take the new
    // dress off again. With item 0 the halves are left alone.
    if (item > 0) {
        gameData().setZhuangBanShangYiKELVO(0);
        gameData().setZhuangBanXiaYiKELVO(0);
        addZhuangBanShangYiKELVO(false);
        addZhuangBanXiaYiKELVO(false);
    }
    if (withEffect) ParManager::addHuanZhuangParticle(dress, true);
}

void SaveFaceView::onSaveFaceKELVO() {
    Node& face = ui().at("face");
    // The earlier picture leaves its parent before the new one takes its place in the game data,
    // so the two are never shown together.
    if (const Ref<RenderTexture> earlier = gameData().getSaveFaceKELVO()) earlier->removeFromParent();
    const Ref<RenderTexture> snapshot = create<RenderTexture>(windowSize());
    gameData().setSaveFaceKELVO(snapshot);
    snapshot->capture(face);

    // The picture is as large as the window. It hangs from where the face stood, and takes the face's size as its own.
    const Vec2 place = face.worldPosition();
    const Size picture = snapshot->sprite().size();
    // An anchor is a fraction of the picture: a face at (320, 480) in a picture of 640 by 960
    // gives (0.5, 0.5). Placing the snapshot then places the face, not the window's corner.
    snapshot->sprite().setAnchor({place.x / picture.width, place.y / picture.height});
    // This is the face's size as it appears on screen. `addSaveFaceKELVO` divides by it, so it
    // must be set and must not be zero.
    snapshot->setSize({face.size().width * ScreenManager::getScreenNodeScaleX(face),
                       face.size().height * ScreenManager::getScreenNodeScaleY(face)});
    add(snapshot).setPosition(windowSize().at(-1, -1));
}

void SaveFaceView::addSaveFaceKELVO() {
    const Ref<RenderTexture> snapshot = gameData().getSaveFaceKELVO();
    if (!snapshot) return;
    Node& face = ui().at("nv/face");
    // Emptying the face first keeps pictures from piling up when this is called again. Without a
    // stored picture the method has already returned, and the plain face stays as it was.
    face.removeChildren();
    face.add(snapshot).setPosition(face.size().center());
    // Width and height are fitted separately: a picture whose face is 400 wide, laid on a face 200
    // wide, is scaled by 0.5 across.
    snapshot->setScale(face.size().width / snapshot->size().width, face.size().height / snapshot->size().height);
}

}  // namespace game
