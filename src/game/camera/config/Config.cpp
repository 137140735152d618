/*
 * Keeps named parameter sets and a live copy that blends from one set to the next. LoadSets has to
 * run first: it fills Params and Transitions and starts currParams and oldParams from "Default".
 * SetCameraMode then freezes the live values in oldParams and restarts the clock, and EachFrame
 * moves currParams from there towards the current set. Setters write to a stored set, so an edit
 * reaches the live values only through the next StepBlend.
 */
#include "game/camera/config/Config.h"

#include "engine/core/Time.h"
#include "game/camera/config/ConfigParams.h"

namespace Game::Character::Config {

using namespace Engine;

namespace {

constexpr const char* DefaultSet = "Default";
constexpr float DefaultTransitionTime = 0.25f;  ///< Seconds.
// A stored -1 reads the same as a missing number, for example in RotationYMin with its range of
// -80 to 0.
constexpr float MissingNumber = -1;

}  // namespace

void Config::EachFrame() {
    StepBlend();
}

void Config::LoadDefault() {
    currentMode = DefaultSet;
    CopyParams(Params.at(currentMode), currParams);
    CopyParams(Params.at(currentMode), oldParams);
}

void Config::LoadSets(OrderedMap<std::string, ParamSet> sets) {
    Params = std::move(sets);
    Transitions.clear();
    // Runs before the file is merged, so that times in the file replace these.
    for (const auto& [name, set] : Params) Transitions[name] = DefaultTransitionTime;
    Deserialize(DefaultConfigPath());
    // The qualified call bypasses virtual dispatch: the derived LoadDefault calls LoadSets, so a
    // plain call would recurse without end. It follows the merge so that the live values start
    // from what the file changed.
    Config::LoadDefault();
}

bool Config::SetCameraMode(const std::string& mode) {
    if (!Params.contains(mode) || mode == currentMode) return false;
    // Raised before currentMode changes, so a listener that asks GetCurrentMode still gets the old
    // set.
    TransitionStartCallback.Raise(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // Starts from the live values rather than the old set's own, so a switch in the middle of a
    // blend continues from where the values stand instead of jumping.
    CopyParams(currParams, oldParams);
    return true;
}

float Config::GetTransitionTime(const std::string& mode) const {
    const float duration = Transitions.at(mode);
    // With a duration of 0.25, 0.1 seconds after the switch gives 0.4, and anything past 0.25
    // stays at 1. A duration of zero counts as finished at once, which also avoids dividing by
    // zero.
    return duration > 0 ? std::min(transitionTime / duration, 1.0f) : 1;
}

void Config::StepBlend() {
    // Until LoadSets has run there is no current set, and the lookups below would throw.
    if (Params.empty()) return;
    transitionTime += Time::Delta();
    const float t = GetTransitionTime(currentMode);
    // Both ends are excluded, so listeners get no event for the finished blend. With frames of 0.1
    // seconds and a duration of 0.25 they hear 0.4 and 0.8, then nothing.
    if (t > 0 && t < 1) TransitCallback.Raise(currentMode, t);

    const ParamSet& goal = Params.at(currentMode);
    // Runs on after the blend has finished, so that edits to the current set still reach the live
    // values. The names come from the first set, and the other sets must have them too.
    for (const auto& [name, param] : Params.front().second) {
        currParams.at(name)->Interpolate(*oldParams.at(name), *goal.at(name), t);
    }
}

void Config::CopyParams(const ParamSet& source, ParamSet& destination) {
    for (const auto& [name, param] : source) {
        // An existing parameter is overwritten in place and must be of the same kind, or Set
        // throws. Names that only the destination has are left alone.
        if (const auto* existing = Lookup(destination, name)) {
            (*existing)->Set(*param);
        } else {
            destination[name] = param->Clone();
        }
    }
}

void Config::AddMode(const std::string& name) {
    if (Params.contains(name)) throw std::invalid_argument("There already is a camera parameter set named " + name);
    // The copy is complete before Params[name] inserts an entry, so it does not rely on a
    // reference into the map surviving the insertion.
    ParamSet copy = Params.at(DefaultSet);
    Params[name] = std::move(copy);
    Transitions[name] = DefaultTransitionTime;
}

void Config::DeleteMode(const std::string& name) {
    Params.erase(name);
    Transitions.erase(name);
    ModeIndex = 0;
}

// Returns a mutable parameter from a const method, which lets getters and setters share one
// lookup. With Param itself as the Kind the cast fits every parameter, so IsBool tests the name
// alone.
template <class Kind>
Kind* Config::Find(const std::string& mode, const std::string& key) const {
    const ParamSet* set = Lookup(Params, mode);
    const Owned<Param>* param = set ? Lookup(*set, key) : nullptr;
    return param ? &ParamAs<Kind>(**param) : nullptr;
}

bool Config::IsBool(const std::string& key) const {
    return Find<Param>(currentMode, key) != nullptr;
}

bool Config::IsFloat(const std::string& key) const {
    return currParams.contains(key);
}

bool Config::IsVector3(const std::string& key) const {
    return currParams.contains(key);
}

Vec3 Config::GetVector3Direct(const std::string& key) const {
    return ParamAs<Vector3Param>(*Params.at(currentMode).at(key)).value;
}

float Config::GetFloat(const std::string& mode, const std::string& key) const {
    const auto* param = Find<RangeParam>(mode, key);
    return param ? param->value : MissingNumber;
}

float Config::GetFloat(const std::string& key) const {
    return ParamAs<RangeParam>(*currParams.at(key)).value;
}

float Config::GetFloatMin(const std::string& mode, const std::string& key) const {
    const auto* param = Find<RangeParam>(mode, key);
    return param ? param->min : MissingNumber;
}

// Bounds come from the current set, so they change at the moment of a switch while GetFloat(key)
// is still blending.
float Config::GetFloatMin(const std::string& key) const {
    return GetFloatMin(currentMode, key);
}

float Config::GetFloatMax(const std::string& mode, const std::string& key) const {
    const auto* param = Find<RangeParam>(mode, key);
    return param ? param->max : MissingNumber;
}

float Config::GetFloatMax(const std::string& key) const {
    return GetFloatMax(currentMode, key);
}

Vec3 Config::GetVector3(const std::string& mode, const std::string& key) const {
    const auto* param = Find<Vector3Param>(mode, key);
    return param ? param->value : Vec3::Zero;
}

Vec3 Config::GetVector3(const std::string& key) const {
    return ParamAs<Vector3Param>(*currParams.at(key)).value;
}

Vec2 Config::GetVector2(const std::string& mode, const std::string& key) const {
    const auto* param = Find<Vector2Param>(mode, key);
    return param ? param->value : Vec2::Zero;
}

Vec2 Config::GetVector2(const std::string& key) const {
    return ParamAs<Vector2Param>(*currParams.at(key)).value;
}

bool Config::GetBool(const std::string& mode, const std::string& key) const {
    const auto* param = Find<BoolParam>(mode, key);
    return param && param->value;
}

bool Config::GetBool(const std::string& key) const {
    return GetBool(currentMode, key);
}

std::string Config::GetString(const std::string& mode, const std::string& key) const {
    const auto* param = Find<StringParam>(mode, key);
    return param ? param->value : std::string();
}

std::string Config::GetString(const std::string& key) const {
    return GetString(currentMode, key);
}

std::string Config::GetSelection(const std::string& mode, const std::string& key) const {
    const auto* param = Find<SelectionParam>(mode, key);
    // An index outside the options makes at() throw.
    return param ? param->value.at(param->index) : std::string();
}

std::string Config::GetSelection(const std::string& key) const {
    return GetSelection(currentMode, key);
}

// The value is stored as given, without clamping it to the parameter's min and max.
void Config::SetFloat(const std::string& mode, const std::string& key, float value) {
    if (auto* param = Find<RangeParam>(mode, key)) param->value = value;
}

void Config::SetVector3(const std::string& mode, const std::string& key, Vec3 value) {
    if (auto* param = Find<Vector3Param>(mode, key)) param->value = value;
}

void Config::SetVector2(const std::string& mode, const std::string& key, Vec2 value) {
    if (auto* param = Find<Vector2Param>(mode, key)) param->value = value;
}

void Config::SetBool(const std::string& mode, const std::string& key, bool value) {
    if (auto* param = Find<BoolParam>(mode, key)) param->value = value;
}

void Config::SetString(const std::string& mode, const std::string& key, const std::string& value) {
    if (auto* param = Find<StringParam>(mode, key)) param->value = value;
}

void Config::SetSelection(const std::string& mode, const std::string& key, int index) {
    if (auto* param = Find<SelectionParam>(mode, key)) param->index = index;
}

void Config::SetSelection(const std::string& mode, const std::string& key, const std::string& option) {
    auto* param = Find<SelectionParam>(mode, key);
    // An unknown option leaves the selection as it was. For CollisionAlgorithm, "Spherical"
    // selects index 1.
    if (param && param->Find(option) >= 0) param->index = param->Find(option);
}

}  // namespace Game::Character::Config
