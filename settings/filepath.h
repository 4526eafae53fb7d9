#pragma once

#include <QByteArray>

#include <optional>

// Paths as bytes, as the system has them: a folder name need not be UTF-8.
namespace filepath {

// The folder part of path: "." for a bare name, "/" for a name in the root.
QByteArray folderOf(const QByteArray& path);

// What the symbolic link at path holds, as it holds it (relative or not);
// nullopt when path is no link, cannot be read, or holds more than PATH_MAX.
std::optional<QByteArray> linkTarget(const QByteArray& path);

}  // namespace filepath
