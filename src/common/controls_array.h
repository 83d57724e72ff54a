#pragma once
// Controls that share one name and are told apart by an index (`Label1(0..11)`, cards 1..37).
// The array's handlers receive the index of the member that raised the event.

#include "common/controls_event.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace rt {

template <class T>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    // Takes a member the window built and routes its events to the array's handlers.
    T *add(int index, T *control)
    {
        members_[index] = control;
        wire(index, control);
        return control;
    }

    // Creates member `index` as a copy of the lowest member (same container, place and look),
    // invisible until shown. An existing member is returned as it is; nullptr when the array is empty.
    T *load(int index)
    {
        if (T *existing = (*this)[index])
            return existing;
        const T *model = lowest();
        if (!model)
            return nullptr;
        auto *member = new T(model->parentWidget());
        member->copyLookFrom(*model);
        member->setVisible(false);
        return add(index, member);
    }

    // Removes a member; the widget goes once the running event is over.
    void unload(int index)
    {
        const auto found = members_.find(index);
        if (found == members_.end())
            return;
        if (T *member = found->second) {
            member->hide();
            member->deleteLater();
        }
        members_.erase(found);
    }

    // nullptr when there is no such member.
    T *operator[](int index) const
    {
        const auto found = members_.find(index);
        return found == members_.end() ? nullptr : found->second.data();
    }
    bool exists(int index) const { return (*this)[index] != nullptr; }
    int Count() const { return static_cast<int>(indices().size()); }
    int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
    // The indices of the members, ascending.
    std::vector<int> indices() const
    {
        std::vector<int> result;
        for (const auto &[index, member] : members_) {
            if (member)
                result.push_back(index);
        }
        return result;
    }

    Event<int> Click;
    Event<int> Change;
    Event<int> DblClick;
    Event<int> Scroll;
    Event<int> Tick;
    Event<int, int, int, double, double> MouseDown; // index, button, shift, x, y
    Event<int, int, int, double, double> MouseMove;
    Event<int, int, int, double, double> MouseUp;
    Event<int, int, int> KeyDown; // index, key code, shift
    Event<int, int &> KeyPress;   // index, character code

private:
    const T *lowest() const
    {
        for (const auto &[index, member] : members_) {
            if (member)
                return member.data();
        }
        return nullptr;
    }

    // The members' events reach the array only while it lives: its members may outlive it.
    void wire(int index, T *control)
    {
        const QObject *array = &lifetime_;
        if constexpr (requires { control->Click; })
            control->Click.connect(array, [this, index] { Click(index); });
        if constexpr (requires { control->Change; })
            control->Change.connect(array, [this, index] { Change(index); });
        if constexpr (requires { control->DblClick; })
            control->DblClick.connect(array, [this, index] { DblClick(index); });
        if constexpr (requires { control->Scroll; })
            control->Scroll.connect(array, [this, index] { Scroll(index); });
        if constexpr (requires { control->Tick; })
            control->Tick.connect(array, [this, index] { Tick(index); });
        if constexpr (requires { control->MouseDown; }) {
            control->MouseDown.connect(
                array, [this, index](int b, int s, double x, double y) { MouseDown(index, b, s, x, y); });
            control->MouseMove.connect(
                array, [this, index](int b, int s, double x, double y) { MouseMove(index, b, s, x, y); });
            control->MouseUp.connect(
                array, [this, index](int b, int s, double x, double y) { MouseUp(index, b, s, x, y); });
        }
        if constexpr (requires { control->KeyDown; })
            control->KeyDown.connect(array, [this, index](int key, int shift) { KeyDown(index, key, shift); });
        if constexpr (requires { control->KeyPress; })
            control->KeyPress.connect(array, [this, index](int &code) { KeyPress(index, code); });
    }

    std::map<int, QPointer<T>> members_;
    // Declared last, so it goes first: the members' handlers end before the array's events do.
    QObject lifetime_;
};

} // namespace rt
