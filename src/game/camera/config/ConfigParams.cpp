/*
 * Implements reading, writing, copying and blending for each kind of parameter. In a file a
 * parameter is a list with its kind's name at index 0 and its values after that, so Serialize and
 * Deserialize of a kind must agree on the order. Numbers and vectors blend through LerpS2, whereas
 * switches, texts and selections have no values in between and take the target at once. ParamAs
 * guards each copy and blend, throwing when the two sides differ in kind.
 */
#include "game/camera/config/ConfigParams.h"

#include "game/camera/utils/Interpolation.h"

namespace Game::Character::Config {

using namespace Engine;

using GlobalComponent::JsonValue;
using Utils::Interpolation;

namespace {

JsonValue KindOf(const Config::Param& param) {
    return JsonValue::OfText(EnumName(param.Type()));
}

// Puts the kind first, so a Vector2 of 0.5 and 1 becomes the list "Vector2", 0.5, 1.
Config::Values Numbers(const Config::Param& param, std::initializer_list<float> numbers) {
    Config::Values data{KindOf(param)};
    for (const float number : numbers) data.push_back(JsonValue::OfSingle(number));
    return data;
}

// Index 0 is the kind, so values count from 1. A list that is too short makes at() throw.
float NumberAt(const Config::Values& data, int index) {
    return static_cast<float>(data.at(index).AsDouble());
}

}  // namespace

Config::Values Config::BoolParam::Serialize() const {
    return {KindOf(*this), JsonValue::OfBool(value)};
}

void Config::BoolParam::Deserialize(const Values& data) {
    value = data.at(1).AsBool();
}

// Ignores the progress, so a switch flips on the first frame of a blend, not at its end.
void Config::BoolParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void Config::BoolParam::Set(const Param& other) {
    value = ParamAs<const BoolParam>(other).value;
}

Config::Values Config::RangeParam::Serialize() const {
    return Numbers(*this, {value, min, max});
}

// All three numbers are read before the assignment, so a short or faulty list throws without
// leaving the parameter half changed.
void Config::RangeParam::Deserialize(const Values& data) {
    *this = {NumberAt(data, 1), NumberAt(data, 2), NumberAt(data, 3)};
}

void Config::RangeParam::Interpolate(const Param& from, const Param& to, float t) {
    const auto& start = ParamAs<const RangeParam>(from);
    const auto& end = ParamAs<const RangeParam>(to);
    value = Interpolation::LerpS2(start.value, end.value, t);
    // The bounds travel with the value, so the live parameter's range also moves gradually from
    // one set to the other.
    min = Interpolation::LerpS2(start.min, end.min, t);
    max = Interpolation::LerpS2(start.max, end.max, t);
}

void Config::RangeParam::Set(const Param& other) {
    *this = ParamAs<const RangeParam>(other);
}

Config::Values Config::Vector3Param::Serialize() const {
    return Numbers(*this, {value.x, value.y, value.z});
}

void Config::Vector3Param::Deserialize(const Values& data) {
    value = {NumberAt(data, 1), NumberAt(data, 2), NumberAt(data, 3)};
}

void Config::Vector3Param::Interpolate(const Param& from, const Param& to, float t) {
    value = Interpolation::LerpS2(ParamAs<const Vector3Param>(from).value, ParamAs<const Vector3Param>(to).value, t);
}

void Config::Vector3Param::Set(const Param& other) {
    value = ParamAs<const Vector3Param>(other).value;
}

Config::Values Config::Vector2Param::Serialize() const {
    return Numbers(*this, {value.x, value.y});
}

void Config::Vector2Param::Deserialize(const Values& data) {
    value = {NumberAt(data, 1), NumberAt(data, 2)};
}

void Config::Vector2Param::Interpolate(const Param& from, const Param& to, float t) {
    value = Interpolation::LerpS2(ParamAs<const Vector2Param>(from).value, ParamAs<const Vector2Param>(to).value, t);
}

void Config::Vector2Param::Set(const Param& other) {
    value = ParamAs<const Vector2Param>(other).value;
}

Config::Values Config::StringParam::Serialize() const {
    return {KindOf(*this), JsonValue::OfText(value)};
}

void Config::StringParam::Deserialize(const Values& data) {
    // A null in the file counts as an empty text rather than a fault.
    value = data.at(1).IsNull() ? std::string() : data.at(1).AsText();
}

void Config::StringParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void Config::StringParam::Set(const Param& other) {
    value = ParamAs<const StringParam>(other).value;
}

int Config::SelectionParam::Find(const std::string& option) const {
    return IndexOf(value, option);
}

Config::Values Config::SelectionParam::Serialize() const {
    Values data{KindOf(*this), JsonValue::OfInteger(index)};
    // The options follow the index, so CollisionAlgorithm is written as "Selection", 0, "Simple",
    // "Spherical", "Volumetric".
    for (const std::string& option : value) data.push_back(JsonValue::OfText(option));
    return data;
}

void Config::SelectionParam::Deserialize(const Values& data) {
    index = static_cast<int>(data.at(1).AsInteger());
    // Without this, reading into a parameter that already has options would append to them and
    // shift what the index refers to.
    value.clear();
    // Index 0 holds the kind and index 1 the chosen index, so the options begin at 2.
    for (std::size_t i = 2; i < data.size(); ++i) value.push_back(data[i].AsText());
}

void Config::SelectionParam::Interpolate(const Param&, const Param& to, float) {
    Set(to);
}

void Config::SelectionParam::Set(const Param& other) {
    // Copies the choice but not the options, which the target keeps from when it was cloned. Both
    // sides therefore need the same options in the same order for the index to mean the same
    // thing.
    index = ParamAs<const SelectionParam>(other).index;
}

}  // namespace Game::Character::Config
