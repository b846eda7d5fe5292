#pragma once

#include "frame/prelude.h"

namespace game {

enum SCALETYPE : int {
    SCALE_NONE = 1,
    /// Covers the window.
    SCALE_BIG,
    /// Fits into the window.
    SCALE_SMALL,
    /// Stretched to the window.
    SCALE_FULL,
    SCALE_FULL_X,
    SCALE_FULL_Y,
};

enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER,
    ALIGN_LEFT_BOTTOM,
    ALIGN_LEFT_TOP,
    ALIGN_LEFT_CENTER,
    ALIGN_TOP_CENTER,
    ALIGN_RIGHT_BOTTOM,
    ALIGN_RIGHT_TOP,
    ALIGN_RIGHT_CENTER,
    ALIGN_BOTTOM_CENTER,
};

inline constexpr int kTimelineTag = 1101;

/// Loads layouts and fits them to the window.
class ReaderManager : public Singleton<ReaderManager> {
public:
    static Ref<Node> getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                       Size design = kDesignSize);
    /// The same, with its timeline playing.
    static Ref<Node> getActionNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                             Size design = kDesignSize);
    /// The timeline alone, to run on a node loaded from the same file.
    static Action getActionFromStudio(const std::string& path, bool loop);

    static void applyScale(Node& node, SCALETYPE scale, Size design);
};

}  // namespace game
