#pragma once

#include <QFont>

class QLabel;

// The windows' fonts are given as a character height in pixels; Designer
// stores points, so the windows set their fonts in code.
QFont arialFont(int pixels, bool bold = false, bool italic = false);
// MS Sans Serif where it is installed; otherwise Arial or its metric twin
// (asking for a missing family would give the system's default sans).
QFont msSansSerifFont(int pixels);

// A label that sizes itself to its text grows to fit it: the stored sizes fit
// Windows' Arial, Liberation Sans runs a little wider, and other languages'
// texts are longer. It never shrinks, so the stored layout still holds where
// the text fits. It grows away from the side its text is aligned to, in the
// stored layout's left-to-right terms: a right-aligned label keeps its right
// edge. (A right-to-left window is mirrored after its texts have grown, so
// there the edge kept is the mirror image's.)
void growToText(QLabel* label);
