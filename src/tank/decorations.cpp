/*
 * Describes each kind of piece in one table and edits the two stored lists behind it. An edit
 * reads a whole list, changes the copy and writes it back. Entry tag - 1 of both lists belongs to
 * the same piece, so adding, erasing and clearing must touch both.
 */
#include "tank/decorations.h"

namespace game {
namespace {

// Tags outside the list are ignored. Erasing tag 2 from {7, 8, 9} leaves {7, 9}, so what was tag 3
// is now tag 2, and the live nodes must be renumbered to match.
template <class T>
void eraseEntry(const DataProperty<std::vector<T>>& property, int tag) {
    std::vector<T> list = property.get();
    if (tag < 1 || tag > std::ssize(list)) return;
    list.erase(list.begin() + tag - 1);
    property.set(std::move(list));
}

}  // namespace

// The order differs from that of the enum, so an id is no index here and has to be searched for.
const std::array<PieceKind, 4> kPieceKinds{{
    {.id = ZHUANGSHI_SHUIMU,
     .name = "shuimu",
     .cap = 2,
     .xLimit = 440,
     .floor = 220,
     .fallRate = 0,
     .items = {&DataManager::getZhuangShiShuiMuKELVO, &DataManager::setZhuangShiShuiMuKELVO},
     .places = {&DataManager::getZhuangShiShuiMuPosKELVO, &DataManager::setZhuangShiShuiMuPosKELVO}},
    {.id = ZHUANGSHI_SHANHU,
     .name = "shanhu",
     .cap = 2,
     .xLimit = 310,
     .floor = 10,
     .fallRate = 3,
     .items = {&DataManager::getZhuangShiShanHuKELVO, &DataManager::setZhuangShiShanHuKELVO},
     .places = {&DataManager::getZhuangShiShanHuPosKELVO, &DataManager::setZhuangShiShanHuPosKELVO}},
    {.id = ZHUANGSHI_JIASHAN,
     .name = "jiashan",
     .cap = 2,
     .xLimit = 265,
     .floor = 0,
     .fallRate = 5,
     .items = {&DataManager::getZhuangShiJiaShanKELVO, &DataManager::setZhuangShiJiaShanKELVO},
     .places = {&DataManager::getZhuangShiJiaShanPosKELVO, &DataManager::setZhuangShiJiaShanPosKELVO}},
    {.id = ZHUANGSHI_HAIZAO,
     .name = "haizao",
     .cap = 8,
     .xLimit = 300,
     .floor = 0,
     .fallRate = 2,
     .items = {&DataManager::getZhuangShiHaiZaoKELVO, &DataManager::setZhuangShiHaiZaoKELVO},
     .places = {&DataManager::getZhuangShiHaiZaoPosKELVO, &DataManager::setZhuangShiHaiZaoPosKELVO}},
}};

void PieceKind::append(int item) const {
    items.append(item);
    places.append(Vec2{0, floor});
}

// Stores the resting height whatever the piece's present one, so a piece held up or still falling
// is recorded as already down.
void PieceKind::storeX(int tag, float x) const {
    DataManager::Places list = places.get();
    if (tag < 1 || tag > std::ssize(list)) return;
    list[tag - 1] = {x, floor};
    places.set(std::move(list));
}

void PieceKind::erase(int tag) const {
    eraseEntry(items, tag);
    eraseEntry(places, tag);
}

void PieceKind::clear() const {
    items.set({});
    places.set({});
}

// Throws for sand and ZHUANGSHI_NONE, which have no row in the table.
const PieceKind& pieceKind(KELVOZHUANGSHI_LIST id) {
    const auto kind = std::ranges::find(kPieceKinds, id, &PieceKind::id);
    if (kind == kPieceKinds.end()) throw std::logic_error(numbered("decorations of kind ", id, " are not pieces"));
    return *kind;
}

const PieceKind* kindOfPiece(const Node& node) {
    const auto kind = std::ranges::find(kPieceKinds, node.name(), &PieceKind::name);
    return kind == kPieceKinds.end() ? nullptr : &*kind;
}

}  // namespace game
