#pragma once

#include <array>

#include "services/data_manager.h"

namespace game {

enum KELVOZHUANGSHI_LIST : int {
    ZHUANGSHI_NONE,
    /// Sand, seaweed, coral, jellyfish and rockery.
    ZHUANGSHI_SHAZI,
    ZHUANGSHI_HAIZAO,
    ZHUANGSHI_SHANHU,
    ZHUANGSHI_SHUIMU,
    ZHUANGSHI_JIASHAN,
};

/// A kind of decoration that stands in the tank as pieces, which is every kind but the sand. The game data holds two
/// parallel lists for it, and a piece's tag is its place in them, counted from 1.
struct PieceKind {
    KELVOZHUANGSHI_LIST id;
    /// The node name of its pieces, and the stem of their pictures.
    const char* name;
    size_t cap;
    /// How far from the middle of the tank a piece may stand.
    float xLimit;
    /// The height at which it rests.
    float floor;
    /// How sharply it gathers speed when dropped; 0 if it floats.
    float fallRate;
    DataProperty<DataManager::Numbers> items;
    DataProperty<DataManager::Places> places;

    bool floats() const { return fallRate == 0; }

    /// Stores one more piece, in the middle of the tank.
    void append(int item) const;
    void storeX(int tag, float x) const;
    void erase(int tag) const;
    void clear() const;
};

/// From the back of the tank to the front.
extern const std::array<PieceKind, 4> kPieceKinds;

const PieceKind& pieceKind(KELVOZHUANGSHI_LIST id);
/// Null for a node that is not a piece.
const PieceKind* kindOfPiece(const Node& node);

}  // namespace game
