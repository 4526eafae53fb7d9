#pragma once

#include <QObject>

class QLineEdit;

// How the window's text fields behave when the focus comes to them: the whole
// text is selected unless a left click placed the caret (Tab, an access key,
// a spin arrow, the window's first activation), and is left as it was when the
// window is merely activated again. The selection is not shown while the
// window is inactive.
class FieldEntry : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QLineEdit* field);

    // The field's text has just been replaced by the program (the probe writes
    // the end field as the focus leaves the source field, which Qt reports
    // after the next field's entry): if that entry selected the whole text,
    // the new text is selected in its place.
    void textReplaced(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool entered_ = false;
    QLineEdit* selectedOnEntry_ = nullptr;  // the field whose latest entry selected its text
};
