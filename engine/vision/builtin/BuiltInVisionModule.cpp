// Linked into programs that carry the camera code themselves (the test and
// benchmark programs): the loader hands out this module and loads no file.
#include "engine/vision/OpenCvVisionModule.h"
#include "engine/vision/VisionModuleLoader.h"

namespace {
const bool registered = [] {
    engine::vision::VisionModuleLoader::UseBuiltIn(&engine::vision::OpenCvVisionModule::Instance());
    return true;
}();
} // namespace
