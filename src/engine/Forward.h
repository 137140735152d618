/*
 * Declares types without defining them, which spares a header from including the engine's own. A
 * type known only from here is incomplete: it can be named in pointers, references and template
 * arguments, but code that uses its members or its size has to include the real header.
 */
#pragma once

// The engine's classes by name, for headers that only hold a Ref to one.

namespace Engine {

// core
class Asset;
class Component;
class Scene;
class SceneObject;
class TextAsset;

// physics
class BoxCollider;
class CapsuleCollider;
class CharacterCapsule;
class Cloth;
class Collider;
class ConfigurableJoint;
class HingeJoint;
class Joint;
class RigidBody;
class SphereCollider;
class SurfaceMaterial;
class Wheel;
// The keyword should match the definition, since some compilers make it part of the linked name.
struct Contact;
struct RayHit;

// navigation
class NavAgent;
class NavObstacle;
class NavSurface;
struct NavFilter;
struct NavPath;

// animation
class AnimationClip;
class AnimationGraph;
class Animator;
class Avatar;
class BoneMask;
class ObjectAnimation;

// render
class Camera;
class Light;
class LineRenderer;
class LodGroup;
class Material;
class Mesh;
class MeshRenderer;
class ParticleEmitter;
class Renderer;
class RenderTexture;
class Shader;
class SkinnedRenderer;
class Sprite;
class SpriteRenderer;
class TextRenderer;
class Texture;
class TrailRenderer;

// audio
class AudioClip;
class AudioSource;

namespace Gui {

class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Font;
class Graphic;
class GridLayout;
class Image;
class InputBox;
class Label;
class Pager;
class Polyline;
class RatioFitter;
class Rectangle;
class ScrollView;
class Slider;
class TextureImage;
class Toggle;
struct Pointer;

}  // namespace Gui

}  // namespace Engine
