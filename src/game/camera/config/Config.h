#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Owned.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/camera/RigOrder.h"
#include "game/foundation/save/JsonValue.h"

namespace Game::Character::Config {

/// A camera mode's tuning values in named sets. Switching sets blends the live values over.
class Config : public Engine::Component {
public:
    static constexpr int HookOrder = RigOrder::Parts;

    /// The names are written to parameter files.
    enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };
    BOOST_DESCRIBE_NESTED_ENUM(ConfigValue, Bool, Range, Vector3, Vector2, String, Selection)

    /// A parameter as it stands in a file: the name of its kind, then its values.
    using Values = std::vector<GlobalComponent::JsonValue>;

    /// One tuning value of any kind.
    class Param {
    public:
        virtual ~Param() = default;
        virtual ConfigValue Type() const = 0;
        virtual Values Serialize() const = 0;
        virtual void Deserialize(const Values& data) = 0;
        virtual void Interpolate(const Param& from, const Param& to, float t) = 0;
        virtual void Set(const Param& other) = 0;
        virtual Engine::Owned<Param> Clone() const = 0;
    };

    // Defined in ConfigParams.h.
    class BoolParam;
    class RangeParam;
    class Vector3Param;
    class Vector2Param;
    class StringParam;
    class SelectionParam;

    using ParamSet = Engine::OrderedMap<std::string, Engine::Owned<Param>>;
    using OnTransitMode = Engine::Event<const std::string&, float>;
    using OnTransitionStart = Engine::Event<const std::string&, const std::string&>;

    Engine::OrderedMap<std::string, ParamSet> Params;
    Engine::OrderedMap<std::string, float> Transitions;  ///< Seconds of blending into each set.
    Engine::Ref<Engine::TextAsset> ResourceAsset;
    OnTransitMode TransitCallback;              ///< Carries the new set and the blend's progress.
    OnTransitionStart TransitionStartCallback;  ///< Carries the old set and the new.
    int ModeIndex = 0;

    virtual void LoadDefault();
    /// False when the set is unknown or already current.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    float GetTransitionTime(const std::string& mode) const;
    /// Advances the blend by one frame.
    void StepBlend();
    static void CopyParams(const ParamSet& source, ParamSet& destination);

    std::string DefaultConfigPath() const;
    static std::string ResourceDir();
    static std::string ResourceDirRel();
    void RefreshResourceAsset();
    /// Merges a parameter file over the sets. A fault in it is logged, and what came before the fault is kept.
    void Deserialize(const std::string& file);
    void Serialize(const std::string& file) const;

    // The live, blended values. An unknown key throws.
    float GetFloat(const std::string& key) const;
    Engine::Vec3 GetVector3(const std::string& key) const;
    Engine::Vec2 GetVector2(const std::string& key) const;

    // The current set's own values.
    float GetFloatMin(const std::string& key) const;
    float GetFloatMax(const std::string& key) const;
    Engine::Vec3 GetVector3Direct(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    std::string GetSelection(const std::string& key) const;

    // Whether a parameter of that name exists, whatever its kind.
    bool IsBool(const std::string& key) const;
    bool IsFloat(const std::string& key) const;
    bool IsVector3(const std::string& key) const;

    // The values of any set. An unknown number reads as -1, anything else as empty.
    float GetFloat(const std::string& mode, const std::string& key) const;
    float GetFloatMin(const std::string& mode, const std::string& key) const;
    float GetFloatMax(const std::string& mode, const std::string& key) const;
    Engine::Vec3 GetVector3(const std::string& mode, const std::string& key) const;
    Engine::Vec2 GetVector2(const std::string& mode, const std::string& key) const;
    bool GetBool(const std::string& mode, const std::string& key) const;
    std::string GetString(const std::string& mode, const std::string& key) const;
    std::string GetSelection(const std::string& mode, const std::string& key) const;

    void SetFloat(const std::string& mode, const std::string& key, float value);
    void SetVector3(const std::string& mode, const std::string& key, Engine::Vec3 value);
    void SetVector2(const std::string& mode, const std::string& key, Engine::Vec2 value);
    void SetBool(const std::string& mode, const std::string& key, bool value);
    void SetString(const std::string& mode, const std::string& key, const std::string& value);
    void SetSelection(const std::string& mode, const std::string& key, int index);
    void SetSelection(const std::string& mode, const std::string& key, const std::string& option);

    void AddMode(const std::string& name);
    void DeleteMode(const std::string& name);
    void EnableLiveGUI(bool status) { enableLiveGUI = status; }
    /// Shows the editing window in this frame.
    void GUIWindow(int id);

    void EachFrame() override;

protected:
    /// Takes these sets, merges the parameter file over them and selects "Default".
    void LoadSets(Engine::OrderedMap<std::string, ParamSet> sets);

    std::string currentMode;
    float transitionTime = 0.0f;  ///< Seconds since the last switch.
    ParamSet currParams;
    ParamSet oldParams;

private:
    /// Null for an unknown set or key; throws for a parameter of another kind.
    template <class Kind>
    Kind* Find(const std::string& mode, const std::string& key) const;
    void Merge(const GlobalComponent::JsonValue& document);
    void EditTransitions();

    bool enableLiveGUI = false;
    Engine::Vec2 scrolling;
    Engine::Vec2 WindowPos{10.0f, 10.0f};
    Engine::Vec2 WindowSize{400.0f, 800.0f};
    int modeIndex = 0;
    bool showTransitions = false;
};

}  // namespace Game::Character::Config
