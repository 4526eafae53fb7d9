#pragma once

// What the user did to the program's windows since the copy last asked, the
// most telling kind: nothing; only moved the pointer over them, no button
// held (the pointer coming and going included); or anything else: a key, a
// click, the wheel, a drag, a paint request of the window system.
enum class UserInput { None, PointerMoved, Acted };
