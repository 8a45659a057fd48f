/*
 * Renders the board page through cairo and writes it to disk with a JSON description. Write checks
 * the ending, computes one placement and gives it to WritePdf and WritePng, which share DrawPage
 * and pass it their own units per millimetre. The order is PDF, PNG, JSON, and the first failure
 * ends the run; files finished before it stay on disk and in the caller's list.
 */
#include "engine/vision/BoardPrint.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::vision {
namespace {
// PDF surfaces are measured in points, 72 to the inch, so a 297 mm edge is about 841.9 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// White page, the picture at its place.
void DrawPage(cairo_t* cr, const BoardArtist& artist, const PaperPlacement& p, double unitsPerMm) {
    // A new image surface starts zeroed, which is black in RGB24, so without this fill the PNG's
    // margins would be black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, p.offsetMm.x * unitsPerMm, p.offsetMm.y * unitsPerMm);
    artist.Draw(cr, p.pictureMm.x * unitsPerMm, p.pictureMm.y * unitsPerMm);
    cairo_restore(cr);
}

bool Check(cairo_status_t status, const std::filesystem::path& file) {
    if (status == CAIRO_STATUS_SUCCESS) return true;
    Log::Error("BoardPrint: cannot write " + file.string() + ": " + cairo_status_to_string(status));
    return false;
}

bool WritePdf(const BoardArtist& artist, const PaperPlacement& p, const std::filesystem::path& file) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create(file.string().c_str(), p.pageMm.x * kPointsPerMm, p.pageMm.y * kPointsPerMm);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ("Verapolo " + p.name).c_str());
    cairo_t* cr = cairo_create(surface);
    DrawPage(cr, artist, p, kPointsPerMm);
    cairo_show_page(cr);
    // Must be read before the context is destroyed. Cairo errors stick to the context, so this one
    // check covers every drawing call, and also a surface that could not be created.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so an output error may show up only now. The
    // surface status has to be read after this and before the destroy.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // The short circuit logs one line even when both states are bad.
    return Check(drawn, file) && Check(finished, file);
}

bool WritePng(const BoardArtist& artist, const PaperPlacement& p, const std::filesystem::path& file) {
    const double pxPerMm = BoardPrint::kPngDotsPerInch / 25.4;
    // A4 at 200 dots per inch comes to 2339 by 1654 pixels.
    const int w = static_cast<int>(std::lround(p.pageMm.x * pxPerMm));
    const int h = static_cast<int>(std::lround(p.pageMm.y * pxPerMm));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    DrawPage(cr, artist, p, pxPerMm);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    const cairo_status_t saved = cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
    return Check(drawn, file) && Check(saved, file);
}
} // namespace

bool BoardPrint::Write(const BoardArtist& artist, const std::filesystem::path& file, PaperSize paper,
                       std::vector<std::filesystem::path>* written) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".pdf" && ext != ".png") {
        Log::Error("BoardPrint: " + file.string() + " must end in .pdf or .png");
        return false;
    }
    const PaperPlacement placement = BoardPictureGeometry::OnPaper(paper, artist.Geometry());
    // The list is optional, and a file is added only once its writer has succeeded.
    auto note = [&](const std::filesystem::path& f) {
        if (written) written->push_back(f);
    };
    auto png = file;
    // This also normalises the case of a PNG request: board.PNG is written as board.png.
    png.replace_extension(".png");
    if (ext == ".pdf") {
        if (!WritePdf(artist, placement, file)) return false;
        note(file);
    }
    if (!WritePng(artist, placement, png)) return false;
    note(png);
    auto jsonFile = file;
    jsonFile.replace_extension(".json");
    nlohmann::json description = artist.Geometry().Describe(paper);
    description["tileSize"] = artist.Layout().tileSize;
    description["pngDotsPerInch"] = kPngDotsPerInch;
    std::ofstream out(jsonFile);
    out << description.dump(2) << '\n';
    // Closing first flushes the buffer, so the test below sees a failed write as well as a failed
    // open.
    out.close();
    if (!out) {
        Log::Error("BoardPrint: cannot write " + jsonFile.string());
        return false;
    }
    note(jsonFile);
    return true;
}

} // namespace engine::vision
