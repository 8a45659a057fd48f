#pragma once
// The game's door to the usage log. Screens log an event with its one
// parameter; nothing happens until the shell has installed a client and that
// client's start-up check succeeded (IsReady). Logging never fails the game:
// a client that can no longer write makes the log not ready, with one error line.
//
//   Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE,
//                       AnalyticsEvents::PARAMETER_PLATFORM, engine::Application::OperatingSystem());
//
// Threads: IsReady and SetReady from any thread (the check answers on a
// worker); Install and LogEvent on the main thread.
#include <memory>
#include <string_view>

class Analytics {
public:
    // What receives the events (on the desktop, the usage log file).
    class Client {
    public:
        virtual ~Client() = default;
        // Records one event; false when it could not be recorded.
        virtual bool Write(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
    };

    static bool IsReady();
    // Records the event when ready; otherwise does nothing.
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);

    // ---- shell side ----
    // The client from now on (null: none), not ready until SetReady.
    static void Install(std::shared_ptr<Client> client);
    // Removes the client if it is the one installed (its owner goes away).
    static void Uninstall(const Client* client);
    // The answer of a client's check. Ignored unless that client is the one
    // installed, so a late answer for a replaced client changes nothing.
    static void SetReady(const Client* client, bool ready);
};
