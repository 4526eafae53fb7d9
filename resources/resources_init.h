#pragma once

// Registers the program's pictures (":/icons/bytesnip.png", ":/glyphs/*.png",
// ":/images/banner.png"). Call it once at start-up, before the first window is
// built; calling it again does no harm.
//
// The pictures are compiled into a static library, and the linker leaves out
// any member of a library that nothing refers to. rcc's own start-up
// registration would be left out with them; this call is the reference that
// keeps them in.
void initBytesnipResources();
