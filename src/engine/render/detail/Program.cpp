/*
 * Builds shader variants on demand and feeds them their uniforms. A request's feature bits are
 * completed from the shader's recipe, looked up in a map kept with the shader, and compiled only
 * if that combination is new. The bits become macros in front of the shared source. Call Use
 * before FillEffect, since uniforms go to the program in use.
 */
#include "engine/render/detail/Program.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/detail/Context.h"
#include "engine/render/detail/DeviceTexture.h"
#include "engine/render/detail/ShaderSource.h"

namespace Engine::Detail {
namespace {

/// In the order of the bits of `Feature`.
constexpr std::array FeatureMacros{"FLAT",   "SILHOUETTE", "SKINNED", "TEXTURED", "STATIC_SHADOWS", "MOVING_SHADOWS",
                                   "GREYED", "LIT",        "GLOSSY",  "FOGGED",   "ADDITIVE",       "HAS_EFFECT"};

// A map keeps its entries in place, so references from For stay good while other variants are
// added. Load destroys them all, so no reference may be kept across it.
struct Variants : DeviceCopy::Resource {
    void Load(const Shader&) { ByFeatures.clear(); }

    std::map<unsigned, Program> ByFeatures;
};

// Silhouettes ignore the recipe, so they share variants whatever the effect. Flat drawing takes
// only the effect from it: Flat and Textured are 1 + 8 = 9, and with an effect 9 + 2048 = 2057. An
// effect above the quality's detail limit is left out.
unsigned WithRecipe(unsigned features, const ShaderRecipe& recipe) {
    if (features & Feature::Silhouette) return features;
    if (!recipe.Effect.empty() && recipe.Detail <= Quality::Current().ShaderDetailLimit) features |= Feature::HasEffect;
    if (features & Feature::Flat) return features;
    if (recipe.Lit) features |= Feature::Lit;
    if (recipe.Lit && recipe.Glossy) features |= Feature::Glossy;
    if (recipe.Fogged) features |= Feature::Fogged;
    if (recipe.Blend == Blending::Additive) features |= Feature::Additive;
    return features;
}

std::string Preamble(unsigned features) {
    // GLSL ES wants the version directive before anything else, so this text has to lead the
    // source.
    std::string text = fmt::format("#version 300 es\n#define MAX_BONES {}\n", MeshData::MaxBones);
    for (std::size_t bit = 0; bit < FeatureMacros.size(); ++bit) {
        // Every macro is defined, as 0 or 1, so features of 9 give FLAT 1, TEXTURED 1 and 0 for
        // the rest. A new feature needs its name at the matching place in the list.
        text += fmt::format("#define {} {}\n", FeatureMacros[bit], features >> bit & 1);
    }
    return text + ShaderSource::Common;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(stage, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, stage);
    // This only marks the stage for deletion; it lives on while it is attached to the program.
    glDeleteShader(stage);
    return remarks.data();
}

}  // namespace

// The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, so that buffer must be
// bound as well as the vertex array.
void DescribeAttribute(Attribute attribute, int count, unsigned type, int stride, std::size_t offset) {
    const auto place = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(place);
    glVertexAttribPointer(place, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
}

Program::Program(const Shader& shader, unsigned features) : name(glCreateProgram()) {
    const std::string preamble = Preamble(features);
    const std::string effect = features & Feature::HasEffect ? shader.Recipe().Effect : std::string();
    // Compile errors are not checked stage by stage: a broken stage makes the link fail, and the
    // collected remarks then tell why.
    std::string remarks = AttachStage(name, GL_VERTEX_SHADER, preamble + ShaderSource::VertexStage);
    remarks += AttachStage(name, GL_FRAGMENT_SHADER, preamble + ShaderSource::FragmentStage + effect);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    valid = linked == GL_TRUE;
    if (valid) {
        FindUniforms();
    } else {
        Log::Error("The shader {} does not compile: {}", shader.AssetName(), remarks);
    }
}

Program::~Program() {
    // Variants may outlive the graphics context, and without one no OpenGL call may be made.
    if (Context::IsOpen()) glDeleteProgram(name);
}

const Program& Program::For(const Shader& shader, unsigned features) {
    features = WithRecipe(features, shader.Recipe());
    // The program is built inside the map only when the key is absent. A failed one is stored too,
    // so it is neither recompiled nor logged at every request.
    return shader.OnDevice().Fresh<Variants>(shader).ByFeatures.try_emplace(features, shader, features).first->second;
}

const Program::Uniforms& Program::Use() const {
    glUseProgram(name);
    return uniforms;
}

void Program::FillEffect(const Material* material, const PropertyBlock* overrides) const {
    if (uniforms.Time >= 0) glUniform1f(uniforms.Time, Time::UnscaledNow());
    // Each sampler takes the next unit, in the order the uniforms were found, starting after the
    // units the engine uses itself.
    int unit = Unit::FirstForEffects;
    for (const EffectUniform& uniform : effectUniforms) {
        // The renderer's own value beats the material's, and zero stands in when there is neither.
        // Textures come from the material alone.
        const Vec4* own = overrides ? overrides->Find(uniform.Name) : nullptr;
        const Vec4 value = own ? *own : material ? material->GetVector(uniform.Name) : Vec4{};
        switch (uniform.Type) {
            case GL_FLOAT:
                glUniform1f(uniform.Place, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(uniform.Place, value.x, value.y);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(uniform.Place, value.x, value.y, value.z, value.w);
                break;
            case GL_SAMPLER_2D:
                DeviceTexture::Bind(material ? material->GetTexture(uniform.Name).Get() : nullptr, unit);
                glUniform1i(uniform.Place, unit++);
                break;
        }
    }
}

void Program::FindUniforms() {
    const auto find = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // The order must match the fields of Uniforms, as they are filled by position.
    uniforms = {find("Poses"),       find("Tint"),        find("UvPlacement"), find("Gloss"),
                find("ScreenScale"), find("ScreenShift"), find("Grey"),        find("Time")};
    glUseProgram(name);
    // A program keeps its sampler units, so setting them once is enough. The main texture needs no
    // line here: its unit is 0, where samplers start.
    glUniform1i(find("StaticShadowMap"), Unit::StaticShadows);
    glUniform1i(find("MovingShadowMap"), Unit::MovingShadows);

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, text.size(), nullptr, &length, &type, text.data());
        // A leading underscore marks the effect's own uniforms. The main texture has one too, but
        // the passes bind it themselves.
        if (text[0] == '_' && text.data() != Material::MainTextureName) {
            effectUniforms.push_back({text.data(), find(text.data()), type});
        }
    }
}

}  // namespace Engine::Detail
