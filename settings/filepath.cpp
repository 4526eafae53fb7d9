#include "settings/filepath.h"

#include <unistd.h>

#include <climits>

namespace filepath {

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

std::optional<QByteArray> linkTarget(const QByteArray& path)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
    // A target that fills the buffer may have been cut.
    if (n <= 0 || n >= target.size()) return std::nullopt;
    target.truncate(n);
    return target;
}

}  // namespace filepath
