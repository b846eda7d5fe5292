/*
 * Queues the skeleton files by name and later builds scaled, placed views from them. Loading and
 * building meet only in the armature name, so both must form it in the same way.
 */
#include "services/skeleton_manager.h"

namespace game {
namespace {

// The name serves as folder, file stem and armature prefix: "bowen" reads bowen/bowen_ske.json and
// bowen/bowen_tex.json and registers "bowen_armature".
void load(const std::string& name) {
    const std::string stem = "ewq_changjing/dragon_bones/" + name + "/" + name;
    skeletons().loadLater(stem + "_ske.json", stem + "_tex.json", name + "_armature");
}

}  // namespace

void DragonBonesView::addDragonBonesAnimate(const std::string& name, int times) {
    // Without an armature of that name the view stays empty, and the caller still gets a view.
    if (const Ref<Armature> armature = skeletons().buildArmature(name + "_armature")) {
        add(armature).play(name + "_animation", times);
    }
}

void DragonBonesManager::addInitFire() {
    for (int n = 1; n <= 6; ++n) load(numbered("fushi_yu_", n));
    load("bowen");
    for (int n = 1; n <= 30; ++n) {
        for (const char* motion : {"", "_W", "_D"}) load(numbered("yu_", n, motion));
    }
    for (const char* hazard : {"dianman", "dianman_zhengzha", "hetun_guqi", "hetun_youdong", "hetun_zhengzha",
                               "pangxie", "pangxie_zhengzha"}) {
        load(hazard);
    }
}

Ref<DragonBonesView> DragonBonesManager::getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align,
                                                                      SCALETYPE scale, int times) const {
    Ref<DragonBonesView> view = create<DragonBonesView>();
    view->addDragonBonesAnimate(name, times);
    ReaderManager::applyScale(*view, scale, kDesignSize);

    // An armature's origin counts as the centre of the design space.
    const Vec2 halfHeight{0, kDesignSize.height / 2 * view->scaleY()};
    if (align == ALIGN_BOTTOM_CENTER) view->setPosition(windowSize().at(0.5f, 0) + halfHeight);
    if (align == ALIGN_TOP_CENTER) view->setPosition(windowSize().at(0.5f, 1) - halfHeight);
    if (align == ALIGN_CENTER) view->setPosition(windowSize().center());
    return view;
}

}  // namespace game
