#pragma once
// The dialogs' flat 3-D look: engraved text and outlines (drawn twice, grey
// or black and then white one pixel lower and further right), etched frames
// and text panels with a raised bevel.
#include <QColor>
#include <QLabel>
#include <QWidget>

inline const QColor kLightGrey{0xC0, 0xC0, 0xC0};
inline const QColor kShadowGrey{0x80, 0x80, 0x80};

// Light grey window and button background, for a form and all it holds.
void SetLightGreyBackground(QWidget* form);

// A label drawn in black with a white copy one pixel lower and right.
// Its geometry is the given rectangle grown by that one pixel.
class EngravedLabel : public QWidget {
    Q_OBJECT
public:
    EngravedLabel(const QString& text, QWidget* parent);
    void setTwipsGeometry(int left, int top, int width, int height);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// A grey outline with a white outline one pixel lower and right: a sunken
// rectangle behind a row of controls, or (with children) an etched frame
// without a caption. Lower it beneath the controls of the row it frames.
class EngravedRect : public QWidget {
    Q_OBJECT
public:
    explicit EngravedRect(QWidget* parent);
    // The grey outline covers exactly this rectangle; the widget is one pixel
    // larger to hold the white outline.
    void setTwipsGeometry(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel that shows a text, centred, inside a one-pixel raised bevel.
class TextPanel : public QLabel {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
