#include "copy/bytecopy.h"

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/numtext.h"
#include "copy/rawfile.h"
#include "copy/steppacer.h"

namespace {

using Field = CopyHost::Field;
using Kind = ReportKind;

// Positions and counts wrap on overflow instead of being undefined.
std::int64_t wrapSub(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Source and destination, closed source first on every way out. A close that
// fails while another error is already on its way is not reported.
struct OpenFiles {
    RawFile src;
    RawFile dst;
    ~OpenFiles()
    {
        src.closeQuietly();
        dst.closeQuietly();
    }
};

// Waiting on a pipe or device: the window's events run between the slices,
// and a close of the window ends the wait, since such a transfer may never
// complete by itself.
class WindowLiveWait : public RawFile::TransferWait {
public:
    explicit WindowLiveWait(CopyHost& host) : host_(host) {}
    bool keepWaiting() override
    {
        waited = true;
        host_.pumpEvents();
        gaveUp = host_.closeRequested();
        return !gaveUp;
    }
    bool waited = false;  // in the current pass
    bool gaveUp = false;

private:
    CopyHost& host_;
};

}  // namespace

std::int64_t ByteCopy::percentage(std::int64_t copied, std::int64_t span) noexcept
{
    if (span <= 0) return 100;
    // Division first, then the product, each rounded in extended precision:
    // 53 of 100 gives 52 because 0.53 is held just below.
    const long double quotient = static_cast<long double>(copied) / static_cast<long double>(span);
    const long double product = quotient * 100.0L;
    constexpr long double top = static_cast<long double>(std::numeric_limits<std::int64_t>::max());
    if (product >= top) return std::numeric_limits<std::int64_t>::max();
    if (product <= -top) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(product);  // truncates toward zero
}

void ByteCopy::run()
{
    struct RunningMark {
        bool& flag;
        explicit RunningMark(bool& f) : flag(f) { flag = true; }
        ~RunningMark() { flag = false; }
    } mark(running_);

    // Refused once both files are closed again, as a finished copy reports.
    if (!copyRange()) host_.report("The end position lies before the start position.", "Problem.", Kind::Plain);
}

bool ByteCopy::copyRange()
{
    if (host_.fieldText(Field::DestFile).empty()) {
        host_.report("No destination filename entered.", "Problem.", Kind::Plain);
        return true;
    }

    OpenFiles files;
    files.src.bind(host_.fieldText(Field::SrcFile));
    if (files.src.openExisting() != 0) {
        host_.report("Could not open source file.", "Problem.", Kind::Plain);
        return true;
    }

    std::string destName = host_.fieldText(Field::DestFile);
    // Creating the destination would empty the very file about to be read.
    RawFile::Identity destId;
    if (RawFile::identityOf(destName, destId) && destId == files.src.identity()) {
        host_.report("Source and destination are the same file.", "Problem.", Kind::Plain);
        return true;
    }
    files.dst.bind(std::move(destName));
    if (files.dst.create() != 0) {
        host_.report("Could not open destination file.", "Problem.", Kind::Plain);
        return true;
    }

    host_.showBar();

    std::int64_t copied = 0;
    const std::int64_t end0 = host_.fieldNumber(Field::End);
    const std::int64_t start0 = host_.fieldNumber(Field::Start);
    if (end0 < start0) return false;
    // A span too large to hold needs a negative start, which the positioning refuses.
    std::int64_t remaining = wrapSub(end0, start0);

    files.src.position(host_.fieldNumber(Field::Start));

    // A pipe or device may never end by itself: a close of the window ends it.
    const bool mayNeverEnd = !files.src.isRegular() || !files.dst.isRegular();
    WindowLiveWait wait(host_);

    alignas(64) unsigned char buffer[kChunkSize];
    bool readFailed = false;
    bool shortWrite = false;
    bool stopped = false;
    // End minus start as the fields were last read. They change only inside
    // an event step, so a pass without one needs no fresh look at them.
    std::int64_t span = remaining;
    // Read before each use: a step may have changed them.
    const auto fieldSpan = [this] {
        const std::int64_t end = host_.fieldNumber(Field::End);
        const std::int64_t start = host_.fieldNumber(Field::Start);
        return wrapSub(end, start);
    };
    StepPacer pacer;
    for (;;) {
        // The pass: a chunk read, then written.
        wait.waited = false;
        std::int64_t bytesRead;
        try {
            bytesRead = files.src.readBlock(buffer, remaining < kChunkSize ? remaining : kChunkSize, &wait);
        } catch (const EInOutError&) {
            host_.report("Error reading source file " + host_.fieldText(Field::SrcFile) + " ..", "Error", Kind::Error);
            readFailed = true;
            bytesRead = 0;
        }
        const std::int64_t bytesWritten = files.dst.writeBlock(buffer, bytesRead, &wait);
        copied += bytesWritten;
        remaining -= bytesWritten;
        // A write that takes less than it was given means the destination
        // could not hold it all (a full disk, a size limit): not a success.
        shortWrite = bytesWritten != bytesRead;

        // The copy ends after this pass whatever a step changes.
        const bool passEnds = readFailed || shortWrite || remaining == 0 || bytesRead == 0;
        if (!pacer.due(wait.waited, passEnds || !(span > copied), [this] { return host_.now(); })) continue;

        // The event step, with the bar drawn for the range as it now reads.
        host_.setBar(percentage(copied, fieldSpan()));
        host_.pumpEvents();

        stopped = wait.gaveUp || (mayNeverEnd && host_.closeRequested());
        if (stopped || passEnds) break;
        span = fieldSpan();
        if (!(span > copied)) break;
        pacer.stepped(host_.now());
    }

    // Both are closed even when the first close fails; the error then goes on.
    try {
        files.src.close();
    } catch (...) {
        files.dst.closeQuietly();
        throw;
    }
    files.dst.close();

    host_.report(IntToStr(copied) + " bytes have been written.",
                 readFailed || shortWrite || stopped ? "Partial success." : "Succeeded.", Kind::Plain);
    return true;
}
