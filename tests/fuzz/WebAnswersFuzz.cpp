// The web service's answers as the database manager reads them: the version
// record, the list of class names and a pupil's course mix. A bad answer may
// throw (the caller logs it and reports "no answer"); nothing else may happen.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/JsonHelper.h"
#include "core/StudentSetting.h"
#include "core/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    try {
        (void)nlohmann::json::parse(body).get<Version>();
    } catch (const std::exception&) {
    }
    try {
        (void)JsonHelper::getJsonArray<std::string>(body);
    } catch (const std::exception&) {
    }
    try {
        (void)nlohmann::json::parse(body).get<StudentSetting>();
    } catch (const std::exception&) {
    }
    return 0;
}
