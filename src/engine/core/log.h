#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace mirelo {

enum class LogLevel { Info, Warning, Error };

/// Goes to the newest `LogSink`, or to standard error when there is none.
void Log(LogLevel level, std::string_view line);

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
