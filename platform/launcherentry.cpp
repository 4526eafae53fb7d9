#include "platform/launcherentry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include "launcherentry_adaptor.h"
#include "platform/sessionbus.h"

namespace {

// The entry by the program's menu entry, from an object of the program's own.
const QString kPath = QStringLiteral("/com/canonical/unity/launcherentry/bytesnip");
const QString kUri = QStringLiteral("application://bytesnip.desktop");

// The signal's sender, on the bus as long as the application runs.
LauncherEntryAdaptor* entry()
{
    static QPointer<LauncherEntryAdaptor> adaptor;
    if (adaptor || !sessionbus::available()) return adaptor;
    auto* sender = new QObject(QCoreApplication::instance());
    adaptor = new LauncherEntryAdaptor(sender);
    if (!sessionbus::connection().registerObject(kPath, sender, QDBusConnection::ExportAdaptors))
        qCDebug(lcDesktop) << "the launcher entry's path is taken:" << kPath;
    return adaptor;
}

void update(int percent, bool visible)
{
    if (LauncherEntryAdaptor* adaptor = entry())
        emit adaptor->Update(kUri, {{QStringLiteral("progress"), qBound(0, percent, 100) / 100.0},
                                    {QStringLiteral("progress-visible"), visible}});
}

}  // namespace

namespace launcherentry {

void showProgress(int percent) { update(percent, true); }
void hideProgress(int percent) { update(percent, false); }

}  // namespace launcherentry
