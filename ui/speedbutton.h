#pragma once

#include <QToolButton>

// A flat picture button that never takes the focus: no frame until the
// pointer is over it, its picture left of its caption, the two centred
// together with 4 pixels between them, or the picture at a fixed margin
// from the left edge. Right to left, all of it is the mirror image: the
// picture right of the caption, the margin from the right edge.
class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int glyphMargin READ glyphMargin WRITE setGlyphMargin)
    Q_PROPERTY(int glyphSpacing READ glyphSpacing WRITE setGlyphSpacing)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    // -1 centres picture and caption together; otherwise the picture's
    // distance from the left (right to left: the right) edge.
    int glyphMargin() const { return margin_; }
    void setGlyphMargin(int margin);
    int glyphSpacing() const { return spacing_; }
    void setGlyphSpacing(int spacing);

    // Where the picture and the caption go, unpressed.
    QRect glyphRect() const;
    QRect captionRect() const;

    // Wide enough for picture and caption, a few pixels clear of the edges.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize glyphSize() const;
    int captionWidth() const;
    int contentWidth() const;  // picture, gap and caption
    // Picture, then caption, as left to right puts them.
    QRect leftToRightGlyph() const;

    int margin_ = -1;
    int spacing_ = 4;
};
