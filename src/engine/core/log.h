#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace mirelo {

enum class LogLevel { Debug, Info, Warning, Error };

/// Goes to the newest `LogSink`, or to standard error when there is none; there debug lines only while they are shown.
void Log(LogLevel level, std::string_view line);
/// Lets debug lines through to standard error.
void ShowDebugLog(bool shown);

/// For the developers' eyes: what a rule is doing, step by step.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen: tests and play scripts fail on an error they did not expect.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes over the log for as long as it lives.
class LogSink {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer previous;
};

}  // namespace mirelo
