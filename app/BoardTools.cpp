/*
 * Runs the two board commands. Each loads the board layout, then the camera module, and hands the
 * module the layout and the Sprites folder of the assets. A missing layout or module ends the
 * command with status 1 after a line on stderr; otherwise the module's own result becomes the
 * status.
 */
#include "app/BoardTools.h"
#include "app/InstallLayout.h"

#include <cstdio>

#include "engine/io/Application.h"
#include "engine/vision/VisionModuleLoader.h"

namespace {
std::filesystem::path BoardFile(const CommandLine& cl) {
    // A file given on the command line is not checked here; a bad path shows up in Layout, when
    // loading it fails.
    if (!cl.boardFile.empty()) return cl.boardFile;
    return InstallLayout::BoardFile(engine::Application::AssetsPath());
}

std::optional<engine::vision::BoardLayout> Layout(const CommandLine& cl) {
    const auto file = BoardFile(cl);
    auto layout = engine::vision::BoardLayout::Load(file);
    if (!layout)
        std::fprintf(stderr, "verapolo: no usable board data in %s (give one with --board FILE)\n", file.c_str());
    return layout;
}

// The printed board is drawn and found by the camera module.
engine::vision::VisionModule* Module() {
    auto* module = engine::vision::VisionModuleLoader::Get();
    if (!module)
        std::fprintf(stderr, "verapolo: the camera module %s is missing or cannot be loaded (see the log line above)\n",
                     engine::vision::VisionModuleLoader::kFileName);
    return module;
}
} // namespace

int PrintBoard(const CommandLine& cl) {
    const auto layout = Layout(cl);
    if (!layout) return 1;
    auto* module = Module();
    if (!module) return 1;
    // Paper text that cannot be parsed falls back to A4.
    const auto paper = engine::vision::BoardPictureGeometry::ParsePaper(cl.paper).value_or(engine::vision::PaperSize::A4);
    return module->PrintBoard(*layout, engine::Application::AssetsPath() / "Sprites", cl.printBoard, paper);
}

int FindBoard(const CommandLine& cl) {
    const auto layout = Layout(cl);
    if (!layout) return 1;
    auto* module = Module();
    if (!module) return 1;
    return module->FindBoard(*layout, engine::Application::AssetsPath() / "Sprites", cl.findBoard);
}
