// Whether the session bus answers, found out before Qt reaches it: buses
// played by sockets of the test's own, answering, mute, hanging up or not
// there at all.
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/sessionbusprobe.h"

using sessionbus::Answer;
using namespace std::chrono;

Q_DECLARE_METATYPE(Answer)

namespace {

// A listening unix socket that plays a bus: it answers each connection's
// first line with `reply` (nothing: it never speaks; "close": it hangs up at
// once), or never accepts at all. At a path, or under an abstract name.
class FakeBus {
public:
    enum class Kind { Answers, Mute, HangsUp, NeverAccepts };

    FakeBus(const std::string& name, bool abstract, Kind kind, std::string reply = "OK 0123456789abcdef\r\n")
        : kind_(kind), reply_(std::move(reply)), path_(abstract ? std::string() : name)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::memcpy(at.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + 1);
        bound_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&at), length) == 0 && ::listen(listener_, 1) == 0;
        if (kind_ != Kind::NeverAccepts) thread_ = std::thread([this] { serve(); });
    }
    ~FakeBus()
    {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
        for (const int held : held_) ::close(held);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    // The socket file stays, with nobody listening.
    void keepFile() { path_.clear(); }
    bool bound() const { return bound_; }
    // What the first connection sent before the bus answered.
    std::string heard() const
    {
        const std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    void serve()
    {
        while (!stop_) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            if (kind_ == Kind::HangsUp) {
                ::close(fd);
                continue;
            }
            held_.push_back(fd);
            if (kind_ == Kind::Mute) continue;
            std::string line;
            char c;
            while (line.find("\r\n") == std::string::npos && ::read(fd, &c, 1) == 1) line += c;
            {
                const std::lock_guard lock(mutex_);
                if (heard_.empty()) heard_ = line;
            }
            (void)!::write(fd, reply_.data(), reply_.size());
        }
    }

    Kind kind_;
    std::string reply_;
    std::string path_;  // removed at the end
    int listener_ = -1;
    bool bound_ = false;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::string heard_;
};

// `text` with each name put in place of its placeholder.
std::string substituted(const QString& text, const std::vector<std::pair<std::string, std::string>>& names)
{
    std::string out = text.toStdString();
    for (const auto& [name, value] : names)
        for (size_t at; (at = out.find(name)) != std::string::npos;) out.replace(at, name.size(), value);
    return out;
}

}  // namespace

class TestSessionBusProbe : public QObject {
    Q_OBJECT

private slots:
    // Each case's sockets in a folder of its own.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void probe_data();
    void probe();
    void sendsTheAuthentication();
    void setAsideOnlyWhenSilent_data();
    void setAsideOnlyWhenSilent();

private:
    std::string path(const char* name) const
    {
        return QFile::encodeName(dir_->filePath(QString::fromUtf8(name))).toStdString();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSessionBusProbe::probe_data()
{
    // The buses by what they do: <answers> (at a path with a blank, escaped
    // in the address), <mute>, <stopped> (never accepts), <hangs-up>,
    // <rejects>, <nobody> (a socket file nobody listens on), <missing> (no
    // file); <abstract-answers> and <abstract-mute> under abstract names.
    // `waits`: the answer comes only once the time is up.
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("waits");
    // clang-format off
    QTest::newRow("answers")                      << "unix:path=<answers>"               << Answer::Answered   << false;
    QTest::newRow("answers, with a guid")         << "unix:path=<answers>,guid=0123abcd" << Answer::Answered   << false;
    QTest::newRow("rejects: it speaks")           << "unix:path=<rejects>"               << Answer::Answered   << false;
    QTest::newRow("hangs up: it speaks")          << "unix:path=<hangs-up>"               << Answer::Answered   << false;
    QTest::newRow("mute")                         << "unix:path=<mute>"               << Answer::Silent     << true;
    QTest::newRow("queue full (a stopped bus)")   << "unix:path=<stopped>"               << Answer::Silent     << false;
    QTest::newRow("abstract, answers")            << "unix:abstract=<abstract-answers>"           << Answer::Answered   << false;
    QTest::newRow("abstract, mute")               << "unix:abstract=<abstract-mute>"           << Answer::Silent     << true;
    QTest::newRow("nobody listens")               << "unix:path=<nobody>"               << Answer::Absent     << false;
    QTest::newRow("no socket")                    << "unix:path=<missing>"               << Answer::Absent     << false;
    QTest::newRow("no address")                   << ""                           << Answer::Absent     << false;
    QTest::newRow("a listening address")          << "unix:tmpdir=/tmp"           << Answer::Absent     << false;
    QTest::newRow("autolaunch: never started")    << "autolaunch:"                << Answer::Launches   << false;
    QTest::newRow("tcp: not tried")               << "tcp:host=localhost,port=1"  << Answer::NotChecked << false;
    // As the D-Bus library goes: the first address that takes the connection.
    QTest::newRow("none there, then a mute one")  << "unix:path=<missing>;unix:path=<nobody>;unix:path=<mute>" << Answer::Silent << true;
    QTest::newRow("answers, then a mute one")     << "unix:path=<answers>;unix:path=<mute>"  << Answer::Answered   << false;
    QTest::newRow("mute, then one that answers")  << "unix:path=<mute>;unix:path=<answers>"  << Answer::Silent     << true;
    QTest::newRow("none there, then autolaunch")  << "unix:path=<missing>;autolaunch:"   << Answer::Launches   << false;
    QTest::newRow("answers, then autolaunch")     << "unix:path=<answers>;autolaunch:"   << Answer::Answered   << false;
    QTest::newRow("none there at all")            << "unix:path=<missing>;unix:path=<nobody>;" << Answer::Absent     << false;
    // clang-format on
}

void TestSessionBusProbe::probe()
{
    QFETCH(QString, addresses);
    QFETCH(Answer, answer);
    QFETCH(bool, waits);

    // Socket paths stay short: a space in the folder's name is escaped.
    const std::string tag = std::to_string(::getpid());
    FakeBus answers(path("answers bus"), false, FakeBus::Kind::Answers);
    FakeBus mute(path("mute"), false, FakeBus::Kind::Mute);
    FakeBus stopped(path("stopped"), false, FakeBus::Kind::NeverAccepts);
    FakeBus hangsUp(path("hangs-up"), false, FakeBus::Kind::HangsUp);
    FakeBus rejects(path("rejects"), false, FakeBus::Kind::Answers, "REJECTED EXTERNAL\r\n");
    FakeBus abstractAnswers("bytesnip-test-answers-" + tag, true, FakeBus::Kind::Answers);
    FakeBus abstractMute("bytesnip-test-mute-" + tag, true, FakeBus::Kind::Mute);
    for (const FakeBus* bus : {&answers, &mute, &stopped, &hangsUp, &rejects, &abstractAnswers, &abstractMute})
        QVERIFY(bus->bound());
    // Fills the never-accepting bus's queue, as a stopped bus's fills up.
    std::vector<int> queued;
    for (int i = 0; i < 4; ++i) {
        queued.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::strcpy(at.sun_path, path("stopped").c_str());
        (void)::connect(queued.back(), reinterpret_cast<sockaddr*>(&at), sizeof at);
    }
    {
        FakeBus gone(path("nobody"), false, FakeBus::Kind::NeverAccepts);
        QVERIFY(gone.bound());
        gone.keepFile();
    }

    // A blank in an address is escaped.
    std::string answersPath = path("answers bus");
    answersPath.replace(answersPath.find(' '), 1, "%20");
    const std::string list = substituted(addresses, {{"<answers>", answersPath},
                                                     {"<mute>", path("mute")},
                                                     {"<stopped>", path("stopped")},
                                                     {"<hangs-up>", path("hangs-up")},
                                                     {"<rejects>", path("rejects")},
                                                     {"<nobody>", path("nobody")},
                                                     {"<missing>", path("missing")},
                                                     {"<abstract-answers>", "bytesnip-test-answers-" + tag},
                                                     {"<abstract-mute>", "bytesnip-test-mute-" + tag}});
    const auto began = steady_clock::now();
    QCOMPARE(sessionbus::probe(list, milliseconds(300), ::getuid()), answer);
    const auto took = steady_clock::now() - began;
    for (const int fd : queued) ::close(fd);

    // A mute bus is given the time, and not much more; the rest is known at once.
    if (waits) QVERIFY(took >= milliseconds(290));
    QVERIFY2(took < milliseconds(waits ? 1000 : 200),
             qPrintable(QString::number(duration_cast<milliseconds>(took).count())));
}

void TestSessionBusProbe::sendsTheAuthentication()
{
    // A NUL, then EXTERNAL with the user id's digits in hexadecimal.
    FakeBus bus(path("bus"), false, FakeBus::Kind::Answers);
    QVERIFY(bus.bound());
    QCOMPARE(sessionbus::probe("unix:path=" + path("bus"), milliseconds(2000), 1000), Answer::Answered);
    QCOMPARE(bus.heard(), std::string("\0AUTH EXTERNAL 31303030\r\n", 25));
}

void TestSessionBusProbe::setAsideOnlyWhenSilent_data()
{
    // The variable (%1 an answering bus, %2 a mute one, %3 none there;
    // "unset": none) and the runtime folder's bus socket ("" none).
    // `setAside`: the bus was set aside, and said so; `namesNone`: the
    // variable names no bus afterwards (else it is as it was), set aside or
    // because the D-Bus library would otherwise launch one.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("runtimeBus");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("namesNone");
    // clang-format off
    QTest::newRow("answering bus")                << "unix:path=%1"              << ""        << false << false;
    QTest::newRow("mute bus")                     << "unix:path=%2"              << ""        << true  << true;
    QTest::newRow("no bus there")                 << "unix:path=%3"              << ""        << false << false;
    QTest::newRow("autolaunch")                   << "autolaunch:"               << ""        << false << true;
    QTest::newRow("no bus there, then autolaunch") << "unix:path=%3;autolaunch:" << ""        << false << true;
    QTest::newRow("answering bus, then autolaunch") << "unix:path=%1;autolaunch:" << ""       << false << false;
    QTest::newRow("unset, mute runtime bus")      << "unset"                     << "mute"    << true  << true;
    QTest::newRow("unset, answering runtime bus") << "unset"                     << "answers" << false << false;
    QTest::newRow("unset, no runtime bus")        << "unset"                     << ""        << false << true;
    QTest::newRow("set, mute runtime bus unused") << "unix:path=%1"              << "mute"    << false << false;
    // clang-format on
}

void TestSessionBusProbe::setAsideOnlyWhenSilent()
{
    QFETCH(QString, variable);
    QFETCH(QString, runtimeBus);
    QFETCH(bool, setAside);
    QFETCH(bool, namesNone);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const std::string runtimeSocket = QFile::encodeName(runtime.filePath(QStringLiteral("bus"))).toStdString();
    FakeBus answers(path("answers"), false, FakeBus::Kind::Answers);
    FakeBus mute(path("mute"), false, FakeBus::Kind::Mute);
    std::unique_ptr<FakeBus> inRuntime;
    if (!runtimeBus.isEmpty())
        inRuntime = std::make_unique<FakeBus>(
            runtimeSocket, false, runtimeBus == QLatin1String("mute") ? FakeBus::Kind::Mute : FakeBus::Kind::Answers);
    const QByteArray before =
        variable == QLatin1String("unset")
            ? QByteArray()
            : QByteArray::fromStdString(
                  substituted(variable, {{"%1", path("answers")}, {"%2", path("mute")}, {"%3", path("missing")}}));
    if (before.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    QCOMPARE(sessionbus::setAsideSilentBus(), setAside);
    // Naming none, the variable keeps anything from finding or launching a bus.
    if (namesNone) {
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    } else {
        QCOMPARE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), !before.isNull());
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), before);
    }
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
}

QTEST_GUILESS_MAIN(TestSessionBusProbe)
#include "test_sessionbusprobe.moc"
