#include "platform/sessionbusprobe.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sessionbus {

namespace {

using Clock = std::chrono::steady_clock;

// The most the start waits for a bus to answer.
constexpr std::chrono::milliseconds kWait{500};
// An address no D-Bus library can connect to, nor takes for a request to
// find or launch a bus.
constexpr char kNoBus[] = "disabled:";

// One address of a list: its transport and its keys, values unescaped.
struct Address {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;

    const std::string* value(std::string_view key) const
    {
        for (const auto& [k, v] : keys)
            if (k == key) return &v;
        return nullptr;
    }
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value with its %XX escapes undone; a broken escape stays as it is.
std::string unescape(std::string_view value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        const int high = value[i] == '%' && i + 2 < value.size() ? hexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(value[i + 2]) : -1;
        if (low < 0) {
            out += value[i];
            continue;
        }
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// "transport:key=value,key=value;..."; empty entries left out.
std::vector<Address> parse(std::string_view list)
{
    std::vector<Address> addresses;
    for (const std::string_view entry : split(list, ';')) {
        const size_t colon = entry.find(':');
        if (entry.empty() || colon == std::string_view::npos) continue;
        Address address{std::string(entry.substr(0, colon)), {}};
        for (const std::string_view pair : split(entry.substr(colon + 1), ',')) {
            const size_t equals = pair.find('=');
            if (equals == std::string_view::npos) continue;
            address.keys.emplace_back(std::string(pair.substr(0, equals)), unescape(pair.substr(equals + 1)));
        }
        addresses.push_back(std::move(address));
    }
    return addresses;
}

// The socket address of a unix: address, false when it names no socket to
// connect to (a listening address such as tmpdir=, a name too long).
bool socketAddress(const Address& address, sockaddr_un& to, socklen_t& length)
{
    to = {};
    to.sun_family = AF_UNIX;
    const std::string* path = address.value("path");
    const std::string* name = path ? path : address.value("abstract");
    // A path ends in its NUL; an abstract name starts with one.
    if (!name || name->empty() || name->size() + 1 > sizeof to.sun_path) return false;
    std::memcpy(to.sun_path + (path ? 0 : 1), name->data(), name->size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + name->size() + 1);
    return true;
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for `events` on the socket until the deadline: false when it passed.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, remainingMs(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Sends the start of the authentication: a NUL, then EXTERNAL with the user
// id's digits in hexadecimal, as every D-Bus client on a unix socket does.
// False when the deadline passed first; true also when the bus hung up.
bool sendAuth(int fd, uid_t uid, Clock::time_point deadline)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string message("\0AUTH EXTERNAL ", 15);
    for (const char digit : std::to_string(uid)) {
        message += kHex[(unsigned char)digit >> 4];
        message += kHex[(unsigned char)digit & 0xf];
    }
    message += "\r\n";
    for (size_t sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += size_t(n);
        } else if (errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else if (errno != EINTR) {
            return true;
        }
    }
    return true;
}

// The bus's first line, or its hanging up: it speaks.
Answer awaitAnswer(int fd, uid_t uid, Clock::time_point deadline)
{
    if (!sendAuth(fd, uid, deadline)) return Answer::Silent;
    std::string heard;
    for (;;) {
        if (!waitFor(fd, POLLIN, deadline)) return Answer::Silent;
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return Answer::Answered;
        heard.append(buffer, size_t(n));
        if (heard.find("\r\n") != std::string::npos) return Answer::Answered;
    }
}

// One unix: address; Absent when there is nothing there to connect to.
Answer probeUnix(const Address& address, uid_t uid, Clock::time_point deadline)
{
    sockaddr_un to;
    socklen_t length = 0;
    if (!socketAddress(address, to, length)) return Answer::Absent;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::Absent;
    Answer answer = Answer::Absent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), length) == 0)
        answer = awaitAnswer(fd, uid, deadline);
    else if (errno == EAGAIN)
        // Listening, but taking no more connections: nobody accepts them.
        answer = Answer::Silent;
    ::close(fd);
    return answer;
}

// Escaped as a D-Bus address value.
std::string escape(std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : value) {
        const auto byte = (unsigned char)c;
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            std::strchr("-_/.\\*", c)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace

Answer probe(const std::string& addresses, std::chrono::milliseconds wait, uid_t uid)
{
    const Clock::time_point deadline = Clock::now() + wait;
    // As the D-Bus library goes: the first address that takes the connection
    // is the bus.
    for (const Address& address : parse(addresses)) {
        if (address.transport == "autolaunch") return Answer::Launches;
        if (address.transport != "unix") return Answer::NotChecked;
        const Answer answer = probeUnix(address, uid, deadline);
        if (answer != Answer::Absent) return answer;
    }
    return Answer::Absent;
}

std::string sessionAddress()
{
    const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (set && *set) return set;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    // libdbus's own rules: a socket there, not a link, owned by this user.
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    if (::lstat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) return {};
    return "unix:path=" + escape(socket);
}

bool setAsideSilentBus()
{
    const std::string address = sessionAddress();
    const Answer answer = address.empty() ? Answer::Launches : probe(address, kWait, ::getuid());
    if (answer == Answer::Silent || answer == Answer::Launches) qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
    return answer == Answer::Silent;
}

QString setAsideMessage()
{
    //: On standard error at start, after "bytesnip: ", when the desktop's session bus
    //: (DBUS_SESSION_BUS_ADDRESS) did not answer; the program then runs without it.
    return QCoreApplication::translate("SessionBus",
                                       "the session bus did not answer; running without it, so screen readers "
                                       "and the taskbar's progress are not available");
}

}  // namespace sessionbus
