#pragma once
// The widgets a panel places on its window (its frames and its loose controls), deleted
// with the panel. The panel connects its handlers with receiver(), which goes first: no
// handler of the panel runs while its widgets are being deleted (a focused combo losing
// its focus, a list losing its rows).
//
// A panel declares its PanelWidgets as its last member, so that the widgets go before the
// panel's other members (control arrays routing their members' events among them).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace rt {

class PanelWidgets {
public:
    // Notes the widgets `client` has before the panel builds on it.
    explicit PanelWidgets(QWidget *client) : receiver_(std::make_unique<QObject>()), client_(client)
    {
        for (QObject *child : client->children())
            before_.push_back(child);
    }
    ~PanelWidgets()
    {
        receiver_.reset();
        for (auto widget = widgets_.rbegin(); widget != widgets_.rend(); ++widget)
            delete widget->data();
    }
    PanelWidgets(const PanelWidgets &) = delete;
    PanelWidgets &operator=(const PanelWidgets &) = delete;

    // Takes every widget the panel has made on the client since construction; the
    // controls in its frames go with the frames.
    void takeNewWidgets()
    {
        for (QObject *child : client_->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && std::find(before_.begin(), before_.end(), child) == before_.end())
                widgets_.emplace_back(widget);
        }
        before_.clear();
    }

    // The receiver of the panel's handlers; also the parent of its timers.
    QObject *receiver() const { return receiver_.get(); }

private:
    std::unique_ptr<QObject> receiver_;
    QWidget *client_;
    std::vector<QObject *> before_;
    std::vector<QPointer<QWidget>> widgets_;
};

} // namespace rt
