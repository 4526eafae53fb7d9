#pragma once

#include <QByteArray>

#include <functional>

// Runs a piece of the test in a forked child process: a fresh "run" of the
// program that shares no settings cache with the test, and, when asked, one
// without root's privileges, so that permission bits stop it as they stop a user.
struct ChildResult {
    int exitCode = -1;  // the child's exit code; -1 when it did not exit normally
    QByteArray output;  // what the work returned
};

// DropRoot: the child runs as "nobody" (testfiles::kNobody).
enum class Privileges { Keep, DropRoot };

// Exit code of a child that could not give up root.
constexpr int kStillRoot = 99;

// The work returns the bytes to hand back; its exit code is set through exitCode.
ChildResult runInChild(const std::function<QByteArray(int& exitCode)>& work, Privileges privileges);
