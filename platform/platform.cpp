#include "platform/platform.h"

#include <QCoreApplication>

QString applicationTitle() { return QCoreApplication::translate("Platform", kApplicationTitle); }

QString errorReportText(const QString& message)
{
    if (message.isEmpty()) return message;
    // A character beyond the basic plane ends in a surrogate, which also comes after ".".
    if (message.back().unicode() <= u'.') return message;
    // Chinese and Japanese end a sentence in their own full stop.
    //: The error report's full stop after a message that ends in a letter or digit: "。" in Chinese and Japanese.
    return QCoreApplication::translate("Platform", "%1.",
                                       "the error report: a message that ends in a letter or digit, and its full stop")
        .arg(message);
}

QString currentErrorMessage()
{
    try {
        throw;
    } catch (const SilentAbort&) {
        return {};
    } catch (const std::exception& e) {
        return errorMessage(e);
    } catch (...) {
        return unexpectedErrorMessage();
    }
}
