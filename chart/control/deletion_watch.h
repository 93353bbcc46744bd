#pragma once
// A wait that lets window events run (a web request of the download, a
// message box, Delay, the pop-up menu) may end with the control deleted: its
// host may delete it meanwhile, and a host window made with
// Qt::WA_DeleteOnClose that the user closes is deleted, with the control
// inside it, in the wait's own event loop. So may each signal the control
// emits and each call into its host (a combo box of the host that the menu
// sets): the host's slot may delete the control there and then. The
// control's state is then freed and nothing may touch it any more.
//
// A DeletionWatch is taken before the wait, the signal or the call into the
// host, and asked right after it:
// leaveIfDeleted() leaves by ControlDeleted, which no handler of run-time
// errors catches, so every frame up to the member that the host or Qt's event
// loop called unwinds at once, releasing only what it holds itself
// (connections, recordsets, the wait cursor), and that member returns by
// returnIfDeleted, with no result, error or event. (Delay, whose loop is the
// member itself, only stops.)

#include <QPointer>
#include <QWidget>

namespace chart {

// Leaves the frames of a member whose control was deleted while it waited.
struct ControlDeleted {};

class DeletionWatch {
public:
    explicit DeletionWatch(QWidget *control) : control_(control) {}

    bool deleted() const { return control_.isNull(); }
    // Right after a wait: throws ControlDeleted when the control has gone.
    void leaveIfDeleted() const
    {
        if (deleted())
            throw ControlDeleted();
    }

private:
    QPointer<QWidget> control_;
};

// Runs the body of a member that the host or Qt's event loop calls and that
// may wait: its result, or, when the control was deleted during a wait, an
// empty one (0 for a number) at once.
template <class Body>
auto returnIfDeleted(Body &&body) -> decltype(body())
{
    try {
        return body();
    } catch (const ControlDeleted &) {
        return decltype(body())();
    }
}

} // namespace chart
