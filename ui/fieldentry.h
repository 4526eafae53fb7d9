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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool entered_ = false;
};
