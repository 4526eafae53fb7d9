#include "copy/probe.h"

#include "core/numtext.h"
#include "copy/rawfile.h"

void probeSource(CopyHost& host, const std::function<void(const std::string& endText)>& setEnd)
{
    // The whole text, also in the report: the name is never cut.
    const std::string name = host.fieldText(CopyHost::Field::SrcFile);
    RawFile file;  // closes quietly when the size query or setEnd throws
    file.bind(name);
    if (const int code = file.openExisting(); code != 0) {
        host.report("Error #" + IntToStr(code) + " accessing " + name + ".", "Problem.", CopyHost::ReportKind::Plain);
        return;
    }
    setEnd(IntToStr(file.size()));
    file.close();
}
