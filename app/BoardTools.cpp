#include "app/BoardTools.h"
#include "app/InstallLayout.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/vision/BoardPrint.h"
#include "engine/vision/ImageTargetTracker.h"
#include "engine/vision/OpenCvSetup.h"
#include "engine/vision/PictureMat.h"

namespace {
std::filesystem::path BoardFile(const CommandLine& cl) {
    if (!cl.boardFile.empty()) return cl.boardFile;
    return InstallLayout::BoardFile(engine::Application::AssetsPath());
}

std::unique_ptr<engine::vision::BoardArtist> MakeArtist(const CommandLine& cl) {
    const auto file = BoardFile(cl);
    auto layout = engine::vision::BoardLayout::Load(file);
    if (!layout) {
        std::fprintf(stderr, "verapolo: no usable board data in %s (give one with --board FILE)\n", file.c_str());
        return nullptr;
    }
    return std::make_unique<engine::vision::BoardArtist>(std::move(*layout),
                                                         engine::Application::AssetsPath() / "Sprites");
}

double Tenth(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }
} // namespace

int PrintBoard(const CommandLine& cl) {
    const auto artist = MakeArtist(cl);
    if (!artist) return 1;
    const auto paper = engine::vision::BoardPictureGeometry::ParsePaper(cl.paper).value_or(engine::vision::PaperSize::A4);
    std::vector<std::filesystem::path> written;
    if (!engine::vision::BoardPrint::Write(*artist, cl.printBoard, paper, &written)) {
        std::fprintf(stderr, "verapolo: the board could not be written to %s (see the log line above)\n",
                     cl.printBoard.c_str());
        return 1;
    }
    const auto placement = engine::vision::BoardPictureGeometry::OnPaper(paper, artist->Geometry());
    for (const auto& file : written) std::printf("wrote %s\n", file.c_str());
    std::printf("print it on %s landscape at 100 %% (no fit-to-page): the picture is %.0f x %.0f mm\n",
                placement.name.c_str(), placement.pictureMm.x, placement.pictureMm.y);
    return 0;
}

int FindBoard(const CommandLine& cl) {
    const auto artist = MakeArtist(cl);
    if (!artist) return 1;
    engine::vision::ConfigureOpenCv();
    cv::Mat image;
    try {
        image = engine::vision::PictureMat::Read(cl.findBoard);
    } catch (const cv::Exception& e) {
        engine::Log::Error(std::string("CATCH : FindBoard - imread : ") + e.what());
    }
    if (image.empty()) {
        engine::Log::Error("FindBoard: cannot read the picture " + cl.findBoard);
        std::printf("{\"found\":false}\n");
        return 1;
    }
    engine::vision::ImageTargetTracker tracker(engine::vision::BoardTarget::FromArtist(*artist));
    const auto result = tracker.DetectOnly(image);
    nlohmann::ordered_json out; // found first, as people read it
    out["found"] = result.IsBoardInView();
    if (result.IsBoardInView()) {
        nlohmann::ordered_json corners = nlohmann::ordered_json::array();
        for (const auto& c : result.corners) corners.push_back({Tenth(c.x), Tenth(c.y)});
        out["corners"] = corners;
        out["status"] = static_cast<int>(result.status);
    }
    std::printf("%s\n", out.dump().c_str());
    return result.IsBoardInView() ? 0 : 1;
}
