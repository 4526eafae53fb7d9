#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>

// The safe replacement of a small file, for the settings file. What it promises:
// - the old file stays whole until the new one is complete: the new content
//   goes into a new file in the same folder, synced, then renamed over it;
// - never through a link: a symbolic link at the path is written through to
//   its target, but the new file is created exclusively (O_EXCL|O_NOFOLLOW)
//   and only a regular file is ever read or replaced;
// - one save at a time between copies of the program: an exclusive flock on
//   the folder from the read to the rename;
// - nothing left behind: a save that fails removes its new file;
// - nobody else reads the new file early: it is made for its owner alone and
//   takes its final mode and owner before a byte is written.
namespace savefile {

// Reads a file without ever blocking: only a regular file is read (a FIFO, a
// device or a folder reads as missing). False when there is none or it cannot
// be read.
bool load(const QByteArray& path, QByteArray& content);

using Edit = std::function<QByteArray(const QByteArray& old)>;

// How long a save waits for another holder of the folder's lock.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Replaces the file at path by edit(old content), the old content empty when
// there is no file. Refused, with nothing created or replaced: a target that
// is not a regular file, one that this user may not write or read, a folder
// that cannot take the new file.
//
// The new file is path + kTempSuffix, created for its owner alone (0600); it
// gets the old file's owner (root may give it) and mode, or for a new file
// 0666 less the umask, before a byte is written. Under the folder's lock a
// file already at that name is a killed save's leftover and is removed. Where
// the folder cannot be locked (one that this user may write but not list, a
// file system that refuses locks, or the lock held past lockWait), the save
// goes on without it under a new file name of its own, so saves still never
// mix and the old file stays whole until the rename; the last rename wins.
//
// lockWait: the program always waits kLockWait; the parameter is there so
// that a test of a lock held on purpose need not wait 5 s.
bool replace(const QByteArray& path, const Edit& edit, std::chrono::milliseconds lockWait = kLockWait);
inline constexpr char kTempSuffix[] = ".saving";

// Whether replace() would be allowed to write path by its permissions: the
// target (through links) is writable when it exists, and its folder is.
bool mayReplace(const QByteArray& path);

}  // namespace savefile
