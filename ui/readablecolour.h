#pragma once

#include <QColor>

class QLabel;

// A few texts have a colour of their own (the green headings, the navy notice
// and links). On a light desktop palette they keep it exactly; on a dark one
// the same hue is lightened until the text reads against the window at the
// contrast WCAG 2 asks of text.
namespace readable {

inline constexpr double kMinimumContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& colour);
// WCAG 2's contrast ratio of two colours, 1 to 21, whichever is lighter.
double contrast(const QColor& a, const QColor& b);

// `fixed` itself on a light background; on a dark one (where light text
// reads better than dark), the least lightened colour of its hue that reaches
// kMinimumContrast against it.
QColor colourOn(const QColor& fixed, const QColor& background);

// Takes the colour the window's layout gave the label's text as the label's
// own and shows it, or its lightened kin on a dark palette, from now on and
// after every palette change (a desktop theme switched while the program runs).
void keepTextColour(QLabel* label);

}  // namespace readable
