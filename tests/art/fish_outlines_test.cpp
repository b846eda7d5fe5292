/*
 * Checks that no two of the 30 species look alike in outline. Each picture is reduced to a grid of
 * filled and empty cells that no longer depends on the fish's size or its place in the picture,
 * and two grids are compared by the share of filled cells that they have in common. The second
 * test tries that measure on plain boxes, whose answers can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace {

using namespace engine;

constexpr int kSpecies = 30;
constexpr int kSquare = 128;
/// Above this share of their joint outline two species look alike to a child, whatever their colours.
constexpr double kMostOverlap = 0.75;

/// A species' outline as its card shows it, which is the drawing that its motions start from: the pixels at least
/// half opaque, their box fitted into one square with its proportions kept, and centred there.
class Outline {
public:
    explicit Outline(const Image& picture) : bits_(kSquare * kSquare) {
        const auto isInside = [&](int x, int row) { return picture.at(x, row).a >= 128; };
        // The box starts inside out, so the first pixel found sets all four sides, and `right`
        // stays -1 if there is none.
        int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
        for (int row = 0; row < picture.height(); ++row) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!isInside(x, row)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        if (right < 0) throw std::runtime_error("a clear picture");
        const int width = right - left + 1, height = bottom - top + 1;
        // Picture pixels per cell, the same both ways so that proportions hold. A box of 200 by
        // 100 gives 200 / 128 = 1.5625 and so fills 128 by 64 cells, with 32 empty rows above and
        // below.
        const double step = static_cast<double>(std::max(width, height)) / kSquare;
        const double offsetX = (kSquare - width / step) / 2, offsetY = (kSquare - height / step) / 2;
        for (int row = 0; row < kSquare; ++row) {
            for (int x = 0; x < kSquare; ++x) {
                const double fromX = (x + 0.5 - offsetX) * step, fromY = (row + 0.5 - offsetY) * step;
                // Cells beside the box stay empty. This has to come before the casts, which would
                // turn -0.5 into 0 and smear the edge.
                if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height) continue;
                bits_[row * kSquare + x] = isInside(left + static_cast<int>(fromX), top + static_cast<int>(fromY));
            }
        }
    }

    /// The share of the two outlines together that both cover.
    double overlap(const Outline& other) const {
        int both = 0, either = 0;
        for (size_t i = 0; i < bits_.size(); ++i) {
            both += bits_[i] && other.bits_[i];
            either += bits_[i] || other.bits_[i];
        }
        return static_cast<double>(both) / either;
    }

private:
    std::vector<bool> bits_;
};

Outline outlineOf(int species) {
    const std::filesystem::path file =
        assetFolderOf("velmoranth") / ("ewq_yugang/yu/putong" + std::to_string(species) + ".png");
    const std::optional<std::string> bytes = readFile(file);
    if (!bytes) throw std::runtime_error(file.string() + " is missing");
    return Outline(Image::decode(*bytes));
}

TEST(FishOutlines, EverySpeciesIsKnownByItsShapeAlone) {
    std::vector<Outline> outlines;
    for (int species = 1; species <= kSpecies; ++species) outlines.push_back(outlineOf(species));

    std::vector<std::string> alike;
    for (int one = 0; one < kSpecies; ++one) {
        for (int other = one + 1; other < kSpecies; ++other) {
            const double overlap = outlines[one].overlap(outlines[other]);
            // Exactly 0.75 still passes. The pairs above it are gathered, not asserted one by one,
            // so a failure lists them all.
            if (overlap <= kMostOverlap) continue;
            std::ostringstream pair;
            // Index 0 holds species 1.
            pair << one + 1 << " and " << other + 1 << ": " << std::setprecision(3) << overlap;
            alike.push_back(pair.str());
        }
    }
    EXPECT_THAT(alike, testing::IsEmpty());
}

TEST(FishOutlines, TheMeasureTellsShapesApartButNotSizesOrPlaces) {
    const auto picture = [](int width, int height, auto isInside) {
        Image image(width, height);
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x)
                image.at(x, row) = {0, 0, 0, isInside(x, row) ? std::uint8_t{255} : std::uint8_t{0}};
        }
        return Outline(image);
    };
    const auto box = [](int left, int top, int right, int bottom) {
        return [=](int x, int row) { return x >= left && x < right && row >= top && row < bottom; };
    };
    const Outline wide = picture(300, 200, box(10, 20, 210, 120));
    const Outline wideElsewhereAndLarger = picture(500, 400, box(100, 150, 500, 350));
    const Outline square = picture(300, 300, box(0, 0, 100, 100));

    // Both boxes are twice as wide as they are high, so they fill the same cells.
    EXPECT_DOUBLE_EQ(wide.overlap(wideElsewhereAndLarger), 1);
    // The wide box fills 128 by 64 cells and the square 128 by 128, hence one half.
    EXPECT_NEAR(wide.overlap(square), 0.5, 0.01);
}

}  // namespace
