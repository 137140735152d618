/*
 * Defines the concrete kinds of parameter that a set can hold behind the Param interface. Sets
 * store them as Owned<Param>, and code that needs the actual value goes through ParamAs, which
 * checks the kind at run time. A new kind needs a ConfigValue entry, a class here, and a case in
 * both NewParam and EditParam.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// A switch.
class Config::BoolParam : public Config::Param {
public:
    bool value = false;

    // The default argument lets NewParam create one before its value is known, and explicit stops
    // a bare bool from turning into a parameter.
    explicit BoolParam(bool on = false) : value(on) {}

    // Has to match the class: its name is written to the file, where NewParam uses it to pick the
    // class again, and EditParam casts according to it.
    ConfigValue Type() const override { return ConfigValue::Bool; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    // Each kind overrides this itself because the copy is made from the static type of *this; only
    // the concrete class can copy all of its fields.
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// A number; its bounds only limit the editing slider.
class Config::RangeParam : public Config::Param {
public:
    // May lie outside min and max, as neither Deserialize nor SetFloat clamps it.
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;

    // Needed by NewParam, which creates the parameter first and lets Deserialize fill in the
    // numbers.
    RangeParam() = default;
    // Takes the value before the bounds, the same order as in the file: RangeParam(60, 20, 100)
    // starts at 60 within 20 to 100.
    RangeParam(float start, float low, float high) : value(start), min(low), max(high) {}

    ConfigValue Type() const override { return ConfigValue::Range; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// An offset in space.
class Config::Vector3Param : public Config::Param {
public:
    Engine::Vec3 value;

    explicit Vector3Param(Engine::Vec3 start = {}) : value(start) {}

    ConfigValue Type() const override { return ConfigValue::Vector3; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// A pair of numbers.
class Config::Vector2Param : public Config::Param {
public:
    Engine::Vec2 value;

    explicit Vector2Param(Engine::Vec2 start = {}) : value(start) {}

    ConfigValue Type() const override { return ConfigValue::Vector2; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// A text.
class Config::StringParam : public Config::Param {
public:
    std::string value;

    explicit StringParam(const std::string& text = {}) : value(text) {}

    ConfigValue Type() const override { return ConfigValue::String; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// One of several named options.
class Config::SelectionParam : public Config::Param {
public:
    // Position in the options, counted from zero. GetSelection throws when it is out of range.
    int index = 0;
    // The options to choose from, not the choice itself, unlike the value of the other kinds.
    std::vector<std::string> value;

    SelectionParam() = default;
    SelectionParam(int chosen, const std::vector<std::string>& options) : index(chosen), value(options) {}

    /// -1 when there is no such option.
    int Find(const std::string& option) const;

    ConfigValue Type() const override { return ConfigValue::Selection; }
    Values Serialize() const override;
    void Deserialize(const Values& data) override;
    void Interpolate(const Param& from, const Param& to, float t) override;
    void Set(const Param& other) override;
    Engine::Owned<Param> Clone() const override { return *this; }
};

/// Throws when the parameter is of another kind.
template <class Kind, class Base>
Kind& ParamAs(Base& param) {
    // Kind may be const, which is how Set and Interpolate read from a const Param.
    if (auto* wanted = dynamic_cast<Kind*>(&param)) return *wanted;
    // Names the kind that was found, not the one that was asked for.
    throw std::invalid_argument("Camera parameter of the wrong kind: " + Engine::EnumName(param.Type()));
}

}  // namespace Game::Character::Config
