#pragma once
// Draws the printable board picture: the board's own ground art, scenery, the
// paths between connected tiles, the tiles, and a textured frame with the
// game's name. The same drawing makes the print (PDF, PNG) and the tracker's
// reference picture, so what the camera looks for is exactly what was printed.
// Everything random is drawn from a fixed seed: the picture depends only on the
// board data and the art.
#include <filesystem>
#include <memory>

#include <opencv2/core/mat.hpp>

#include "engine/vision/BoardLayout.h"
#include "engine/vision/BoardPictureGeometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine::vision {

class BoardArtist {
public:
    // spritesDir holds the art (sprite_board_background.svg or .png); without
    // it the ground is painted plain (one log line).
    BoardArtist(BoardLayout layout, const std::filesystem::path& spritesDir);
    ~BoardArtist();
    BoardArtist(const BoardArtist&) = delete;
    BoardArtist& operator=(const BoardArtist&) = delete;

    const BoardLayout& Layout() const { return layout_; }
    const BoardPictureGeometry& Geometry() const { return geometry_; }

    // Draws the picture into (0, 0, width, height) of the context's user space.
    void Draw(cairo_t* cr, double width, double height) const;
    // The picture as 8-bit BGR pixels, widthPx wide (height by the aspect).
    cv::Mat RenderBgr(int widthPx) const;

private:
    void DrawGround(cairo_t* cr, double w, double h) const;
    void DrawScenery(cairo_t* cr, double w, double h) const;
    void DrawPaths(cairo_t* cr, double w, double h) const;
    void DrawTiles(cairo_t* cr, double w, double h) const;
    void DrawFrame(cairo_t* cr, double w, double h) const;

    BoardLayout layout_;
    BoardPictureGeometry geometry_;
    cairo_surface_t* groundPng_ = nullptr;
    struct SvgArt;
    std::unique_ptr<SvgArt> groundSvg_;
};

} // namespace engine::vision
