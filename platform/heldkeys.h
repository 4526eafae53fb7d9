#pragma once

#include <functional>

#include <QHash>
#include <QObject>

class QKeyEvent;

// Keeps a held key's repeats away from the window whose QWindow it watches:
// the presses of the keys `guarded` names that only repeat a key held down,
// and the shortcut look before each (under some desktops' themes a report's
// OK button has an access key). Releases go on: a release does nothing the
// press did not start.
//
// Qt marks repeats, but on X11 only when the server's press that follows the
// release is already in; the server dates both alike, so there a press
// dated as its key's last release is a repeat too.
class HeldKeyFilter final : public QObject {
public:
    using Guarded = std::function<bool(const QKeyEvent& key)>;

    // `datedRepeats`: the window system is X11's, whose repeats carry their release's time.
    explicit HeldKeyFilter(Guarded guarded, bool datedRepeats = onX11(), QObject* parent = nullptr);

    static bool onX11();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool repeats(const QKeyEvent& key) const;

    Guarded guarded_;
    bool datedRepeats_;
    QHash<int, quint64> releasedAt_;  // each key's last release
};
