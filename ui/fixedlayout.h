#pragma once

#include <initializer_list>

class QWidget;

// The windows place their controls by hand, as their stored layouts say, and
// those layouts are drawn up for English, left to right. These steps adapt
// one to the language in use once its texts are set: room where a language's
// texts need more (the area widens and the controls follow as they are
// anchored), then the mirror image for a right-to-left language.
namespace fixedlayout {

// How a control follows its area's right edge when the area widens.
enum class Follow {
    Right,    // moves with it
    Stretch,  // its left edge stays, its right edge moves with it
    Centre,   // moves by half as much
};

struct Anchored {
    QWidget* control;
    Follow follow;
};

// Widens `area` by `dx` (nothing when it is 0 or less); the controls listed
// follow, all others keep their places.
void widen(QWidget* area, int dx, std::initializer_list<Anchored> controls);

// Controls that share a line, left to right. Each keeps its place while a
// pixel or more is clear between it and the one before; one that is reached
// moves to stand `gap` pixels clear of it. Returns where the last one ends
// (its right edge + 1).
int lineUp(std::initializer_list<QWidget*> row, int gap);

// Under a right-to-left layout direction, moves each control of `area` to
// its mirror image, the area's vertical middle line being the mirror. The
// last step of a layout: called once, when nothing moves any more.
void mirror(QWidget* area);

}  // namespace fixedlayout
