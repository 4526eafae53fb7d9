/*
 * Works out the text colour a label shows against its current background. Contrast is built on
 * luminance, and colourOn uses it twice: to decide whether a background counts as dark and to test
 * each lighter candidate. keepTextColour ties this to a label's palette, so the choice is made
 * from the label's original colour.
 */
#include "ui/readablecolour.h"

#include <cmath>

#include <QLabel>
#include <QPalette>

#include "ui/followpalette.h"

namespace readable {

namespace {

// Undoes the sRGB transfer curve for a channel of 0 to 255, since luminance weights hold only for
// linear light.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Light text reads better on it than dark text.
bool isDark(const QColor& background) { return contrast(Qt::white, background) > contrast(Qt::black, background); }

}  // namespace

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor colourOn(const QColor& fixed, const QColor& background)
{
    // Green (0, 128, 0) on black has a contrast of about 4.09, below 4.5, so it goes on to be
    // lightened.
    if (!isDark(background) || contrast(fixed, background) >= kMinimumContrast) return fixed;
    // Lighter and lighter in the same hue and saturation; white itself
    // reaches the contrast on any background dark enough to get here.
    const QColor hsl = fixed.toHsl();
    for (int lightness = hsl.lightness() + 1; lightness < 255; ++lightness) {
        const QColor lighter = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
        if (contrast(lighter, background) >= kMinimumContrast) return lighter;
    }
    // Dark here means a luminance below about 0.179, where white's contrast is at least about
    // 4.58.
    return QColor(255, 255, 255, fixed.alpha());
}

void keepTextColour(QLabel* label)
{
    const QColor fixed = label->palette().color(QPalette::Active, QPalette::WindowText);
    // The colour is captured before any change, so lightening never builds on an already lightened
    // colour.
    followPalette(label, [label, fixed](QPalette& palette) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText,
                             colourOn(fixed, palette.color(group, label->backgroundRole())));
    });
}

}  // namespace readable
