#include "copy/bytecopy.h"

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/reporttitle.h"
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

// Opens the source and creates the destination, or refuses with the copy's
// own report and returns false.
bool openFiles(CopyHost& host, OpenFiles& files)
{
    if (host.fieldText(Field::Destination).empty()) {
        //: A report, titled "Problem.": OK with an empty destination field.
        host.report(BYTESNIP_TEXT("ByteCopy", "No destination filename entered."), reporttitle::problem(), Kind::Plain,
                    CopyOutcome::Refused);
        return false;
    }
    files.src.bind(host.fieldText(Field::Source));
    if (files.src.openExisting() != 0) {
        //: A report, titled "Problem.": the source is missing or cannot be read.
        host.report(BYTESNIP_TEXT("ByteCopy", "Could not open source file."), reporttitle::problem(), Kind::Plain,
                    CopyOutcome::Refused);
        return false;
    }
    std::string destName = host.fieldText(Field::Destination);
    // Creating the destination would empty the very file about to be read.
    RawFile::Identity destId;
    if (RawFile::identityOf(destName, destId) && destId == files.src.identity()) {
        //: A report, titled "Problem.": the destination is the source itself, also under another name.
        host.report(BYTESNIP_TEXT("ByteCopy", "Source and destination are the same file."), reporttitle::problem(),
                    Kind::Plain, CopyOutcome::Refused);
        return false;
    }
    files.dst.bind(std::move(destName));
    if (files.dst.create() != 0) {
        //: A report, titled "Problem.": the destination cannot be created or written.
        host.report(BYTESNIP_TEXT("ByteCopy", "Could not open destination file."), reporttitle::problem(), Kind::Plain,
                    CopyOutcome::Refused);
        return false;
    }
    return true;
}

// End minus start as the fields read now: an event step may have changed them.
std::int64_t fieldSpan(CopyHost& host)
{
    const std::int64_t end = host.fieldNumber(Field::End);
    const std::int64_t start = host.fieldNumber(Field::Start);
    return wrapSub(end, start);
}

// What the passes copied, and what stopped them short of the range's end.
struct Copied {
    std::int64_t bytes;
    bool readFailed, shortWrite, windowClosed;
    bool partial() const { return readFailed || shortWrite || windowClosed; }
};

// The next chunk of the source: what is left of the range, at most a chunk.
// A failed read is the one error the copy handles itself: reported, it reads
// as nothing, and the copy stops after this pass.
std::int64_t readChunk(CopyHost& host, RawFile& src, unsigned char* buffer, std::int64_t remaining,
                       WindowLiveWait& wait, bool& failed)
{
    try {
        return src.readBlock(buffer, remaining < kChunkSize ? remaining : kChunkSize, &wait);
    } catch (const IoError&) {
        //: A report, titled "Error": a read failed during the copy; %1 is the source field's text. In a right-to-left
        //: language set %1 apart with U+2068 ... U+2069.
        host.report(BYTESNIP_TEXT("ByteCopy", "Error reading source file %1 ..").with(host.fieldText(Field::Source)),
                    reporttitle::error(), Kind::Error, CopyOutcome::Partial);
        failed = true;
        return 0;
    }
}

// The passes from where `src` stands into `dst`, each a chunk read and then
// written, until `remaining` bytes are written, the source ends, the end
// field is passed, a transfer falls short or a close of the window ends them;
// the window's events run between passes as the pacer says. The loop's state
// stays in plain locals: it runs half a million times for a GiB.
Copied copyPasses(CopyHost& host, RawFile& src, RawFile& dst, std::int64_t remaining)
{
    // A pipe or device may never end by itself: a close of the window ends it.
    const bool mayNeverEnd = !src.isRegular() || !dst.isRegular();
    WindowLiveWait wait(host);
    alignas(64) unsigned char buffer[kChunkSize];
    std::int64_t copied = 0;
    bool readFailed = false, shortWrite = false, closed = false;
    // End minus start as the fields were last read. They change only inside
    // an event step, so a pass without one needs no fresh look at them.
    std::int64_t span = remaining;
    StepPacer pacer;
    for (;;) {
        // The pass: a chunk read, then written.
        wait.waited = false;
        const std::int64_t bytesRead = readChunk(host, src, buffer, remaining, wait, readFailed);
        const std::int64_t bytesWritten = dst.writeBlock(buffer, bytesRead, &wait);
        copied += bytesWritten;
        remaining -= bytesWritten;
        // A write that takes less than it was given means the destination
        // could not hold it all (a full disk, a size limit): not a success.
        shortWrite = bytesWritten != bytesRead;

        // The copy ends after this pass whatever a step changes. A failed
        // read has read nothing.
        const bool passEnds = shortWrite || remaining == 0 || bytesRead == 0;
        if (!pacer.due(wait.waited, passEnds || !(span > copied), copied, [&host] { return host.now(); })) continue;

        // The event step, with the bar drawn for the range as it now reads.
        host.setBar(ByteCopy::percentage(copied, fieldSpan(host)), copied);
        host.pumpEvents();
        closed = wait.gaveUp || (mayNeverEnd && host.closeRequested());
        if (closed || passEnds) break;
        span = fieldSpan(host);
        if (!(span > copied)) break;
        pacer.stepped(host.now(), host.inputArrived(), ByteCopy::barMovesAt(copied, span));
    }
    return {copied, readFailed, shortWrite, closed};
}

// Both are closed even when the first close fails; the error then goes on.
void closeFiles(OpenFiles& files)
{
    try {
        files.src.close();
    } catch (...) {
        files.dst.closeQuietly();
        throw;
    }
    files.dst.close();
}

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

std::int64_t ByteCopy::barMovesAt(std::int64_t copied, std::int64_t span) noexcept
{
    const std::int64_t shown = percentage(copied, span);
    // The bar shows nothing above 100, and an empty span shows 100 throughout.
    if (shown >= 100 || span <= copied) return std::numeric_limits<std::int64_t>::max();
    // The percentage never falls as the count grows: the smallest count in
    // (copied, span] that shows more, by halving; `span` itself shows 100.
    // Unsigned, since a span from a negative count may not fit.
    std::int64_t below = copied, at = span;
    const auto gap = [&] { return static_cast<std::uint64_t>(at) - static_cast<std::uint64_t>(below); };
    while (gap() > 1) {
        const std::int64_t mid = static_cast<std::int64_t>(static_cast<std::uint64_t>(below) + gap() / 2);
        (percentage(mid, span) > shown ? at : below) = mid;
    }
    return at;
}

void ByteCopy::run()
{
    struct RunningMark {
        bool& flag;
        explicit RunningMark(bool& f) : flag(f) { flag = true; }
        ~RunningMark() { flag = false; }
    } mark(running_);

    // Refused once both files are closed again, as a finished copy reports.
    if (!copyRange())
        //: A report, titled "Problem.": the end field's number is below the start field's.
        host_.report(BYTESNIP_TEXT("ByteCopy", "The end position lies before the start position."),
                     reporttitle::problem(), Kind::Plain, CopyOutcome::Refused);
}

bool ByteCopy::copyRange()
{
    // Opening, with its refusals.
    OpenFiles files;
    if (!openFiles(host_, files)) return true;
    host_.showBar();
    const std::int64_t end = host_.fieldNumber(Field::End);
    const std::int64_t start = host_.fieldNumber(Field::Start);
    if (end < start) return false;
    files.src.position(host_.fieldNumber(Field::Start));

    // The passes. A span too large to hold needs a negative start, which the
    // positioning has refused.
    const std::int64_t span = wrapSub(end, start);
    host_.rangeFixed(span);
    const Copied copied = copyPasses(host_, files.src, files.dst, span);

    // Closing, with the report.
    closeFiles(files);
    const bool partial = copied.partial();
    //: A report, titled "Succeeded." or "Partial success.": %1 is the number of bytes in plain digits, and chooses the
    //: plural form.
    host_.report(BYTESNIP_COUNT_TEXT("ByteCopy", "%1 bytes have been written.").counting(copied.bytes),
                 partial ? reporttitle::partialSuccess() : reporttitle::succeeded(), Kind::Plain,
                 partial ? CopyOutcome::Partial : CopyOutcome::Succeeded);
    return true;
}
