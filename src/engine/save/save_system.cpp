/*
 * Keeps one set of records in memory and moves it between the registered savers and the storer.
 * Saving merges a fresh record from each saver into that set and passes the whole on; loading
 * replaces the set and hands the records back. Work put off by a frame waits in a queue that the
 * Input phase empties. Entering a scene drops the records that belong to another one.
 */
#include "engine/save/save_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/save/preferences.h"
#include "engine/save/saver.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace mirelo {

// The service may first be used after the active scene's load event has passed, so the index is
// read here and then kept up to date by EnterScene.
SaveSystem::SaveSystem() : currentSceneIndex(Use<Scenes>().Active().BuildIndex()) {
    Use<Scenes>().OnSceneLoaded.Listen(*this, [this](Scene& scene, LoadMode) { EnterScene(scene); });
    RunEvery(Phase::Input, [this] {
        // The queue is emptied before the jobs run, so a job that queues another leaves it for the
        // next frame instead of growing the list being walked.
        for (const auto& job : std::exchange(deferred, {})) job();
    });
}

SavedGameDataStorer& SaveSystem::Storer() const {
    return dynamic_cast<SavedGameDataStorer&>(*storerComponent);
}

void SaveSystem::RegisterSaver(Saver& saver) {
    if (std::find(savers.begin(), savers.end(), &saver) == savers.end()) savers.emplace_back(saver);
}

void SaveSystem::UnregisterSaver(Saver& saver) {
    std::erase(savers, &saver);
}

// Returns a copy, because a saver's callback may register or unregister savers while the caller
// walks the list.
std::vector<Ref<Saver>> SaveSystem::LivingSavers() {
    std::erase(savers, nullptr);
    return savers;
}

bool SaveSystem::SaveToSlotImmediate(int slot) {
    OnSaveStarted.Raise();
    const bool saved = Store(slot);
    if (saved) LogDebug("Save Complete");
    return saved;
}

void SaveSystem::SaveToSlot(int slot, Done done) {
    OnSaveStarted.Raise();
    NextFrame([this, slot] { return Store(slot); }, std::move(done));
}

bool SaveSystem::Store(int slot) {
    const bool stored = Storer().StoreSavedGameData(slot, RecordSavedGameData());
    if (stored) Use<Preferences>().SetInt("savedgame_lastSlotNum", slot);
    // Raised after a failed save too, whereas the last slot number then stays as it was.
    OnSaveEnded.Raise();
    return stored;
}

void SaveSystem::LoadFromSlot(int slot, Done done) {
    const bool present = HasSavedGameInSlot(slot);
    if (!present) LogWarning("Save System: LoadFromSlot({}) but there is no saved game in this slot.", slot);
    if (present && OnLoadStarted.HasListeners()) {
        OnLoadStarted.Raise();
        return NextFrame([this, slot] { return Load(slot); }, std::move(done));
    }
    // Without listeners the load finishes, and done is called, before this returns. An empty slot
    // also ends here, with false.
    const bool loaded = present && Load(slot);
    if (done) done(loaded);
}

bool SaveSystem::Load(int slot) {
    auto data = Storer().RetrieveSavedGameData(slot);
    if (!data) LogWarning("SaveSystem.LoadGame received null saved game data. Not loading.");
    return data && ApplySavedGameData(std::move(*data));
}

void SaveSystem::NextFrame(std::function<bool()> job, Done done) {
    deferred.push_back([job = std::move(job), done = std::move(done)] {
        const bool worked = job();
        if (done) done(worked);
    });
}

const SavedGameData& SaveSystem::RecordSavedGameData() {
    current.m_sceneName = Use<Scenes>().Active().Name();
    for (const Ref<Saver>& saver : LivingSavers()) {
        const int sceneIndex = saver->saveAcrossSceneChanges ? SavedGameData::kEveryScene : currentSceneIndex;
        // If RecordData throws, SetData is not reached: the key keeps its earlier record and the
        // save goes on.
        Guarded(*saver, "RecordData", [&] { current.SetData(saver->Key(), sceneIndex, saver->RecordData()); });
    }
    return current;
}

bool SaveSystem::ApplySavedGameData(SavedGameData data) {
    current = std::move(data);
    bool allApplied = true;
    const auto present = LivingSavers();
    for (auto next = present.rbegin(); next != present.rend(); ++next) {
        Saver* saver = *next;
        // Applying one record may switch another saver off.
        if (std::find(savers.begin(), savers.end(), saver) == savers.end()) continue;
        // A failure is remembered but does not keep the remaining savers from their records.
        allApplied &= Guarded(*saver, "ApplyData", [&] { saver->ApplyData(current.GetData(saver->Key())); });
    }
    OnSaveDataApplied.Raise();
    return allApplied;
}

void SaveSystem::RestartGame(std::string_view sceneName) {
    current = {};
    // A save still waiting would write a game that is being left.
    deferred.clear();
    for (const Ref<Saver>& saver : LivingSavers()) {
        Guarded(*saver, "OnBeforeSceneChange", [&] { saver->OnBeforeSceneChange(); });
        Guarded(*saver, "OnRestartGame", [&] { saver->OnRestartGame(); });
    }
    Use<Scenes>().Load(sceneName);
}

void SaveSystem::EnterScene(Scene& scene) {
    currentSceneIndex = scene.BuildIndex();
    // In scene 3 a record marked 3 or -1 stays and one marked 2 goes. The index must be set first,
    // as the test reads it.
    std::erase_if(current.m_list, [this](const SavedGameData::Record& record) {
        return record.sceneIndex != SavedGameData::kEveryScene && record.sceneIndex != currentSceneIndex;
    });
}

}  // namespace mirelo
