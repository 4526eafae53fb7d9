#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class JobViewProxy;

// How a job ended, as KJob codes it: done, cancelled (KilledJobError, which
// the job list drops without a word), and its first own error code.
inline constexpr uint kJobDone = 0;
inline constexpr uint kJobCancelled = 1;
inline constexpr uint kJobFailed = 100;

// One copy in KDE's job list, where the session bus has one. The view is
// asked for once the copy has run a while, so that a short copy never
// flashes in the list, and asked for again from a job list that takes over
// the name, with everything it showed. It lives on after its copy until the
// view has heard the end; what happens before the view exists is kept and
// sent when it comes.
class JobView final : public QObject {
public:
    // The view's whole state: title, descriptions, sizes, percent, speed.
    explicit JobView(QVariantMap state);
    ~JobView() override;

    void update(const QVariantMap& changes);
    // The copy's end: one of the codes above, with the error's words.
    void finish(uint code, const QString& text);

private:
    void delayOver();
    void lookUpOwner();
    void request(const QString& owner);
    void opened(const QString& path);
    void ownerChanged(const QString& owner);
    void settle();
    void terminate();

    QVariantMap state_;
    QString owner_;
    std::unique_ptr<JobViewProxy> view_;
    // Each question to the bus has its round; a later one makes the answers
    // of earlier ones stale.
    int round_ = 0;
    bool waiting_ = true;
    bool asking_ = false;
    bool ended_ = false;
    uint code_ = 0;
    QString text_;
};

namespace jobview {

// Follows who has the job list from now on, so that a view is asked for
// again where another instance takes it over.
void followServer();
// Views in the list, or still to come; and those waiting to be asked for.
int open();
int waiting();

}  // namespace jobview
