// Faults of our own that the sanitizer build must turn into a failed run,
// whatever the options and suppressions say.

#include <QString>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {
void* volatile keep = nullptr;
}

int main(int argc, char** argv)
{
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "leak") == 0) {
        // Our object, holding memory that Qt allocated for it.
        keep = new QString(QStringLiteral("leaked %1").arg(argc).repeated(100));
        keep = nullptr;
    } else if (std::strcmp(what, "overflow") == 0) {
        char* buffer = new char[16];
        volatile int at = 16;
        buffer[at] = 1;
        delete[] buffer;
    } else if (std::strcmp(what, "undefined") == 0) {
        volatile int big = INT_MAX;
        std::printf("%d\n", big + 1);
    } else {
        return 2;
    }
    return 0;
}
