/*
 * Hides the direct children of a node, not the node.
 */
#pragma once

#include "frame/prelude.h"

namespace game {

inline void hideChildren(const Node& holder) {
    for (Node* child : holder.children()) child->setVisible(false);
}

}  // namespace game
