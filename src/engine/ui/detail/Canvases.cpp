/*
 * Keeps the active objects of each added canvas as a flat list, from which it lays the canvas out
 * and collects its graphics. Arrange runs in the Prepare phase and repeats its passes until no
 * rectangle reports a change or the limit is reached. Painting asks Graphics for the list, sorted
 * back to front. On the way down the tree an inherited state gathers what widgets pass to their
 * descendants; its clip edges lie in one shared store.
 */
#include "engine/ui/detail/Canvases.h"

#include <deque>
#include <optional>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Pointers.h"

namespace Engine::Gui {
namespace {

/// Sizes that fit their content travel up one level with each pass.
constexpr int MostLayoutPasses = 5;

/// The active objects below a canvas, depth first, so that a frame does not have to search them for components.
struct Tree {
    struct Node {
        Ref<Rectangle> Box;
        std::vector<Ref<Widget>> Widgets;
        std::vector<Ref<Graphic>> Graphics;
        size_t Depth = 0;
    };

    Ref<Canvas> Root;
    std::vector<Node> Nodes;
    // Empty until the first refresh, which makes a new tree stale from the start.
    std::optional<std::uint32_t> Revision;

    bool IsShown() const { return Root && Root->IsActiveAndEnabled() && Root->IsRoot(); }
    bool IsStale() const { return Root && Revision != Root->Object().TreeRevision(); }

    void Refresh() {
        if (!IsStale()) return;
        Nodes.clear();
        Gather(Root->Object(), 0);
        Revision = Root->Object().TreeRevision();
    }

    // Stores a parent before its children, the order that both layout and inheritance rely on. An
    // inactive child is left out with everything below it.
    void Gather(const SceneObject& object, size_t depth) {
        Node node{object.GetComponent<Rectangle>(), object.GetComponents<Widget>(), object.GetComponents<Graphic>(),
                  depth};
        if (!node.Widgets.empty()) node.Box = node.Widgets.front()->Box();
        Nodes.push_back(std::move(node));
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i)->IsActive()) Gather(*object.Child(i), depth + 1);
        }
    }
};

std::deque<Tree> trees;  // Arranging may enable another canvas, which must not move the one being walked.
bool reshaped = false;
bool arranging = false;

void ArrangeTree(Tree& tree) {
    for (int pass = 0; pass < MostLayoutPasses; ++pass) {
        // Arranging can alter the tree, so the list is rebuilt here, between passes, and not while
        // the loop below walks it.
        tree.Refresh();
        reshaped = false;
        for (const Tree::Node& node : tree.Nodes) {
            if (node.Box) node.Box->Follow();
            for (const Ref<Widget>& widget : node.Widgets) {
                if (widget && widget->IsActiveAndEnabled())
                    Shielded(widget.Get(), "layout", [&] { widget->Arrange(); });
            }
        }
        if (!reshaped && !tree.IsStale()) return;
    }
}

void ListGraphics(const Tree& tree, std::vector<ClipEdge>& edges, std::vector<PlacedGraphic>& list) {
    static std::vector<Inherited> states;  // By depth.
    states.assign(1, {.SortingOrder = tree.Root->SortingOrder, .EdgeStore = &edges});
    for (const Tree::Node& node : tree.Nodes) {
        // Entry 0 is the canvas's own start state and entry d + 1 belongs to the latest node at
        // depth d. For a node at depth 1 that follows one at depth 3, five entries are cut to two,
        // and the last is its parent's.
        states.resize(node.Depth + 1);
        Inherited state = states.back();
        for (const Ref<Widget>& widget : node.Widgets) {
            if (widget && widget->IsEnabled()) widget->PassDown(state);
        }
        for (const Ref<Graphic>& graphic : node.Graphics) {
            if (graphic && graphic->IsEnabled()) list.push_back({graphic.Get(), state});
        }
        states.push_back(state);
    }
}

}  // namespace

void Inherited::ClipTo(std::span<const Vec2> outline) {
    // The edges of one region lie together, so the inherited ones are copied to the end first.
    std::vector<ClipEdge>& store = *EdgeStore;
    // Indices stay valid when the store grows. The old range is left in place because the states
    // of ancestors and listed graphics still refer to it.
    const size_t first = store.size();
    for (size_t i = FirstEdge; i < EndEdge; ++i) store.push_back(store[i]);

    // The sign tells the direction of the outline, which needs at least three points. For (0,0),
    // (2,0), (2,2) it is positive, and the first side gets the inward normal (0,1).
    const float winding = Vec2::Cross(outline[1] - outline[0], outline[2] - outline[1]);
    // With no normal and an offset of -1, the depth is -1 at every point, so a flat outline clips
    // everything away.
    if (winding == 0) store.push_back({{}, -1});
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = (outline[(i + 1) % outline.size()] - outline[i]) * Math::Sign(winding);
        const Vec2 inward = Vec2{-along.y, along.x}.Normalized();
        store.push_back({inward, -Vec2::Dot(inward, outline[i])});
    }
    FirstEdge = first;
    EndEdge = store.size();
}

void Canvases::Add(Ref<Canvas> canvas) {
    static bool joined = false;
    if (!std::exchange(joined, true)) {
        Frame::Join(Phase::Prepare, Arrange);
        Overlay::Painting().Add(DrawGraphics);
        Pointers::Start();
    }
    if (std::none_of(trees.begin(), trees.end(), [&](const Tree& tree) { return tree.Root == canvas; })) {
        trees.push_back({canvas});
    }
}

void Canvases::Arrange() {
    // A call made from inside a widget's layout returns here instead of starting a second walk.
    if (std::exchange(arranging, true)) return;
    std::erase_if(trees, [](const Tree& tree) { return !tree.Root; });
    // The size is read anew on each turn, so a canvas added during layout is still arranged in
    // this run.
    for (size_t i = 0; i < trees.size(); ++i) {
        if (trees[i].IsShown()) ArrangeTree(trees[i]);
    }
    arranging = false;
}

void Canvases::NoteReshape() {
    reshaped = true;
}

const std::vector<PlacedGraphic>& Canvases::Graphics() {
    static std::vector<ClipEdge> edges;
    static std::vector<PlacedGraphic> list;
    edges.clear();
    list.clear();
    for (Tree& tree : trees) {
        if (!tree.IsShown()) continue;
        // During layout a refresh would clear the nodes that ArrangeTree is walking, so the list
        // then comes from those gathered before.
        if (!arranging) tree.Refresh();
        ListGraphics(tree, edges, list);
    }
    // Stability keeps tree order among equal sorting orders, so children stay in front of their
    // parents.
    std::stable_sort(list.begin(), list.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
        return a.State.SortingOrder < b.State.SortingOrder;
    });
    return list;
}

}  // namespace Engine::Gui
