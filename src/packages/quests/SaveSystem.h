#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Quests {

/// Keeps a piece of the scene in the save slot, as one text under its key. It takes its text back when it starts.
class Saver : public Engine::Component {
public:
    std::string Key;  ///< Empty stands for the object's name.

    virtual std::string RecordData() = 0;
    /// An exception counts as damaged data: it is logged and the saver stays as it is.
    virtual void ApplyData(const std::string& data) = 0;

    const std::string& SlotKey() const { return Key.empty() ? Object().Name() : Key; }
    /// A saver that has not yet taken its text back is not recorded, or it would overwrite that text.
    bool HasLoaded() const { return hasLoaded; }

    void WhenStarted() final;

private:
    bool hasLoaded = false;
};

/// Saves whether another object is switched on.
class ActiveSaver : public Saver {
public:
    Engine::Ref<Engine::SceneObject> Watched;

    std::string RecordData() override;
    void ApplyData(const std::string& data) override;
};

/// Writes the journal and the savers to a slot, on request and when the game pauses or quits. It sits on the root of
/// the quests' scenery, which the game destroys and copies afresh to restart; a new one clears the journal of lost
/// quests. While a mission runs only the journal is written, so a slot always holds the scenery between missions.
class SaveSystem : public Engine::Component {
public:
    /// The slot that is loaded.
    static constexpr int MainSlot = 1;

    /// Found by a search when none is remembered; may be none.
    static Engine::Ref<SaveSystem> Current();
    static void ClearCurrent();

    static void SaveToSlot(int slot = MainSlot);
    static std::optional<std::string> SavedJournal();

    void WhenStarted() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;
};

}  // namespace Quests
