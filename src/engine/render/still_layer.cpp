/*
 * Spares the window's first batch the work of drawing again what stood still since the batch
 * before. `standIn` drives it all: it looks for the run already held in the picture and, failing
 * that, picks the run of repeated quads that saves most and draws it into the picture. Either way
 * the run's quads in the batch give way to quads that copy the picture. Choosing a run rests on
 * digests of the previous batch, while keeping one rests on comparing the quads themselves. The
 * run, its place at the front, the clip and the painted strips describe one picture and change
 * together.
 */
#include "engine/render/still_layer.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace engine {
namespace {

// Equal digests only suggest equal quads. A collision can at worst make a poor run look worth
// drawing, since the picture is drawn from the batch's own quads and later matched with `==`.
std::uint64_t digest(const DeviceQuad& quad) {
    // Padding would hold arbitrary bytes, and quads that are alike could then hash apart.
    static_assert(sizeof(DeviceVertex) == 5 * sizeof(float), "corners are compared as plain bytes");
    const std::string_view corners(reinterpret_cast<const char*>(quad.corners.data()), sizeof(quad.corners));
    const auto texture = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(quad.texture));
    return std::hash<std::string_view>{}(corners) ^ (quad.content * 0x9e3779b97f4a7c15ULL) ^ (texture << 1) ^
           static_cast<std::uint64_t>(quad.opaque);
}

/// Blending reads what lies behind as well as writing it, and so costs about twice as much as covering it.
float costOf(const DeviceQuad& quad, const Rect& clip) {
    return areaOf(quad.bounds().intersection(clip)) * (quad.opaque ? 1.0f : 2.0f);
}

/// The cells of the clip that the quads reach, joined along each row.
std::vector<PixelRect> paintedCells(std::span<const DeviceQuad> quads, const PixelRect& clip) {
    constexpr int kCell = 64;
    // Rounded up, so that a clip 100 pixels wide has two columns, the second only partly inside
    // it.
    const int columns = (clip.width + kCell - 1) / kCell;
    const int rows = (clip.height + kCell - 1) / kCell;
    std::vector<char> reached(static_cast<size_t>(columns) * rows);
    const Rect box = boxOf(clip);
    for (const DeviceQuad& quad : quads) {
        const Rect bounds = quad.bounds().intersection(box);
        if (bounds.isEmpty()) continue;
        const auto cell = [&](float pixel, int origin, int last) {
            return std::clamp(static_cast<int>(std::floor((pixel - static_cast<float>(origin)) / kCell)), 0, last);
        };
        const int left = cell(bounds.left, clip.x, columns - 1);
        // An edge that lies exactly on a cell's border belongs to the cell before it: a right edge
        // at 64 stays in column 0 instead of marking column 1 as well.
        const int right = cell(std::nextafter(bounds.right, bounds.left), clip.x, columns - 1);
        // Pixels count downwards here, so the box's `bottom`, its smaller y, gives the topmost
        // row.
        const int top = cell(bounds.bottom, clip.y, rows - 1);
        const int bottom = cell(std::nextafter(bounds.top, bounds.bottom), clip.y, rows - 1);
        for (int row = top; row <= bottom; ++row)
            std::fill_n(&reached[static_cast<size_t>(row) * columns + left], right - left + 1, 1);
    }

    std::vector<PixelRect> strips;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            if (!reached[static_cast<size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && reached[static_cast<size_t>(row) * columns + column]) ++column;
            const int x = clip.x + start * kCell;
            const int y = clip.y + row * kCell;
            // The last cell is cut off at the clip: with a width of 100, a strip of column 1 alone
            // is min(128, 100) - 64 = 36 pixels wide.
            strips.push_back({x, y, std::min(column * kCell, clip.width) - start * kCell,
                              std::min(kCell, clip.y + clip.height - y)});
        }
    }
    return strips;
}

float stripsArea(const std::vector<PixelRect>& strips) {
    float area = 0;
    for (const PixelRect& strip : strips) area += static_cast<float>(strip.width) * static_cast<float>(strip.height);
    return area;
}

}  // namespace

void StillLayer::standIn(std::vector<DeviceQuad>& batch, const Canvas& canvas) {
    if (canvas.clip.width <= 0 || canvas.clip.height <= 0) {
        shown_.clear();
        return;
    }
    // The picture holds only what lay within its clip, so another clip makes it as useless as
    // another window size does.
    const bool fits = picture_ && width_ == canvas.width && height_ == canvas.height && clip_ == canvas.clip;
    Run run = fits ? shownIn(batch) : Run{};
    if (run.count == 0) {
        shown_.clear();
        run = costliestStillRun(batch, canvas.clip);
        if (run.count > 0 && !draw(batch, run, canvas)) run = {};
    }
    // Taken after the search, which needs the previous batch's digests, and before the copy goes
    // in, so that the next batch is compared with real quads. Sorted for the binary search.
    before_.resize(batch.size());
    std::ranges::transform(batch, before_.begin(), digest);
    std::ranges::sort(before_);

    if (run.count == 0) {
        // A picture left unused for a few seconds gives its memory back.
        constexpr int kFramesKept = 180;
        if (picture_ && ++framesUnused_ > kFramesKept) picture_.reset();
        return;
    }
    framesUnused_ = 0;
    const auto first = batch.begin() + static_cast<ptrdiff_t>(run.first);
    // The copies take the run's exact place, so that quads before it stay beneath and quads after
    // it stay above.
    const auto rest = batch.erase(first, first + static_cast<ptrdiff_t>(run.count));
    const std::vector<DeviceQuad> copies = copy();
    batch.insert(rest, copies.begin(), copies.end());
}

StillLayer::Run StillLayer::shownIn(const std::vector<DeviceQuad>& batch) const {
    const size_t count = shown_.size();
    if (count == 0 || batch.size() < count) return {};
    // A picture from the front replaces all that lies under it, so it may stand only at the start;
    // any other is blended and may move within the batch. The size check above keeps this
    // subtraction from wrapping round.
    const size_t lastStart = atFront_ ? 0 : batch.size() - count;
    for (size_t first = 0; first <= lastStart; ++first) {
        if (batch[first] == shown_.front() && std::equal(shown_.begin(), shown_.end(), batch.begin() + first))
            return {first, count};
    }
    return {};
}

StillLayer::Run StillLayer::costliestStillRun(const std::vector<DeviceQuad>& batch, const PixelRect& clip) const {
    const Rect box = boxOf(clip);
    // Asks only whether the quad was in the previous batch, not where, so quads that have merely
    // changed order still count as still.
    const auto drawnBefore = [&](const DeviceQuad& quad) { return std::ranges::binary_search(before_, digest(quad)); };
    Run best;
    for (size_t first = 0; first < batch.size();) {
        size_t end = first;
        float cost = 0;
        while (end < batch.size() && drawnBefore(batch[end])) ++end;
        if (end - first >= 2) {
            // What the first quad of the batch would not have to draw is left out as it would be.
            std::vector<DeviceQuad> quads(batch.begin() + first, batch.begin() + end);
            if (first == 0) spareHiddenBackground(quads);
            for (const DeviceQuad& quad : quads) cost += costOf(quad, box);
            // In the same measure as `costOf`: the front's copy covers the whole clip unblended,
            // any other blends its strips. Three blended quads over the whole clip, away from the
            // front, cost 6 clip areas against 2 for the copy, a saving of 4.
            const float copying =
                first == 0 ? areaOf(box) : 2 * stripsArea(paintedCells({batch.data() + first, end - first}, clip));
            if (cost - copying > best.saving) best = {first, end - first, cost - copying};
        }
        // The quad at `end` was not drawn before, so no run can begin with it.
        first = end + 1;
    }
    // A copy costs a picture as large as the window, which an eighth of a blended layer saved each frame is worth.
    return best.saving >= 0.25f * areaOf(box) ? best : Run{};
}

bool StillLayer::draw(const std::vector<DeviceQuad>& batch, const Run& run, const Canvas& canvas) {
    if (!picture_ || width_ != canvas.width || height_ != canvas.height) {
        // Let go first, so that two pictures of the window's size are never held at once, and a
        // failure below leaves none that could pass for current.
        picture_.reset();
        SDL_Texture* picture = SDL_CreateTexture(canvas.device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                 canvas.width, canvas.height);
        if (!picture) return false;
        // Each pixel of the copy lands on its own place, so nothing needs smoothing.
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        picture_ = {picture, SDL_DestroyTexture};
        width_ = canvas.width;
        height_ = canvas.height;
    }

    const auto first = batch.begin() + static_cast<ptrdiff_t>(run.first);
    shown_.assign(first, first + static_cast<ptrdiff_t>(run.count));
    atFront_ = run.first == 0;
    clip_ = canvas.clip;
    painted_ = atFront_ ? std::vector<PixelRect>{clip_} : paintedCells(shown_, clip_);

    // The run at the front is drawn over the cleared window, as the window itself would be; any other is blended
    // over clear pixels, and its copy blended over the window, as its quads would have been one by one.
    const Pixel cleared = atFront_ ? canvas.cleared : Pixel{};
    setDrawTarget(canvas.device, picture_.get(), clip_);
    SDL_SetRenderDrawColor(canvas.device, cleared.r, cleared.g, cleared.b, cleared.a);
    SDL_RenderClear(canvas.device);
    // `canvas.draw` may change the list it is given, while `shown_` must stay as the batch had it
    // to be recognised in the next frame.
    std::vector<DeviceQuad> quads = shown_;
    canvas.draw(quads);
    setDrawTarget(canvas.device, nullptr, clip_);
    return true;
}

// Quads that show each strip at the place it was drawn: in a window 1280 wide, x = 320 reads the
// picture at 0.25. They point to the picture without owning it, so the batch has to be drawn
// before a later `standIn` replaces or frees it.
std::vector<DeviceQuad> StillLayer::copy() const {
    std::vector<DeviceQuad> copies;
    for (const PixelRect& strip : painted_) {
        const auto corner = [&](int x, int y) {
            return DeviceVertex{{static_cast<float>(x), static_cast<float>(y)},
                                {255, 255, 255, 255},
                                {static_cast<float>(x) / static_cast<float>(width_),
                                 static_cast<float>(y) / static_cast<float>(height_)}};
        };
        const int right = strip.x + strip.width;
        const int bottom = strip.y + strip.height;
        copies.push_back(
            {picture_.get(),
             0,
             atFront_,
             {corner(strip.x, strip.y), corner(right, strip.y), corner(right, bottom), corner(strip.x, bottom)}});
    }
    return copies;
}

}  // namespace engine
