/*
 * Turns each source into tasks, one for each kind that matches it, and runs them stage by stage,
 * in parallel within a stage. The ledger in the output folder carries the key, inputs and outputs
 * of a task from one bake to the next, and a task that is still current is skipped. Other tasks
 * take their outputs from the cache or bake them afresh. Clashing and stale outputs are dealt with
 * after each stage, and the ledger is written once at the end.
 */
#include "baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cache.h"
#include "engine/core/files.h"

namespace mirelo::bake {
namespace {

constexpr std::string_view kLedgerName = "/.ledger";
constexpr Kind kCopy{"copy", 1, "", "", [](Job& job) { job.Write(job.Path(), job.Text()); }};

/// What a job read and wrote when it last ran. A failed job has no key, so it runs again.
struct Record {
    std::string key;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};
using Ledger = std::map<std::string, Record>;

struct Task {
    const Kind* kind = nullptr;
    std::string path;
    Record record;
    bool baked = false;
    std::string error;

    std::string Name() const { return fmt::format("{} {}", kind->name, path); }
};

// A "job" line opens a record and the lines after it fill that record; lines before the first are
// dropped. The mark ends at the first space, so a path may hold spaces itself. A missing ledger
// reads as an empty one, which makes every task run.
Ledger ReadLedger(const Folders& folders) {
    Ledger ledger;
    std::istringstream lines(ReadFile(folders.out + kLedgerName.data()).value_or(""));
    Record* record = nullptr;
    for (std::string mark, rest; lines >> mark && lines.ignore() && std::getline(lines, rest);) {
        if (mark == "job") record = &ledger[rest];
        if (!record) continue;
        if (mark == "key") record->key = rest;
        if (mark == "in") record->inputs.push_back(rest);
        if (mark == "out") record->outputs.push_back(rest);
    }
    return ledger;
}

void WriteLedger(const Folders& folders, const std::vector<Task>& tasks) {
    std::string text;
    for (const Task& task : tasks) {
        text += fmt::format("job {}\nkey {}\n", task.Name(), task.record.key);
        for (const std::string& input : task.record.inputs) text += fmt::format("in {}\n", input);
        for (const std::string& output : task.record.outputs) text += fmt::format("out {}\n", output);
    }
    WriteBytes(folders.out + kLedgerName.data(), text);
}

bool IsLibrary(const Kind& kind, const std::string& path) {
    return !kind.folder.empty() && path.ends_with(".lua") && path.find("/lib/") != std::string::npos;
}

std::vector<Task> PlanTasks(const Folders& folders, const Ledger& ledger) {
    std::vector<Task> tasks;
    const auto add = [&](const Kind& kind, const std::string& path) {
        Task& task = tasks.emplace_back();
        task.kind = &kind;
        task.path = path;
        if (const auto known = ledger.find(task.Name()); known != ledger.end()) task.record = known->second;
    };
    for (const std::string& path : ListFiles(folders.source)) {
        // Notes and dot files start out as taken, which only keeps them from being copied: a kind
        // that matches one still bakes it.
        bool taken = path.ends_with(".md") || path.find("/.") != std::string::npos;
        for (const Kind& kind : Kinds()) {
            if (!path.starts_with(kind.folder) || !path.ends_with(kind.suffix)) continue;
            taken = true;
            // A library is marked as taken but gets no task, so it is neither baked nor copied.
            if (!IsLibrary(kind, path)) add(kind, path);
        }
        if (!taken) add(kCopy, path);
    }
    // BakeAll needs tasks of one stage side by side. A stable sort also keeps the listing order
    // within a stage, which decides whose output counts as the first in RemoveStale.
    std::ranges::stable_sort(tasks, {}, [](const Task& task) { return task.kind->stage; });
    return tasks;
}

bool IsCurrent(const Folders& folders, const std::string& sourceKey, const Record& record) {
    // A cleared key can't match here, as ResultKey gives 16 hex digits. The outputs are looked for
    // too, so a file deleted by hand is made again.
    return record.key == ResultKey(folders, sourceKey, record.inputs) &&
           std::ranges::all_of(record.outputs, [&](const auto& path) { return FileExists(folders.out + "/" + path); });
}

void RunTask(const Folders& folders, Task& task, bool force) {
    Job job(folders, task.path);
    const std::string sourceKey = SourceKey(*task.kind, job);
    if (!force && IsCurrent(folders, sourceKey, task.record)) return;

    // If the bake throws, the record keeps its old outputs but no key: the next bake tries again,
    // and RemoveStale still finds a maker for the old files and leaves them.
    task.record.key.clear();
    const bool worthCaching = task.kind != &kCopy;
    // A forced bake passes over the cache here, yet still stores its result below.
    auto result = worthCaching && !force ? FindInCache(folders, sourceKey) : std::nullopt;
    if (!result) {
        task.kind->bake(job);
        task.baked = true;
        result = Result{job.Inputs(), job.TakeOutputs()};
        if (worthCaching) StoreInCache(folders, sourceKey, *result);
    }
    Record record{ResultKey(folders, sourceKey, result->inputs), result->inputs, {}};
    for (const auto& [path, bytes] : result->outputs) {
        WriteBytes(folders.out + "/" + path, bytes);
        record.outputs.push_back(path);
    }
    task.record = std::move(record);
}

void RunInParallel(const Folders& folders, Task* begin, Task* end, bool force) {
    std::atomic<ptrdiff_t> next = 0;
    // hardware_concurrency may return 0 when it can't tell, and at least one worker is needed. The
    // threads join as this vector is destroyed, before the counter they share, so the stage is
    // over when the function returns.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each next++ hands out an index once, so no two workers touch the same task and its
            // record and error need no lock.
            for (ptrdiff_t i = next++; i < end - begin; i = next++) {
                try {
                    RunTask(folders, begin[i], force);
                } catch (const std::exception& error) {
                    // An exception that left the thread's function would end the whole program.
                    begin[i].error = error.what();
                }
            }
        });
    }
}

/// Removes what earlier bakes wrote and no source makes any more, and fails a task that writes another's file.
void RemoveStale(const Folders& folders, const Ledger& before, std::vector<Task>& tasks) {
    std::map<std::string, std::string> makers;
    for (Task& task : tasks) {
        // Tasks of later stages still hold their record from the ledger, so their old files are
        // not removed before they have run.
        for (const std::string& output : task.record.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, task.path);
            if (isFirst || !task.error.empty()) continue;
            task.error = fmt::format("{} is also made by {}", output, maker->second);
            task.record.key.clear();
        }
    }
    for (const auto& [name, record] : before) {
        for (const std::string& output : record.outputs) {
            if (!makers.contains(output)) std::filesystem::remove(folders.out + "/" + output);
        }
    }
}

}  // namespace

bool BakeAll(const Folders& folders, bool force) {
    const Ledger before = ReadLedger(folders);
    std::vector<Task> tasks = PlanTasks(folders, before);
    Task* const end = tasks.data() + tasks.size();
    for (Task* first = tasks.data(); first != end;) {
        // With stages 0, 0, 1 the first round runs two tasks and the second runs one.
        Task* last = std::find_if(first, end, [&](const Task& task) { return task.kind->stage != first->kind->stage; });
        RunInParallel(folders, first, last, force);
        RemoveStale(folders, before, tasks);
        first = last;
    }
    // Written after failures as well, so that the tasks that succeeded are not repeated next time.
    WriteLedger(folders, tasks);

    bool succeeded = true;
    for (const Task& task : tasks) {
        if (task.error.empty()) continue;
        fmt::print(stderr, "{}/{}: error: {}\n", folders.source, task.path, task.error);
        succeeded = false;
    }
    if (const auto baked = std::ranges::count_if(tasks, &Task::baked)) {
        fmt::print("-- baked {} of {} sources\n", baked, tasks.size());
    }
    return succeeded;
}

}  // namespace mirelo::bake
