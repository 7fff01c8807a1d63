/*
 * Sends each line to the current writer, or to standard error when none is set. One mutex guards
 * the writer and the debug switch, and is held while a line is written.
 */
#include "engine/core/log.h"

#include <mutex>
#include <utility>

namespace mirelo {
namespace {

// Recursive, so that a writer may itself log on the same thread without deadlock.
std::recursive_mutex logMutex;
LogSink::Writer currentWriter;
bool debugShown = false;

}  // namespace

void Log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (currentWriter) return currentWriter(level, line);
    if (level == LogLevel::Debug && !debugShown) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", prefix, line);
}

void ShowDebugLog(bool shown) {
    const std::lock_guard lock(logMutex);
    debugShown = shown;
}

LogSink::LogSink(Writer writer) {
    const std::lock_guard lock(logMutex);
    // Each sink keeps the writer it replaced and puts it back when destroyed, so sinks must go in
    // the reverse order of their making.
    previous = std::exchange(currentWriter, std::move(writer));
}

LogSink::~LogSink() {
    const std::lock_guard lock(logMutex);
    currentWriter = std::move(previous);
}

}  // namespace mirelo
