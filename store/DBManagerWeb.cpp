// The web-service requests of the database manager.
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/GameVersion.h"
#include "core/JsonHelper.h"
#include "core/ObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "store/DBManager.h"
#include "store/RequestChecksum.h"
#include "store/WebServiceSettings.h"

namespace {
// Names the operation and the reason only: never a password, checksum word or checksum.
void LogFailure(const char* operation, const std::string& reason) {
    engine::Log::Error(std::string("CATCH : DBManager - ") + operation + " : " + reason);
}
} // namespace

void DBManager::DBVersionCheck() { StartTask(VersionCheckTask()); }

void DBManager::DBGetClasses(const std::string& schoolCode) { StartTask(GetClassesTask(schoolCode)); }

void DBManager::DBGetStudent(const std::string& schoolCode, const std::string& classRoomName,
                             const std::string& classNumber, const std::string& password) {
    StartTask(GetStudentTask(schoolCode, classRoomName, classNumber, password));
}

// Every path waits at least one frame before raising: callers subscribe or
// show their progress panel right after starting a request.

engine::Task DBManager::VersionCheckTask() {
    std::optional<Version> version;
    std::string problem;
    if (const auto settings = WebServiceSettings::Read(false, problem)) {
        engine::WebForm form;
        form.AddField("platform", "android");
        form.AddField("version", GameVersion::AndroidBuildNumber);
        engine::WebRequest request = engine::WebRequest::Post(settings->baseUrl + "/api/version", form);
        co_await engine::NextFrame{};
        co_await request;
        // The code is not looked at: only a record with status "OK" lets the player on.
        if (const std::string body = request.Body(); !body.empty()) {
            try {
                version = nlohmann::json::parse(body).get<Version>();
            } catch (const std::exception&) {
                LogFailure("DBVersionCheck", "the answer is not a version record");
            }
        }
    } else {
        LogFailure("DBVersionCheck", "not sent: " + problem);
        co_await engine::NextFrame{};
    }
    OnVersionCheck(version);
}

engine::Task DBManager::GetClassesTask(std::string schoolCode) {
    int code = 0;
    std::vector<std::string> classes;
    std::string problem;
    if (const auto settings = WebServiceSettings::Read(true, problem)) {
        engine::WebForm form;
        form.AddField("schoolCode", schoolCode);
        form.AddField("checksum",
                      RequestChecksum::Of(settings->checksumPrefix + schoolCode + settings->checksumSuffix));
        engine::WebRequest request = engine::WebRequest::Post(settings->baseUrl + "/api/classes/list", form);
        co_await engine::NextFrame{};
        co_await request;
        code = ObjectExtensions::ToInt(request.ResponseCode());
        if (code == 200) {
            try {
                classes = JsonHelper::getJsonArray<std::string>(request.Body());
            } catch (const std::exception&) {
                // A success without a usable list would show as an empty school.
                LogFailure("DBGetClasses", "the answer is not a list of class names");
                code = 0;
            }
        }
    } else {
        LogFailure("DBGetClasses", "not sent: " + problem);
        co_await engine::NextFrame{};
    }
    OnClassesLoaded(code, classes);
}

engine::Task DBManager::GetStudentTask(std::string schoolCode, std::string classRoomName, std::string classNumber,
                                       std::string password) {
    int code = 0;
    StudentSetting setting;
    std::string problem;
    if (const auto settings = WebServiceSettings::Read(true, problem)) {
        engine::WebForm form;
        form.AddField("schoolCode", schoolCode);
        form.AddField("classRoomName", classRoomName);
        form.AddField("classNumber", classNumber);
        form.AddField("password", password);
        form.AddField("checksum", RequestChecksum::Of(settings->checksumPrefix + password + classNumber +
                                                      classRoomName + schoolCode + settings->checksumSuffix));
        engine::WebRequest request = engine::WebRequest::Post(settings->baseUrl + "/api/student", form);
        co_await engine::NextFrame{};
        co_await request;
        code = ObjectExtensions::ToInt(request.ResponseCode());
        if (code == 200) {
            try {
                setting = nlohmann::json::parse(request.Body()).get<StudentSetting>();
                // A share is a fraction of the questions: a negative, NaN,
                // infinite or above-one value would wreck the player's mix.
                for (const float share : {setting.wo, setting.wi, setting.ta, setting.fr})
                    if (!std::isfinite(share) || share < 0.0f || share > 1.0f)
                        throw std::out_of_range("share out of range");
            } catch (const std::exception&) {
                // Reported as a success, the all-zero mix would reset the player's courses.
                LogFailure("DBGetStudent", "the answer is not a course mix");
                setting = StudentSetting{};
                code = 0;
            }
        }
    } else {
        LogFailure("DBGetStudent", "not sent: " + problem);
        co_await engine::NextFrame{};
    }
    OnStudentSettingsLoaded(code, setting);
}
