// verapolo --find-board and --print-board as people use them.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <sys/wait.h>

#include "VisionFixture.h"
#include "support/TempDir.h"

using namespace vision_test;

namespace {

// The code stays -1 when the command could not be started or did not exit normally, so it cannot
// be mistaken for the exit codes 0, 1 and 2 the tests expect.
struct ProgramRun {
    int code = -1;
    std::string out;
};

// Runs the command through the shell and collects its standard output until it ends. Standard
// error is included only if the command redirects it.
ProgramRun Shell(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    // pclose waits for the command and gives a wait status, from which the exit code still has to
    // be extracted.
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The program (or a copy of it elsewhere) on the test board; its log lines on stderr
// are kept in out when asked for.
ProgramRun Verapolo(const std::string& args, const std::string& binary = VERAPOLO_BINARY, bool withLog = false) {
    // The quotes keep paths with blanks in one piece. Standard error is dropped unless asked for,
    // because the tests compare the output exactly and a log line in it would break them.
    return Shell("'" + binary + "' " + args + " --board '" + BoardFile().string() + "' --assets-dir '" +
               VERAPOLO_ASSETS_DIR + "'" + (withLog ? " 2>&1" : " 2>/dev/null"));
}

TEST(BoardCommandsTest, FindBoardPrintsOneJsonLineWithTheCornersClockwiseFromTopLeft) {
    platformtest::TempDir dir;
    Shot shot;
    shot.seed = 404;
    shot.rollDegrees = 12;
    shot.tiltDegrees = 30;
    shot.background = Background::Clutter;
    const SyntheticFrame frame = Scene().Make(shot);
    ASSERT_TRUE(cv::imwrite((dir.path() / "photo.jpg").string(), frame.bgr));

    const ProgramRun found = Verapolo("--find-board '" + (dir.path() / "photo.jpg").string() + "'");
    EXPECT_EQ(found.code, 0);
    // Exactly one line end: the output has to be usable as a single line of JSON by whoever calls
    // the program.
    ASSERT_EQ(std::count(found.out.begin(), found.out.end(), '\n'), 1) << found.out;
    // rfind from position 0 tests the beginning of the text, which also fixes the order of the
    // members; the parsed JSON below would not show that.
    EXPECT_EQ(found.out.rfind("{\"found\":true,\"corners\":[[", 0), 0u) << found.out;
    const auto json = nlohmann::json::parse(found.out);
    EXPECT_EQ(json.at("status"), 2);
    std::array<glm::vec2, 4> corners{};
    for (int i = 0; i < 4; ++i) corners[i] = {json["corners"][i][0].get<float>(), json["corners"][i][1].get<float>()};
    // Compared with the corners the scene was drawn with, so a wrong order of corners or a wrong
    // place fails here.
    EXPECT_LT(CornerError(corners, frame.corners, frame.bgr.size()), 0.02);

    Shot empty;
    empty.boardPresent = false;
    // A table without the board but with similar artwork, to show that resemblance is not enough
    // to be found.
    empty.background = Background::SimilarArt;
    ASSERT_TRUE(cv::imwrite((dir.path() / "table.png").string(), Scene().Make(empty).bgr));
    const ProgramRun absent = Verapolo("--find-board '" + (dir.path() / "table.png").string() + "'");
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "{\"found\":false}\n");
    // A picture that cannot be read gives the same line and exit code as one without the board, so
    // callers have one failure to handle.
    const ProgramRun unreadable = Verapolo("--find-board '" + (dir.path() / "nothing.png").string() + "'");
    EXPECT_EQ(unreadable.code, 1);
    EXPECT_EQ(unreadable.out, "{\"found\":false}\n");
}

TEST(BoardCommandsTest, PrintBoardWritesThePdfThePngAndTheNote) {
    platformtest::TempDir dir;
    // Only the PDF is named; the PNG and the JSON note are expected beside it under the same base
    // name.
    const ProgramRun run = Verapolo("--print-board '" + (dir.path() / "bord.pdf").string() + "' --paper A3");
    EXPECT_EQ(run.code, 0) << run.out;
    for (const char* name : {"bord.pdf", "bord.png", "bord.json"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_NE(run.out.find("A3"), std::string::npos) << run.out;
    EXPECT_EQ(Verapolo("--print-board '" + (dir.path() / "bord.gif").string() + "'").code, 1);
    // An unknown paper is a wrong option and gives 2, while the unsupported file ending above
    // fails in the command itself and gives 1.
    EXPECT_EQ(Verapolo("--print-board x.pdf --paper A5").code, 2);
}

TEST(BoardCommandsTest, BoardAndCameraOptionsThatCannotBeUsedAreRefused) {
    // Two commands at once, a camera angle out of range, one that is not a number, and two options
    // without their value. For those last two the helper's own "--board" comes next, and it must
    // not be taken as the missing value.
    for (const char* args : {"--print-board a.pdf --find-board b.png", "--camera-fov 5", "--camera-fov wide",
                             "--find-board", "--camera"})
        EXPECT_EQ(Verapolo(args).code, 2) << args;
}

TEST(BoardCommandsTest, OnlyTheCameraModuleLinksTheCameraLibraries) {
    // A start that never opens a camera must not load OpenCV, cairo or librsvg.
    const ProgramRun program = Shell("ldd '" + std::string(VERAPOLO_BINARY) + "'");
    ASSERT_EQ(program.code, 0) << program.out;
    // The module is expected in the same folder as the program.
    const auto module = std::filesystem::path(VERAPOLO_BINARY).parent_path() / "libverapolo-vision.so";
    const ProgramRun camera = Shell("ldd '" + module.string() + "'");
    ASSERT_EQ(camera.code, 0) << camera.out;
    // Each library is looked for on both sides. Finding it in the module shows that the name is
    // spelled as ldd prints it; without that, its absence from the program would prove nothing.
    for (const char* library : {"libopencv_core", "libopencv_videoio", "libcairo", "librsvg"}) {
        EXPECT_EQ(program.out.find(library), std::string::npos) << library << " in\n" << program.out;
        EXPECT_NE(camera.out.find(library), std::string::npos) << library << " missing in\n" << camera.out;
    }
}

TEST(BoardCommandsTest, WithoutTheCameraModuleTheBoardCommandsFailWithAClearLine) {
    platformtest::TempDir dir;
    // The program alone in a folder of its own: no module beside it, none in ../lib/verapolo.
    const auto alone = dir.path() / "bin" / "verapolo";
    std::filesystem::create_directories(alone.parent_path());
    std::error_code ec;
    // A hard link or a copy has no path back to the build folder, where the module lies; a
    // symbolic link could be followed there. The copy is for a temporary directory on another file
    // system, where hard links are impossible.
    std::filesystem::create_hard_link(VERAPOLO_BINARY, alone, ec);
    if (ec) std::filesystem::copy_file(VERAPOLO_BINARY, alone);
    const auto picture = dir.path() / "photo.png";
    // A readable picture, so the failure below cannot come from the input file.
    ASSERT_TRUE(cv::imwrite(picture.string(), cv::Mat(480, 640, CV_8UC3, cv::Scalar(40, 90, 160))));
    for (const std::string& args : {"--find-board '" + picture.string() + "'",
                                    "--print-board '" + (dir.path() / "bord.pdf").string() + "'"}) {
        // The log is included here, because the messages checked below are not part of the normal
        // output.
        const ProgramRun run = Verapolo(args, alone.string(), true);
        EXPECT_EQ(run.code, 1) << args << "\n" << run.out;
        EXPECT_NE(run.out.find("no camera module (libverapolo-vision.so)"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("the camera module libverapolo-vision.so is missing"), std::string::npos) << run.out;
    }
    // The failed print must not leave a file behind that looks like a result.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "bord.pdf"));
}

} // namespace
