#include "engine/physics/detail/ProxyIndex.h"

namespace Engine::Detail {

namespace {

constexpr float MovingMargin = 0.5f;  // Metres that a collider may move before it is filed again.
constexpr int SmallTree = 32;
constexpr int BottomUpGroup = 4;  // Bullet's bottom-up pass is cubic in this.

btDbvtVolume VolumeOf(const Proxy& proxy) {
    return btDbvtVolume::FromMM(ToBullet(proxy.Bounds.Low), ToBullet(proxy.Bounds.High));
}

}  // namespace

void ProxyIndex::Insert(Proxy& proxy) {
    Forest& forest = ForestOf(proxy);
    Tree& tree = forest.Trees.at(proxy.Layer);
    proxy.Leaf = tree.Nodes.insert(VolumeOf(proxy), &proxy);
    forest.UsedLayers |= 1u << proxy.Layer;
    if (tree.Nodes.m_leaves > tree.BalancedSize + tree.BalancedSize / 2 + SmallTree) {
        // Scenery arrives in rows, which would grow the tree into a list.
        tree.Nodes.optimizeTopDown(BottomUpGroup);
        tree.BalancedSize = tree.Nodes.m_leaves;
    }
}

void ProxyIndex::Update(Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy);
    ForestOf(proxy).Trees[proxy.Layer].Nodes.update(proxy.Leaf, volume, MovingMargin);
}

void ProxyIndex::Remove(Proxy& proxy) {
    if (!proxy.Leaf) return;
    Forest& forest = ForestOf(proxy);
    Tree& tree = forest.Trees[proxy.Layer];
    tree.Nodes.remove(std::exchange(proxy.Leaf, nullptr));
    tree.BalancedSize = std::min(tree.BalancedSize, tree.Nodes.m_leaves);
    if (tree.Nodes.empty()) forest.UsedLayers &= ~(1u << proxy.Layer);
}

}  // namespace Engine::Detail
