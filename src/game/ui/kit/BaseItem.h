#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"

namespace OmbrixEngine::UI {

/// What a list view raises for one of its rows: with the row's datum, or with its view.
template <class T>
using EventObject = Engine::Event<T>;

/// One reusable row of a BaseBox. T is a handle that may be empty: a Ref or a std::shared_ptr.
template <class T>
class BaseItem : public Engine::Component {
public:
    T _initData{};  ///< Shown from the start, for a row outside any box.
    std::vector<EventObject<T>> onDataAction;
    std::vector<EventObject<Engine::Ref<BaseItem>>> onItemAction;
    Engine::Ref<Engine::SceneObject> parentBox;

    T Data() const { return _data; }
    void SetData(T data) { setData(std::move(data)); }
    bool Using() const { return inUse; }
    void SetUsing(bool value) { inUse = value; }
    /// The row was free before the current repaint.
    bool Dirty() const { return wasFree; }
    void SetDirty(bool value) { wasFree = value; }
    int Index() const { return dataIndex; }
    void SetIndex(int value) { dataIndex = value; }

    void WhenStarted() override {
        if (_initData) SetData(_initData);
    }

    /// An override calls this and fills its widgets.
    virtual void setData(T data) { _data = std::move(data); }
    virtual void executeFirst() { executeIndex(0); }
    void executeSecond() { executeIndex(1); }

    /// Raises the box's events of that index; the row's buttons call it.
    void executeIndex(int index) {
        if (index < 0) return;
        if (index < Engine::SizeOf(onDataAction)) onDataAction[index].Raise(_data);
        if (index < Engine::SizeOf(onItemAction)) onItemAction[index].Raise(this);
    }

    virtual void show(bool /*imediately*/) { Object().SetActive(true); }
    virtual void hide() { Object().SetActive(false); }

protected:
    T _data{};

private:
    bool inUse = false;
    bool wasFree = false;
    int dataIndex = 0;
};

}  // namespace OmbrixEngine::UI
